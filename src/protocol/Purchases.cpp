/*
 * Turns the records of a purchase into documents and back, so that the writer and the reader of
 * each record share its keys. A request travels from its record through a document into flat
 * parameters that name its step, and the step then decides which reader rebuilds it. An answer
 * lays its parts side by side in one document, and the reader tells which parts are there by their
 * marker keys. A refusal, or the status of a purchase that ended, is brought down to a code that
 * one table maps to what the player is told. The functions keep no state between calls.
 */
#include "protocol/Purchases.h"

#include "platform/core/Text.h"
#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/Inventory.h"
#include "protocol/Outcome.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"
#include "protocol/PiggyBank.h"
#include "protocol/Reading.h"
#include "protocol/Session.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace brannoc {

namespace {

// What a refusal may carry besides its code, as other servers word it
constexpr char REFUSAL_REASON[] = "reason";
// This and the two messages below settle the reason only when they hold a code of the trouble
// table; other wording in them is passed over.
constexpr char REFUSAL_ERROR[] = "error";
constexpr char REFUSAL_KEY_MESSAGE[] = "key_message";
constexpr char REFUSAL_MESSAGE[] = "message";
// The last resort, after KEY_STATUS. What it holds is returned whether or not the table knows it.
constexpr char REFUSAL_STATUS[] = "status";
// This and the two names below are tried in this order after KEY_PAYMENT_PROVIDER. The first that
// holds more than blanks gives the provider, in lower case.
constexpr char REFUSAL_PROVIDER[] = "provider";
constexpr char REFUSAL_PAYMENT_PROVIDER[] = "paymentProvider";
constexpr char REFUSAL_GATEWAY[] = "gateway";

/// In the order of `PurchaseTrouble`, each with its codes between blanks.
constexpr std::array<std::string_view, PURCHASE_TROUBLES> TROUBLE_CODES{
    "purchase_already_pending",
    "purchase_retry_required wallet_fulfillment_failed stats_missing chest_id_missing",
    "purchase_storage_failed",
    "purchase_not_ready",
    "not_authenticated",
    "insufficient_funds",
    "price_changed quote_changed",
    "quote_expired purchase_window_expired purchase_not_launchable expired",
    "purchase_not_found",
    "package_not_found offer_unavailable bank_not_found bank_ineligible use_loyalty_claim",
    "bank_already_purchased offer_context_conflict",
    "threshold_not_reached",
    "skin_prerequisite_missing",
    "use_referral_claim",
    "pending processing",
    "fulfillment_pending",
    "canceled cancelled",
    "invalid_purchase_request unknown_purchase_action unknown_product_kind unsupported_currency invalid_price "
    "invalid_wallet_price invalid_rewards invalid_reward invalid_reward_quantity invalid_reward_currency "
    "reward_overflow cartridge_not_found chest_not_found unsupported_reward",
    "request_id_conflict",
};

// A state whose name was outside its table was read as nothing, so the unknown name is not passed
// on when the record is written again.
template <typename Enum>
Value nameOrAbsent(const std::optional<Enum>& value) {
    return value ? Value(wireName(*value)) : Value();
}

// There is one overload for each record of PurchaseRequest. purchaseStepOf visits the variant with
// them, so a record added to the variant does not compile until it has a step here.
PurchaseStep stepOf(const PurchaseOrder& /*order*/) {
    return PurchaseStep::Prepare;
}

PurchaseStep stepOf(const PurchasePayment& /*payment*/) {
    return PurchaseStep::Start;
}

PurchaseStep stepOf(const PurchaseWithdrawal& /*withdrawal*/) {
    return PurchaseStep::Abandon;
}

PurchaseStep stepOf(const PurchaseRecovery& /*recovery*/) {
    return PurchaseStep::Recover;
}

PurchaseStep stepOf(const PurchaseAcknowledgement& /*acknowledgement*/) {
    return PurchaseStep::Ack;
}

/// A field of a request's document as it goes on the wire.
TypedValue requestField(const Value& field) {
    // The numbers of the request records (context, quote revision, cursor and event id) are all
    // whole, so taking them as integers cuts nothing off. A fractional field added to a request
    // would lose its fraction here.
    if (field.isNumber())
        return field.asInt64();
    return field.isBool() ? TypedValue(field.asBool()) : TypedValue(field.asText());
}

// Empty and unknown are the same thing for the texts written through this, since the readers turn
// an absent field back into an empty text.
Value textOrAbsent(const std::string& text) {
    return text.empty() ? Value() : Value(text);
}

// An item of an unknown kind still gives a record, with no type but its other fields intact. The
// quantity stays optional, so that a missing one is not mistaken for 0.
QuotedItem readQuotedItem(const Value& item) {
    return {.type = readWireName<PackItemType>(item[PACK_ITEM_TYPE]),
            .id = item[PACK_ITEM_ID].asText(),
            .quantity = item[PACK_ITEM_QUANTITY].optionalNumber(),
            .graphic = item[PACK_ITEM_GRAPHIC].asText(),
            .userChestId = item[KEY_USER_CHEST_ID].optionalInt()};
}

Value quotedItemDocument(const QuotedItem& item) {
    return Value::object({{PACK_ITEM_TYPE, nameOrAbsent(item.type)},
                          {PACK_ITEM_ID, textOrAbsent(item.id)},
                          {PACK_ITEM_GRAPHIC, textOrAbsent(item.graphic)},
                          {PACK_ITEM_QUANTITY, item.quantity},
                          {KEY_USER_CHEST_ID, item.userChestId}});
}

Value packOrAbsent(const std::optional<QuotedPack>& pack) {
    return pack ? quotedPackDocument(*pack) : Value();
}

// Fills the part that PurchaseState and PurchaseCompletion have in common. The assignment replaces
// the whole summary but leaves the fields of the derived record alone, so it may run before or
// after those are set.
void readSummary(PurchaseSummary& summary, const Value& document) {
    summary = {.requestId = document[KEY_CLIENT_REQUEST_ID].asText(),
               .token = document[KEY_PURCHASE_ATTEMPT_TOKEN].asText(),
               .provider = document[KEY_PAYMENT_PROVIDER].asText(),
               .sku = document[KEY_SHOP_SKU].asText(),
               .owner = document[KEY_OWNER_USER_ID].asInt64(),
               .status = readWireName<PurchaseStatus>(document[KEY_STATUS]),
               .launch = readWireName<LaunchState>(document[KEY_LAUNCH_STATE]),
               .payment = readWireName<PaymentState>(document[KEY_PAYMENT_STATE]),
               .fulfillment = readWireName<FulfillmentState>(document[KEY_FULFILLMENT_STATE]),
               .settlement = document[KEY_SETTLEMENT_STATE].asText(),
               .supportCode = document[KEY_SUPPORT_CODE].asText()};
}

Value summaryDocument(const PurchaseSummary& summary) {
    return Value::object({{KEY_CLIENT_REQUEST_ID, summary.requestId},
                          {KEY_PURCHASE_ATTEMPT_TOKEN, summary.token},
                          {KEY_PAYMENT_PROVIDER, summary.provider},
                          {KEY_SHOP_SKU, summary.sku},
                          {KEY_OWNER_USER_ID, summary.owner},
                          {KEY_STATUS, nameOrAbsent(summary.status)},
                          {KEY_LAUNCH_STATE, nameOrAbsent(summary.launch)},
                          {KEY_PAYMENT_STATE, nameOrAbsent(summary.payment)},
                          {KEY_FULFILLMENT_STATE, nameOrAbsent(summary.fulfillment)},
                          {KEY_SUPPORT_CODE, textOrAbsent(summary.supportCode)},
                          {KEY_SETTLEMENT_STATE, textOrAbsent(summary.settlement)}});
}

Value recoveryPageDocument(const PurchaseRecoveryPage& page) {
    // Both lists are created empty before anything is pushed, so that a page without purchases
    // still carries them and the loops below have an array to append to.
    Value document = Value::object({{KEY_REQUEST_CURSOR, page.requestCursor},
                                    {KEY_HAS_MORE, page.hasMore},
                                    {KEY_PURCHASES, Value::array()},
                                    {KEY_PURCHASE_EVENTS, Value::array()},
                                    {KEY_CURSOR, page.cursor}});
    for (const PurchaseState& purchase : page.purchases)
        document.edit(KEY_PURCHASES).push(purchaseDocument(purchase));
    for (const PurchaseCompletion& event : page.events)
        document.edit(KEY_PURCHASE_EVENTS).push(completionDocument(event));
    return document;
}

// The caller has already read the request's cursor to learn whether there is a page at all, and so
// passes it in.
PurchaseRecoveryPage readRecoveryPage(std::int64_t requestCursor, const Value& document) {
    PurchaseRecoveryPage page{.requestCursor = requestCursor,
                              .hasMore = document[KEY_HAS_MORE].isTrue(),
                              .cursor = document[KEY_CURSOR].optionalInt64(),
                              .purchases = readAll(document[KEY_PURCHASES], readPurchase)};
    for (const Value& event : document[KEY_PURCHASE_EVENTS].items()) {
        // An event without an id is dropped, while the rest of the page is kept: of three events
        // with one lacking its id, two remain.
        if (std::optional<PurchaseCompletion> completion = readCompletion(event))
            page.events.push_back(std::move(*completion));
    }
    return page;
}

/// The first of the fields that holds a text, trimmed and in lower case.
std::string firstCode(const Value& document, std::initializer_list<std::string_view> fields) {
    for (const std::string_view field : fields) {
        // Blanks are trimmed before the test, so a field of blanks alone gives way to the next
        // one. " Price_Changed " comes out as "price_changed", the form in which the trouble table
        // spells its codes.
        if (std::string text = toLower(trim(document[field].asText())); !text.empty())
            return text;
    }
    return {};
}

/// A code that is given stands even when it is not known, as a message that is not known does not.
std::string reasonOf(const Value& refusal) {
    // With "some_new_code" as the code and "price_changed" as a message, the result is
    // "some_new_code", which has no trouble. The message does not override what the server gave as
    // its reason.
    if (std::string code = firstCode(refusal, {KEY_REASON_CODE, REFUSAL_REASON}); !code.empty())
        return code;
    // Each message is tried alone, so that an unknown one does not hide a known one after it: with
    // "Oops" as the error and "quote_changed" as the message, the result is "quote_changed".
    for (const std::string_view field : {REFUSAL_ERROR, REFUSAL_KEY_MESSAGE, REFUSAL_MESSAGE}) {
        if (std::string code = firstCode(refusal, {field}); purchaseTroubleOf(code))
            return code;
    }
    // This may be empty, which matches no entry of the table and so leaves the trouble unknown.
    return firstCode(refusal, {KEY_STATUS, REFUSAL_STATUS});
}

}  // namespace

