/*
 * Picks one localized sentence for an impact by testing its cases in a fixed order: absent,
 * pending, failed, then the kinds of success. A new case has to be put where no earlier test
 * catches it.
 */
#include "client/battle/view/result/KeshMapImpactMessage.h"

#include "client/lang/TextManager.h"
#include "client/util/StringUtil.h"
#include "platform/core/Text.h"

namespace brannoc {

std::string keshMapImpactMessage(const std::optional<KeshMapImpact>& impact) {
    using TextManager::getString;
    constexpr char FAILED[] = "kesh_map_battle_result_failed";
    if (!impact)
        return getString(FAILED);
    if (impact->pending)
        return getString("kesh_map_battle_result_pending");
    if (!impact->success) {
        // A reason code without a text of its own falls back on the general failure text, so the
        // player never reads a bare key.
        const std::string reason = getString(TextManager::hasString(impact->reasonCode) ? impact->reasonCode : FAILED);
        return replaceFirst(getString("kesh_map_battle_result_failed_detail"), "###", reason);
    }
    if (impact->phase == SeasonPhase::Training)
        return getString("kesh_map_ladder_training_result");
    if (impact->resolution == ImpactResolution::ClanDisbanded)
        return getString("kesh_map_ladder_disbanded_result");

    // An impact without a sector code still needs a word in the sentence, so a general one stands
    // in.
    const std::string sector = impact->sectorCode().empty() ? getString("kesh_map_sector") : impact->sectorCode();
    if (impact->resolution == ImpactResolution::HomeRecovery)
        return replaceFirst(getString("kesh_map_ladder_comeback_result"), "{sector}", sector);
    if (impact->captured) {
        // The plural form is chosen by the number itself, and its localized digits are put in
        // afterwards.
        return replaceFirst(replaceFirst(TextManager::getPlural("kesh_map_ladder_captured_result", impact->scoreAdded),
                                         "{score}", StringUtil::getLocalDigits(impact->scoreAdded)),
                            "{sector}", sector);
    }
    return replaceFirst(StringUtil::formatCount("kesh_map_battle_score_sent", impact->scoreAdded), "@@@", sector);
}

}  // namespace brannoc
