#include "protocol/BattlePass.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/Chests.h"
#include "protocol/Reading.h"

#include <utility>

namespace brannoc {
namespace {

/// The number that a key names, written as the writer writes it.
std::optional<int> numberKey(const std::string& key) {
    const std::optional<std::int64_t> number = parseInteger(key);
    if (!number || !std::in_range<int>(*number) || concat(*number) != key)
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<ChestCatalogTables> readPreviewCatalog(const Value& entry) {
    const Value& catalog = entry[PASS_PREVIEW_CATALOG];
    if (!catalog[CATALOG_CHANCES].hasValue() || !catalog[CATALOG_AMOUNTS].hasValue() ||
        !catalog[CATALOG_TOLERANCES].hasValue())
        return std::nullopt;
    return readChestCatalog(catalog);
}

Value previewCatalogDocument(const ChestCatalogTables& catalog) {
    return Value::object({{PASS_PREVIEW_CATALOG, chestCatalogDocument(catalog)}});
}

}  // namespace

std::optional<PassEarningRules> readPassEarningRules(const Value& rules) {
    if (!rules.isObject())
        return std::nullopt;
    return PassEarningRules{.completionXp = rules[PASS_EARNING_COMPLETION_XP].asInt(),
                            .winXp = rules[PASS_EARNING_WIN_XP].asInt(),
                            .eligibleModes = rules[PASS_EARNING_MODES].asTexts(),
                            .eligibleKinds = readAll(rules[PASS_EARNING_KINDS], [](const Value& kind) {
                                return readWireName<PassBattleKind>(kind).value_or(PassBattleKind::Other);
                            })};
}

PassChestPreviews readPassChestPreviews(const Value& previews) {
    PassChestPreviews read;
    for (const Value::Member& chest : previews.members()) {
        const std::optional<int> chestId = numberKey(chest.key);
        if (!chestId)
            continue;
        PassChestPreview preview{.catalog = readPreviewCatalog(chest.value)};
        for (const Value::Member& grade : chest.value[PASS_PREVIEW_GRADES].members()) {
            const std::optional<int> number = numberKey(grade.key);
            if (std::optional<ChestCatalogTables> catalog = readPreviewCatalog(grade.value); number && catalog)
                preview.grades.emplace(*number, std::move(*catalog));
        }
        read.emplace(*chestId, std::move(preview));
    }
    return read;
}

PassClaimReceipt readPassReceipt(const Value& receipt) {
    const Value& wild = receipt[PASS_RECEIPT_WILD_CARDS];
    return {.rewardId = receipt[KEY_PASS_REWARD_ID].asInt64(),
            .replayed = receipt[PASS_RECEIPT_REPLAYED].isTrue(),
            .granted = readRewardAmounts(receipt[PASS_RECEIPT_GRANTED]),
            .selectedOption = receipt[PASS_RECEIPT_SELECTED_OPTION].asText(),
            .wildCards = wild.isAbsent() ? std::nullopt : std::optional(readWildBalances(wild)),
            .wildRevision = receipt[PASS_RECEIPT_WILD_REVISION].asInt64(),
            .wildUnlockLevel = receipt[PASS_RECEIPT_WILD_UNLOCK_LEVEL].asInt64(),
            .wildEnabled = receipt[PASS_RECEIPT_WILD_ENABLED].isTrue()};
}

ClanGiftReceipt readClanGiftReceipt(const Value& receipt) {
    return {.purchaseId = receipt[KEY_PASS_PURCHASE_ID].asInt64(),
            .coins = receipt[PASS_GIFT_COINS].asInt(),
            .replayed = receipt[PASS_RECEIPT_REPLAYED].isTrue(),
            .granted = receipt[PASS_RECEIPT_GRANTED].asInt(),
            .balance = receipt[PASS_GIFT_BALANCE].asInt()};
}

Value passEarningRulesDocument(const PassEarningRules& rules) {
    return Value::object({{PASS_EARNING_COMPLETION_XP, rules.completionXp},
                          {PASS_EARNING_WIN_XP, rules.winXp},
                          {PASS_EARNING_MODES, rules.eligibleModes},
                          {PASS_EARNING_KINDS, documentsOf(rules.eligibleKinds, [](PassBattleKind kind) {
                               return Value(wireName(kind));
                           })}});
}

Value passChestPreviewsDocument(const PassChestPreviews& previews) {
    Value document = Value::object();
    for (const auto& [chestId, preview] : previews) {
        Value entry = preview.catalog ? previewCatalogDocument(*preview.catalog) : Value::object();
        for (const auto& [grade, catalog] : preview.grades)
            entry.edit(PASS_PREVIEW_GRADES).set(concat(grade), previewCatalogDocument(catalog));
        document.set(concat(chestId), std::move(entry));
    }
    return document;
}

Value passReceiptDocument(const PassClaimReceipt& receipt) {
    return Value::object(
        {{KEY_PASS_REWARD_ID, receipt.rewardId},
         {PASS_RECEIPT_REPLAYED, receipt.replayed},
         {PASS_RECEIPT_GRANTED, rewardAmountsDocument(receipt.granted)},
         {PASS_RECEIPT_SELECTED_OPTION, receipt.selectedOption},
         {PASS_RECEIPT_WILD_CARDS, receipt.wildCards ? wildBalancesDocument(*receipt.wildCards) : Value()},
         {PASS_RECEIPT_WILD_REVISION, receipt.wildRevision},
         {PASS_RECEIPT_WILD_UNLOCK_LEVEL, receipt.wildUnlockLevel},
         {PASS_RECEIPT_WILD_ENABLED, receipt.wildEnabled}});
}

Value clanGiftReceiptDocument(const ClanGiftReceipt& receipt) {
    return Value::object({{KEY_PASS_PURCHASE_ID, receipt.purchaseId},
                          {PASS_GIFT_COINS, receipt.coins},
                          {PASS_GIFT_CLAIMED, true},
                          {PASS_RECEIPT_REPLAYED, receipt.replayed},
                          {PASS_RECEIPT_GRANTED, receipt.granted},
                          {PASS_GIFT_BALANCE, receipt.balance}});
}

}  // namespace brannoc