std::optional<QuotedPack> readQuotedPack(const Value& pack) {
    // An object without any of the keys still gives a pack, with empty fields; what is not an
    // object gives none.
    if (!pack.isObject())
        return std::nullopt;
    return QuotedPack{.type = readWireName<PackType>(pack[PACK_TYPE]),
                      .sku = pack[PACK_SKU].asText(),
                      .titleId = pack[PACK_TITLE].asText(),
                      .name = pack[PACK_NAME].optionalText(),
                      .price = pack[PACK_PRICE].optionalNumber(),
                      .currency = pack[PACK_CURRENCY].asText(),
                      .contents = readAll(pack[PACK_CONTENTS], readQuotedItem)};
}

Value quotedPackDocument(const QuotedPack& pack) {
    return Value::object({{PACK_TYPE, pack.type ? Value(wireName(*pack.type)) : Value()},
                          {PACK_SKU, textOrAbsent(pack.sku)},
                          {PACK_TITLE, textOrAbsent(pack.titleId)},
                          {PACK_NAME, pack.name},
                          {PACK_PRICE, pack.price},
                          {PACK_CURRENCY, textOrAbsent(pack.currency)},
                          {PACK_CONTENTS, documentsOf(pack.contents, quotedItemDocument)}});
}

// A price that is NaN becomes nothing and a missing currency becomes empty, as readQuotedPack
// gives them for absent fields. NaN is unequal even to itself, so keeping it would make two quotes
// of the same listing differ. The name and the items' chest ids stay unset, as they come from a
// server or a grant.
QuotedPack quoteOf(const PackListing& pack) {
    QuotedPack quote{.type = pack.type,
                     .sku = pack.sku,
                     .titleId = pack.titleId,
                     .price = std::isnan(pack.price) ? std::nullopt : std::optional(pack.price),
                     .currency = pack.currency.value_or("")};
    for (const PackItem& item : pack.contents)
        quote.contents.push_back(
            {.type = item.type, .id = item.id, .quantity = item.quantity, .graphic = item.graphic});
    return quote;
}

