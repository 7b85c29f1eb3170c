#pragma once

#include "platform/core/EventDispatcher.h"
#include "protocol/ClanChat.h"

namespace brannoc {

struct PassAnswer;

struct ClanGiftOutcome {
    bool success = false;
    std::string reason;
    /// 0 when the server had granted the coins before.
    int granted = 0;
};

/// Claims the gifts of the clan's chat, one at a time, through the battle pass's request.
class ClanGiftManager final : public EventDispatcher {
public:
    /// Without an outcome, only `busy` may have changed.
    static constexpr EventType<std::optional<ClanGiftOutcome>> CHANGED{"clanGiftChange"};

    /// A claim of another account is forgotten.
    static ClanGiftManager& instance();
    ClanGiftManager();

    bool busy() const { return !_token.empty(); }
    /// Forgets a claim that was never answered.
    void enterChat() { _token.clear(); }
    /// Whether the claim was sent.
    bool claim(const ClanGift& gift);

private:
    void bindAccount();
    void onAnswer(const PassAnswer& answer);
    void fail(const std::string& reason);

    std::string _scope;
    std::string _token;
    std::int64_t _purchaseId = 0;
    std::uint32_t _serial = 0;
};

}  // namespace brannoc
