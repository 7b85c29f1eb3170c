/*
 * Reads a promised reward loosely, leaving fields of the wrong type empty instead of failing.
 * readPromisedReward reads the common fields through readItem and adds the options of a choice,
 * whose items go through readItem again.
 */
#include "protocol/RewardItems.h"

#include "platform/core/Value.h"

namespace brannoc {
namespace {

std::optional<std::int64_t> wholeNumber(const Value& field) {
    return field.isInteger() ? std::optional(field.asInt64()) : std::nullopt;
}

template <class Record>
std::optional<std::vector<Record>> listOf(const Value& field, Record (*read)(const Value&)) {
    // Keeps a field that is no list apart from an empty list, which gives an empty vector.
    if (!field.isArray())
        return std::nullopt;
    std::vector<Record> records;
    for (const Value& each : field.items())
        records.push_back(read(each));
    return records;
}

PromisedReward readItem(const Value& reward) {
    // Kept for two answers: a grade written as text sets graded but leaves the number empty, while
    // a missing one leaves both unset.
    const Value& grade = reward[REWARD_ITEM_GRADE];
    return {.kind = WireWord<RewardKind>::read(reward[REWARD_ITEM_TYPE].asText()),
            .amount = wholeNumber(reward[REWARD_ITEM_AMOUNT]),
            .itemId = reward[REWARD_ITEM_ID].asText(),
            .rarity = fromWireName<battle::Rarity>(reward[REWARD_ITEM_RARITY].asText()).value_or(battle::Rarity::None),
            .chestId = wholeNumber(reward[REWARD_ITEM_CHEST_ID]),
            .graded = !grade.isAbsent(),
            .grade = wholeNumber(grade)};
}

PromisedOption readOption(const Value& option) {
    const Value& id = option[REWARD_OPTION_ID];
    return {.id = id.isText() ? std::optional(id.asText()) : std::nullopt,
            .items = listOf(option[REWARD_OPTION_ITEMS], readItem)};
}

}  // namespace

PromisedReward readPromisedReward(const Value& reward) {
    PromisedReward read = readItem(reward);
    // Only the outermost reward gets options, so nesting ends at an option's items and hostile
    // depth cannot cause recursion.
    if (read.kind == RewardKind::Choice)
        read.options = listOf(reward[REWARD_ITEM_OPTIONS], readOption);
    return read;
}

}  // namespace brannoc