Value purchaseAnswerDocument(const PurchaseAnswer& answer) {
    // The purchase's fields lie at the top level of the answer and not under a key of their own;
    // the other parts are added beside them.
    Value document = answer.purchase ? purchaseDocument(*answer.purchase) : Value::object();
    if (answer.rewardsPending)
        document.set(KEY_PURCHASE_ACTION, PURCHASE_ACTION_PENDING);
    document.set(KEY_ABANDON_ACCEPTED, answer.abandonAccepted);
    if (answer.acknowledged)
        document.set(KEY_EVENT_ID, answer.acknowledged->eventId);
    if (answer.page)
        document.merge(recoveryPageDocument(*answer.page));
    // The owner is written last, so that the answer's own owner replaces the one that the purchase
    // wrote under the same key.
    return document.set(KEY_OWNER_USER_ID, answer.owner);
}

// Sets the step and the success itself, as it answers no request whose step could be repeated.
// Without the success, readPurchaseReply would take the update for a refusal.
Value purchaseUpdateDocument(const PurchaseAnswer& answer) {
    return purchaseAnswerDocument(answer).set(KEY_PURCHASE_STEP, wireName(PurchaseStep::Update)).set(KEY_SUCCESS, true);
}

PurchaseAnswer readPurchaseAnswer(const Value& document) {
    PurchaseAnswer answer{.owner = document[KEY_OWNER_USER_ID].asInt64(),
                          .rewardsPending = document[KEY_PURCHASE_ACTION] == PURCHASE_ACTION_PENDING};
    // Either key is enough, because a refusal may repeat just one of them. The purchase read from
    // it then has that one field and little else, but still tells which attempt was refused.
    if (document.has(KEY_CLIENT_REQUEST_ID) || document.has(KEY_PURCHASE_ATTEMPT_TOKEN))
        answer.purchase = readPurchase(document);
    // A plain reading would make an absent flag false. The test keeps "not given up" apart from
    // "not a word about it", which stays nothing.
    if (const Value& accepted = document[KEY_ABANDON_ACCEPTED]; accepted.isBool())
        answer.abandonAccepted = accepted.isTrue();
    // The id stands at the top level only for an acknowledgement; a completion keeps its own one
    // level down.
    if (document.has(KEY_EVENT_ID))
        answer.acknowledged = PurchaseAcknowledgement{document[KEY_EVENT_ID].asInt64()};
    // The request's cursor marks a page, and not KEY_CURSOR, which a page without purchases lacks.
    // The test is for presence, so the first page, asked for with cursor 0, counts too.
    if (const std::optional<std::int64_t> cursor = document[KEY_REQUEST_CURSOR].optionalInt64())
        answer.page = readRecoveryPage(*cursor, document);
    return answer;
}

