#include "localserver/shop/Purchases.h"

#include "localserver/accounts/Accounts.h"
#include "platform/core/Calendar.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc::localserver {

namespace {

constexpr Millis QUOTE_LIFETIME = 5 * MINUTE_MS;
constexpr Millis SLOW_DELIVERY = 5 * SECOND_MS;
constexpr int RECOVERY_PAGE = 20;
constexpr std::size_t MAX_REQUEST_ID = 64;
constexpr std::size_t TOKEN_DIGITS = 32;
constexpr char FAULT_PENDING[] = "purchase-pending";
constexpr char FAULT_STUCK[] = "purchase-stuck";

}  // namespace

Purchases::Purchases(Server& server) : Feature(server) {
    db().define(
        "CREATE TABLE IF NOT EXISTS purchases (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, request_id TEXT NOT "
        "NULL,"
        " token TEXT NOT NULL UNIQUE, settled INTEGER NOT NULL, body TEXT NOT NULL, UNIQUE (user_id, request_id))");
    answer(REQ_PURCHASE, CMD_PURCHASE, &Purchases::respond)
        .echo({"action", KEY_CLIENT_REQUEST_ID, KEY_PURCHASE_ATTEMPT_TOKEN, "telemetryRequestId"});
    faults().declare(FAULT_PENDING, "A purchase is paid at once, and its rewards follow five seconds later.");
    faults().declare(FAULT_STUCK, "A purchase is paid, and its rewards wait for the command `deliver`.");
    command("deliver USER", "Grants the rewards of a player's purchases that are stuck.",
            [this](const Arguments& arguments) {
                return concat(deliver(feature<Accounts>().named(arguments.text(0)), Stage::Stuck), " delivered");
            });
}

TypedObject Purchases::respond(const Request& request) {
    const TypedObject& params = request.params;
    const std::string action = params.getString("action");
    Value result;
    if (action == "prepare") {
        result = prepare(request.user, params);
    } else if (action == "start") {
        result = start(request.user, params);
    } else if (action == "abandon") {
        result = abandon(request.user, params);
    } else if (action == "recover") {
        result = recover(request.user, params.getLong("cursor"));
    } else {
        require(action == "ack", "unknown_purchase_action");
        result = acknowledge(request.user, params.getLong("eventId"));
    }
    return TypedObject::fromValue(result.set("ownerUserId", request.user));
}

Value Purchases::prepare(UserId user, const TypedObject& params) {
    const Purchase asked{.id = std::max(now(), db().number("SELECT MAX(id) FROM purchases") + 1),
                         .user = user,
                         .requestId = params.getString(KEY_CLIENT_REQUEST_ID),
                         .token = secureRandomHex(TOKEN_DIGITS),
                         .sku = params.getString(KEY_SHOP_SKU),
                         .purpose = params.getString(KEY_PAYMENT_PURPOSE),
                         .context = params.getLong(KEY_CONTEXT_ID),
                         .quote = {}};
    require(!asked.requestId.empty() && asked.requestId.size() <= MAX_REQUEST_ID &&
                params.getString(KEY_PAYMENT_PROVIDER) == PAYMENT_PROVIDER_WALLET,
            "invalid_purchase_request");
    Purchase purchase = byRequestId(user, asked.requestId).value_or(asked);
    require(purchase.sku == asked.sku && purchase.purpose == asked.purpose && purchase.context == asked.context,
            "request_id_conflict");

    if (purchase.stage == Stage::Quoted) {
        require(!_catalog.hasTakenEffect(params.getString(KEY_PRICE_TRANSITION_CAMPAIGN_ID)), "price_changed");
        if (Value quote = quoteFor(purchase); quote != purchase.quote) {
            purchase.quote = std::move(quote);
            ++purchase.revision;
        }
        purchase.expiresAt = now() + QUOTE_LIFETIME;
        save(purchase);
    }
    return describe(purchase);
}

