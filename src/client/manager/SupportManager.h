#pragma once

#include "platform/core/EventDispatcher.h"
#include "protocol/Support.h"

#include <map>

namespace brannoc {

/// The client of the in-game support desk. It holds all that the support views show, and outlives them: drafts, the
/// tickets and an unsettled write last until another account signs in.
class SupportManager final : public EventDispatcher {
public:
    /// `open` has passed its checks: the lobby shows the support screen.
    static constexpr EventType<> OPEN_REQUESTED{"support_open_requested"};
    /// The desk's availability or the unread count may have changed.
    static constexpr EventType<> CHANGED{"support_summary_changed"};
    static constexpr EventType<> VIEW_CHANGED{"support_view_changed"};
    /// The session is gone or belongs to another account: open views close.
    static constexpr EventType<> SESSION_CHANGED{"support_session_changed"};

    static SupportManager& instance();
    SupportManager();

    bool nativeEnabled() const;
    bool available() const;
    int unreadCount() const { return _account.unread; }
    const std::string& errorText() const { return _account.error; }

    /// Without an in-game desk it opens the account's support page. A purchase code is attached to the next new ticket.
    void open(std::string purchaseCode = {});
    void closeView();
    /// Asks the desk what is new.
    void sync();

    const std::vector<SupportTicket>& tickets() const { return _account.tickets; }
    bool hasMoreTickets() const { return _account.before > 0; }
    void loadTickets(bool more = false, bool preserve = false);

    /// 0 while the list shows.
    std::int64_t selectedId() const { return _account.thread.id; }
    const std::optional<SupportTicket>& ticket() const { return _account.thread.ticket; }
    /// Oldest first.
    const std::vector<SupportMessage>& messages() const { return _account.thread.messages; }
    bool hasMoreMessages() const { return _account.thread.hasMore; }
    void select(std::int64_t id);
    void back();
    void loadMoreMessages();
    void markRead(int sequence);

    /// The unsent text of the selected ticket, or of the new one.
    const std::string& draft() { return _account.drafts[selectedId()]; }
    void saveDraft(std::string text) { _account.drafts[selectedId()] = std::move(text); }
    std::string draftCategory() const;
    void setDraftCategory(std::string category) { _account.draftCategory = std::move(category); }
    const std::string& purchaseCode() const { return _account.purchaseCode; }

    // One write exists at a time. One that is not settled stays until `retry` sends it again, under the same id.
    void create(const std::string& category, const std::string& body);
    void reply(const std::string& body);
    /// Resolves the selected ticket, or reopens it if it is resolved.
    void changeStatus();
    void retry();
    bool hasPendingWrite() const { return _account.pendingWrite.has_value(); }
    bool pendingCreate() const { return hasPendingWrite() && _account.pendingWrite->action == SupportAction::Create; }
    /// The write is in flight.
    bool busy() const { return hasPendingWrite() && _requests.contains(_account.pendingWrite->requestId); }

private:
    struct Thread {
        std::int64_t id = 0;
        std::optional<SupportTicket> ticket;
        std::vector<SupportMessage> messages;
        bool hasMore = false;
        int olderSequence = 0;
    };
    struct AccountState {
        std::string scope;
        int unread = 0;
        std::vector<SupportTicket> tickets;
        std::int64_t before = 0;
        Thread thread;
        std::optional<SupportRequest> pendingWrite;
        std::map<std::int64_t, std::string> drafts;
        std::string draftCategory;
        std::string purchaseCode;
        std::string error;
    };
    struct Outstanding {
        /// The account scope it was sent under.
        std::string scope;
        SupportRequest payload;
        Timer timeout;
    };

    void bind();
    void onSessionReset();
    void forgetRequests();
    void refresh();
    void refreshView();
    void requestNewMessages();
    void request(SupportRequest asked);
    void write(SupportRequest asked);
    void send(const SupportRequest& payload);
    void onResult(const SupportAnswer& answer);
    void onFailure(const SupportAnswer& answer, bool isWrite);
    void takeTickets(const SupportRequest& asked, const SupportAnswer& answer);
    void takeThread(const SupportRequest& asked, const SupportAnswer& answer);
    void settleWrite(const SupportTicket& ticket);

    AccountState _account;
    std::map<std::string, Outstanding> _requests;
    int _schema = 0;
    bool _online = false;
    bool _viewOpen = false;
    Timer _poll;
};

}  // namespace brannoc