TypedObject purchaseAnswerParams(const PurchaseAnswer& answer) {
    return TypedObject::fromValue(purchaseAnswerDocument(answer));
}

TypedObject purchaseUpdateParams(const PurchaseAnswer& answer) {
    return TypedObject::fromValue(purchaseUpdateDocument(answer));
}

Value purchaseDocument(const PurchaseState& purchase) {
    Value document = summaryDocument(purchase);
    document.set(KEY_QUOTE, packOrAbsent(purchase.quote)).set(KEY_QUOTE_REVISION, purchase.quoteRevision);
    // The completion repeats the summary's keys and adds an event id, so it needs a document of
    // its own. Merged into this one, its id would be read as an acknowledgement by
    // readPurchaseAnswer.
    if (purchase.completion)
        document.set(KEY_COMPLETION, completionDocument(*purchase.completion));
    return document;
}

PurchaseState readPurchase(const Value& document) {
    PurchaseState purchase;
    readSummary(purchase, document);
    purchase.quote = readQuotedPack(document[KEY_QUOTE]);
    purchase.quoteRevision = document[KEY_QUOTE_REVISION].optionalInt();
    // No test is needed first: a purchase without a completion has no event id there, and
    // readCompletion then gives nothing.
    purchase.completion = readCompletion(document[KEY_COMPLETION]);
    return purchase;
}

Value completionDocument(const PurchaseCompletion& completion) {
    return summaryDocument(completion)
        .set(KEY_EVENT_ID, completion.eventId)
        .set(KEY_SHOP_PACKAGE_DATA, packOrAbsent(completion.package))
        .set(KEY_PURCHASE_REPLAY, completion.replay)
        .set(KEY_MVP_PIGGY_BANK, completion.piggyBank ? piggyBankStateDocument(*completion.piggyBank) : Value());
}