Value Purchases::quoteFor(const Purchase& purchase) {
    const bool isBank = purchase.purpose == PURPOSE_PIGGY_BANK;
    require(isBank || purchase.purpose == PURPOSE_SHOP_PACKAGE, "unknown_product_kind");
    const Value pack =
        isBank ? _banks.offer(purchase.user, purchase.context) : _catalog.offer(purchase.user, purchase.sku);
    Value quote = Value::object();
    for (const std::string_view field : {"packageType", "sku", "titleID", "price", "currency", "contents"})
        quote.set(field, pack[field]);
    for (Value& item : quote.edit("contents").editItems())
        item.erase(KEY_CHEST_CATALOG);
    return quote;
}

Value Purchases::start(UserId user, const TypedObject& params) {
    std::optional<Purchase> purchase = read(db().first("SELECT body FROM purchases WHERE user_id = ? AND token = ?",
                                                       user, params.getString(KEY_PURCHASE_ATTEMPT_TOKEN)));
    require(purchase.has_value(), "purchase_not_found");
    if (purchase->stage != Stage::Quoted)
        return describe(*purchase);
    require(!hasExpired(*purchase), "quote_expired");
    require(params.getInt("quoteRevision") == purchase->revision && quoteFor(*purchase) == purchase->quote,
            "quote_changed");

    pay(*purchase);
    if (faults().isOn(FAULT_STUCK)) {
        purchase->stage = Stage::Stuck;
    } else if (faults().isOn(FAULT_PENDING)) {
        after(SLOW_DELIVERY, [this, user] { deliver(user, Stage::Paid); });
    } else {
        complete(*purchase);
    }
    save(*purchase);
    return describe(*purchase).set(KEY_PURCHASE_ACTION, purchase->stage == Stage::Paid ? Value("pending") : Value());
}

void Purchases::pay(Purchase& purchase) {
    const std::string currency = purchase.quote["currency"].asText();
    const int price = purchase.quote["price"].asInt();
    const Player& player = _players.get(purchase.user);
    require(price <= (currency == "gem" ? player.gems : player.coins), "insufficient_funds");
    _players.grant(purchase.user, {{currency, -price}});
    if (purchase.purpose == PURPOSE_PIGGY_BANK) {
        _banks.markSold(purchase.user);
    } else {
        _catalog.markSold(purchase.user, purchase.quote);
    }
    purchase.stage = Stage::Paid;
}

void Purchases::complete(Purchase& purchase) {
    purchase.quote.set("contents", _catalog.grant(purchase.user, purchase.quote["contents"]));
    purchase.stage = Stage::Completed;
}

int Purchases::deliver(UserId user, Stage stage) {
    int delivered = 0;
    for (const Row& row : db().query("SELECT body FROM purchases WHERE user_id = ? AND NOT settled", user)) {
        if (Purchase purchase = *read(row); purchase.stage == stage) {
            complete(purchase);
            save(purchase);
            send(user, CMD_PURCHASE,
                 TypedObject::fromValue(describe(purchase).set("action", "update").set(KEY_SUCCESS, true)));
            ++delivered;
        }
    }
    return delivered;
}

Value Purchases::abandon(UserId user, const TypedObject& params) {
    std::optional<Purchase> purchase = byRequestId(user, params.getString(KEY_CLIENT_REQUEST_ID));
    require(purchase.has_value(), "purchase_not_found");
    if (purchase->stage == Stage::Quoted) {
        purchase->stage = Stage::Canceled;
        save(*purchase);
    }
    return describe(*purchase).set("abandonAccepted", purchase->stage == Stage::Canceled);
}

