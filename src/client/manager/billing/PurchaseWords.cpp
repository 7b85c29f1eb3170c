/*
 * Turns purchase requests into keyed values and reads an order back. The order's writer and reader
 * must agree on the keys, or a journaled order is restored incomplete.
 */
#include "client/manager/billing/PurchaseWords.h"

#include "protocol/Shop.h"

namespace brannoc {

Value writeRequest(const PurchaseOrder& order) {
    return Value::object({{KEY_CLIENT_REQUEST_ID, order.requestId},
                          {KEY_SHOP_SKU, order.sku},
                          {KEY_PAYMENT_PROVIDER, order.provider},
                          {KEY_PAYMENT_PURPOSE, order.purpose},
                          {KEY_CONTEXT_ID, order.context},
                          {KEY_PRICE_TRANSITION_CAMPAIGN_ID, order.priceCampaignId}});
}

// Mirrors the order's writeRequest: a field added there has to be read here too. Only the campaign
// id is read as optional, since an order need not have one.
PurchaseOrder readOrder(const Value& order) {
    return {.requestId = order[KEY_CLIENT_REQUEST_ID].asText(),
            .sku = order[KEY_SHOP_SKU].asText(),
            .provider = order[KEY_PAYMENT_PROVIDER].asText(),
            .purpose = order[KEY_PAYMENT_PURPOSE].asText(),
            .context = order[KEY_CONTEXT_ID].asInt64(),
            .priceCampaignId = order[KEY_PRICE_TRANSITION_CAMPAIGN_ID].optionalText()};
}

Value writeRequest(const PurchasePayment& payment) {
    return Value::object({{KEY_PURCHASE_ATTEMPT_TOKEN, payment.token}, {KEY_QUOTE_REVISION, payment.quoteRevision}});
}

Value writeRequest(const PurchaseWithdrawal& withdrawal) {
    // A withdrawal repeats the whole order and adds the attempt token, so a field added to the
    // order goes out here as well.
    return writeRequest(withdrawal.order).set(KEY_PURCHASE_ATTEMPT_TOKEN, withdrawal.token);
}

Value writeRequest(const PurchaseRecovery& recovery) {
    return Value::object({{KEY_CURSOR, recovery.cursor}});
}

Value writeRequest(const PurchaseAcknowledgement& acknowledgement) {
    return Value::object({{KEY_EVENT_ID, acknowledgement.eventId}});
}

}  // namespace brannoc