std::optional<PurchaseCompletion> readCompletion(const Value& document) {
    // This comes before any other field is read, so that an absent or empty document does not turn
    // into a completion with id 0.
    if (!document[KEY_EVENT_ID].hasValue())
        return std::nullopt;
    PurchaseCompletion completion;
    readSummary(completion, document);
    completion.eventId = document[KEY_EVENT_ID].asInt64();
    completion.package = readQuotedPack(document[KEY_SHOP_PACKAGE_DATA]);
    completion.replay = document[KEY_PURCHASE_REPLAY].isTrue();
    completion.piggyBank = readPiggyBankState(document[KEY_MVP_PIGGY_BANK]);
    return completion;
}

PurchaseStep purchaseStepOf(const PurchaseRequest& request) {
    return std::visit([](const auto& record) { return stepOf(record); }, request);
}

TypedObject purchaseRequestParams(const PurchaseRequest& request, const std::string& deviceId) {
    TypedObject params{{KEY_PURCHASE_STEP, wireName(purchaseStepOf(request))}};
    // The document is held in a local because the loop below walks its members, which must outlive
    // the loop.
    const Value fields = std::visit([](const auto& record) { return purchaseRequestDocument(record); }, request);
    for (const auto& [name, field] : fields.members()) {
        // A field without a value is not sent at all, so that the reader finds it absent. A
        // payment with revision 3 and no token goes as the step "start", the revision and the
        // device's id, and reads back with its token as nothing.
        if (field.hasValue())
            params.put(name, requestField(field));
    }
    return params.put(KEY_DEVICE_ID, deviceId);
}

std::optional<PurchaseRequest> readPurchaseRequest(const TypedObject& params) {
    const Value request = params.toValue();
    // A missing or unknown step is treated as Update, so that both end in the one case that yields
    // no request.
    switch (readPurchaseStep(request).value_or(PurchaseStep::Update)) {
        case PurchaseStep::Prepare: return PurchaseRequest{readPurchaseOrder(request)};
        case PurchaseStep::Start: return PurchaseRequest{readPurchasePayment(request)};
        case PurchaseStep::Abandon: return PurchaseRequest{readPurchaseWithdrawal(request)};
        case PurchaseStep::Recover: return PurchaseRequest{readPurchaseRecovery(request)};
        case PurchaseStep::Ack: return PurchaseRequest{readPurchaseAcknowledgement(request)};
        case PurchaseStep::Update: break;
    }
    return std::nullopt;
}

std::optional<PurchaseStep> readPurchaseStep(const Value& document) {
    return readWireName<PurchaseStep>(document[KEY_PURCHASE_STEP]);
}

WireKeys purchaseRequestEcho() {
    // The array is static, so the keys outlive the call. The request id and the token are among
    // them because readPurchaseAnswer recognises the purchase of a refusal by either.
    static constexpr std::array<std::string_view, 4> KEYS{KEY_PURCHASE_STEP, KEY_CLIENT_REQUEST_ID,
                                                          KEY_PURCHASE_ATTEMPT_TOKEN, KEY_TELEMETRY_REQUEST_ID};
    return KEYS;
}

Value purchaseRequestDocument(const PurchaseOrder& order) {
    return Value::object({{KEY_CLIENT_REQUEST_ID, order.requestId},
                          {KEY_SHOP_SKU, order.sku},
                          {KEY_PAYMENT_PROVIDER, order.provider},
                          {KEY_PAYMENT_PURPOSE, order.purpose},
                          {KEY_CONTEXT_ID, order.context},
                          {KEY_PRICE_TRANSITION_CAMPAIGN_ID, order.priceCampaignId}});
}

Value purchaseRequestDocument(const PurchasePayment& payment) {
    return Value::object({{KEY_PURCHASE_ATTEMPT_TOKEN, payment.token}, {KEY_QUOTE_REVISION, payment.quoteRevision}});
}

// The order's fields and the token share one flat document, which is why readPurchaseWithdrawal
// can hand the same document to readPurchaseOrder.
Value purchaseRequestDocument(const PurchaseWithdrawal& withdrawal) {
    return purchaseRequestDocument(withdrawal.order).set(KEY_PURCHASE_ATTEMPT_TOKEN, withdrawal.token);
}

Value purchaseRequestDocument(const PurchaseRecovery& recovery) {
    return Value::object({{KEY_CURSOR, recovery.cursor}});
}

Value purchaseRequestDocument(const PurchaseAcknowledgement& acknowledgement) {
    return Value::object({{KEY_EVENT_ID, acknowledgement.eventId}});
}