Value Purchases::recover(UserId user, std::int64_t cursor) {
    deliver(user, Stage::Paid);  // their timer may have ended with the server
    const std::vector<Row> rows =
        db().query("SELECT body FROM purchases WHERE user_id = ? AND NOT settled AND id > ? ORDER BY id LIMIT ?", user,
                   cursor, RECOVERY_PAGE);
    Value page = Value::object({{"requestCursor", cursor},
                                {"hasMore", rows.size() == RECOVERY_PAGE},
                                {"purchases", Value::array()},
                                {"events", Value::array()}});
    for (const Row& row : rows) {
        const Purchase purchase = *read(row);
        const Value described = describe(purchase);
        page.set("cursor", purchase.id).edit("purchases").push(described);
        if (purchase.stage == Stage::Completed)
            page.edit("events").push(described["completion"]);
        if (hasExpired(purchase))
            save(purchase);  // as settled
    }
    return page;
}

Value Purchases::acknowledge(UserId user, std::int64_t eventId) {
    std::optional<Purchase> purchase =
        read(db().first("SELECT body FROM purchases WHERE user_id = ? AND id = ?", user, eventId));
    if (purchase && purchase->stage == Stage::Completed) {
        purchase->acknowledged = true;
        save(*purchase);
    }
    return Value::object({{"eventId", eventId}});
}

Value Purchases::describe(const Purchase& purchase) const {
    struct Words {
        const char* status;
        const char* fulfillment;
    };
    constexpr Words BY_STAGE[] = {{"created", "not_started"},
                                  {"pending", "pending"},
                                  {"on_hold", "needs_resolution"},
                                  {"completed", "granted"},
                                  {"canceled", "not_started"}};
    const Words& words = BY_STAGE[static_cast<int>(purchase.stage)];
    const bool paid = purchase.stage != Stage::Quoted && purchase.stage != Stage::Canceled;

    Value state = Value::object({{KEY_CLIENT_REQUEST_ID, purchase.requestId},
                                 {KEY_PURCHASE_ATTEMPT_TOKEN, purchase.token},
                                 {KEY_PAYMENT_PROVIDER, PAYMENT_PROVIDER_WALLET},
                                 {KEY_SHOP_SKU, purchase.sku},
                                 {"ownerUserId", purchase.user},
                                 {KEY_STATUS, hasExpired(purchase) ? "expired" : words.status},
                                 {"launchState", paid ? "launched" : "not_started"},
                                 {"paymentState", paid ? "verified" : "awaiting_evidence"},
                                 {"fulfillmentState", words.fulfillment},
                                 {KEY_SUPPORT_CODE, paid ? Value(concat("P", purchase.id)) : Value()}});
    if (purchase.stage != Stage::Completed)
        return state.set("quote", purchase.quote).set("quoteRevision", purchase.revision);

    Value completion = state;
    completion.set("eventId", purchase.id)
        .set(KEY_SHOP_PACKAGE_DATA, purchase.quote)
        .set(KEY_PURCHASE_REPLAY, purchase.acknowledged);
    if (purchase.purpose == PURPOSE_PIGGY_BANK)
        completion.set(KEY_MVP_PIGGY_BANK, _banks.state(purchase.user).toValue());
    return state.set("completion", completion);
}

std::optional<Purchases::Purchase> Purchases::read(const std::optional<Row>& row) {
    return row ? std::optional(fromValue<Purchase>(parseJson(row->text(0)))) : std::nullopt;
}

std::optional<Purchases::Purchase> Purchases::byRequestId(UserId user, const std::string& requestId) {
    return read(db().first("SELECT body FROM purchases WHERE user_id = ? AND request_id = ?", user, requestId));
}

void Purchases::save(const Purchase& purchase) {
    const bool settled = purchase.acknowledged || purchase.stage == Stage::Canceled || hasExpired(purchase);
    db().run("INSERT OR REPLACE INTO purchases VALUES (?, ?, ?, ?, ?, ?)", purchase.id, purchase.user,
             purchase.requestId, purchase.token, settled, toJson(toValue(purchase)));
}

}  // namespace brannoc::localserver
