#pragma once

#include "client/server/traffic/InboxTraffic.h"

#include <map>

namespace brannoc {

/// What an operator has typed into the campaign builder, and the rules that read it. A reader throws
/// std::invalid_argument at the first mistake, with a message for the operator.
struct CampaignForm {
    // The fields, by their prompts.
    static constexpr char CONTENT[] = "Localized content JSON";
    static constexpr char DEFAULT_LANGUAGE[] = "Default language";
    static constexpr char COINS[] = "Coin reward";
    static constexpr char GEMS[] = "Gem reward";
    static constexpr char CHEST[] = "Chest ID";
    static constexpr char DELAY[] = "Delay minutes";
    static constexpr char DURATION[] = "Duration minutes";
    static constexpr char USERS[] = "User IDs or #tags, comma/newline separated";
    static constexpr char LANGUAGES[] = "Languages: en,fa";
    static constexpr char COUNTRIES[] = "Countries";
    static constexpr char LEAGUES[] = "Leagues";
    static constexpr char MIN_MEDAL[] = "Min medal";
    static constexpr char MAX_MEDAL[] = "Max medal";
    static constexpr char MIN_XP[] = "Min XP";
    static constexpr char MAX_XP[] = "Max XP";
    static constexpr char MIN_VERSION[] = "Min version";
    static constexpr char MAX_VERSION[] = "Max version";

    CampaignTarget readTarget() const;
    Campaign readCampaign() const;
    /// Trimmed; with ASCII digits, but for the content, which is shown as typed.
    std::string text(const std::string& field) const;

    std::map<std::string, std::string> fields;
    /// The wire name of a `CampaignAudience`, as its buttons choose it.
    std::string targetMode = "all";
    /// "any", "yes" or "no".
    std::string tutorialMode = "any";
};

}  // namespace brannoc