PurchaseOrder readPurchaseOrder(const Value& request) {
    return {.requestId = request[KEY_CLIENT_REQUEST_ID].asText(),
            .sku = request[KEY_SHOP_SKU].asText(),
            .provider = request[KEY_PAYMENT_PROVIDER].asText(),
            .purpose = request[KEY_PAYMENT_PURPOSE].asText(),
            .context = request[KEY_CONTEXT_ID].asInt64(),
            .priceCampaignId = request[KEY_PRICE_TRANSITION_CAMPAIGN_ID].optionalText()};
}

std::optional<PurchaseOrder> readKeptPurchaseOrder(const Value& document) {
    // The request id alone decides: a document that holds a sku but no id gives no order.
    return document.has(KEY_CLIENT_REQUEST_ID) ? std::optional(readPurchaseOrder(document)) : std::nullopt;
}

// Both fields stay optional, so that a payment which names no token or revision is not confused
// with one that names an empty token or revision 0.
PurchasePayment readPurchasePayment(const Value& request) {
    return {.token = request[KEY_PURCHASE_ATTEMPT_TOKEN].optionalText(),
            .quoteRevision = request[KEY_QUOTE_REVISION].optionalInt()};
}

PurchaseWithdrawal readPurchaseWithdrawal(const Value& request) {
    return {.order = readPurchaseOrder(request), .token = request[KEY_PURCHASE_ATTEMPT_TOKEN].optionalText()};
}

PurchaseRecovery readPurchaseRecovery(const Value& request) {
    return {request[KEY_CURSOR].asInt64()};
}

PurchaseAcknowledgement readPurchaseAcknowledgement(const Value& request) {
    return {request[KEY_EVENT_ID].asInt64()};
}

std::optional<PurchaseTrouble> purchaseTroubleOf(std::string_view code) {
    // The position in the table is the value of the enumerator, so the two must keep the same
    // order. "pending" is found at index 14, which is Processing.
    for (std::size_t trouble = 0; trouble < TROUBLE_CODES.size(); ++trouble) {
        // Whole codes are compared, not parts of the text: a search for "pending" within the
        // entries would stop at "purchase_already_pending", index 0, and report AlreadyPending.
        for (const std::string& known : split(TROUBLE_CODES[trouble], " ")) {
            if (known == code)
                return static_cast<PurchaseTrouble>(trouble);
        }
    }
    return std::nullopt;
}

// The code is kept as it was given, while the trouble comes from the trimmed, lower-case reason,
// which may also stem from a message or a status. A refusal without a code can therefore still
// have a trouble.
PurchaseFailure readPurchaseFailure(const Value& refusal) {
    return {.code = WireWord<PurchaseRefusal>::read(refusal[KEY_REASON_CODE].asText()),
            .trouble = purchaseTroubleOf(reasonOf(refusal)),
            .needsResolution =
                readWireName<FulfillmentState>(refusal[KEY_FULFILLMENT_STATE]) == FulfillmentState::NeedsResolution,
            .provider =
                firstCode(refusal, {KEY_PAYMENT_PROVIDER, REFUSAL_PROVIDER, REFUSAL_PAYMENT_PROVIDER, REFUSAL_GATEWAY}),
            .quoteCurrency = refusal[KEY_QUOTE][PACK_CURRENCY].asText(),
            .supportCode = refusal[KEY_SUPPORT_CODE].asText()};
}

PurchaseReply readPurchaseReply(const TypedObject& params) {
    const Value document = params.toValue();
    const bool success = Outcome::read(params).success;
    // The answer is read from a refusal as well, since the echoed request id or token in it ties
    // the refusal to its purchase. The refusal stays empty on success, even if the document
    // carries a status that the table knows.
    return {.step = readPurchaseStep(document),
            .success = success,
            .answer = readPurchaseAnswer(document),
            .refusal = success ? PurchaseFailure{} : readPurchaseFailure(document)};
}

// The names of the statuses pass through the same table as the refusal codes: "pending" gives
// Processing, "canceled" gives Canceled and "expired" gives QuoteExpired. The table has no entry
// for "created", "on_hold", "completed" or "failed", so these leave the trouble unknown, and
// needsResolution may then be what tells the case apart.
PurchaseFailure purchaseFailure(const PurchaseState& purchase) {
    return {.trouble = purchase.status ? purchaseTroubleOf(wireName(*purchase.status)) : std::nullopt,
            .needsResolution = purchase.fulfillment == FulfillmentState::NeedsResolution,
            .provider = purchase.provider,
            .quoteCurrency = purchase.quote ? purchase.quote->currency : "",
            .supportCode = purchase.supportCode};
}

}  // namespace brannoc
