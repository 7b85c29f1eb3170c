/*
 * Takes a purchase from quote to payment, reward and acknowledgement, keeping it as one JSON row
 * whose stage decides what each request may still do. respond() hands a request to the method for
 * its step: prepare() quotes, start() charges the player's gems or coins and normally grants at
 * once, and abandon() cancels an unpaid quote. Rewards held back by a fault go out through
 * deliver(). recover() pages through whatever is not settled, until acknowledge() or an expiry
 * settles it.
 */
#include "localserver/shop/Purchases.h"

#include "localserver/accounts/Accounts.h"
#include "platform/core/Calendar.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/PackKinds.h"
#include "protocol/Purchases.h"
#include "protocol/Session.h"

#include <algorithm>
#include <variant>

namespace brannoc::localserver {

namespace {

// Counts from the latest prepare(), which renews it.
constexpr Millis QUOTE_LIFETIME = 5 * MINUTE_MS;
constexpr Millis SLOW_DELIVERY = 5 * SECOND_MS;
constexpr int RECOVERY_PAGE = 20;
constexpr std::size_t MAX_REQUEST_ID = 64;
constexpr std::size_t TOKEN_DIGITS = 32;
constexpr char FAULT_PENDING[] = "purchase-pending";
constexpr char FAULT_STUCK[] = "purchase-stuck";

}  // namespace

Purchases::Purchases(Server& server) : Feature(server) {
    // The columns repeat what the queries need from the body, so that rows can be picked without
    // parsing. The unique pair of user and request id is what ties a repeated order to one
    // purchase.
    db().define(
        "CREATE TABLE IF NOT EXISTS purchases (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, request_id TEXT NOT "
        "NULL,"
        " token TEXT NOT NULL UNIQUE, settled INTEGER NOT NULL, body TEXT NOT NULL, UNIQUE (user_id, request_id))");
    answer(REQ_PURCHASE, CMD_PURCHASE, &Purchases::respond).echo(purchaseRequestEcho());
    faults().declare(FAULT_PENDING, "A purchase is paid at once, and its rewards follow five seconds later.");
    faults().declare(FAULT_STUCK, "A purchase is paid, and its rewards wait for the command `deliver`.");
    command("deliver USER", "Grants the rewards of a player's purchases that are stuck.",
            [this](const Arguments& arguments) {
                // Only the stuck ones: a purchase that is merely pending keeps waiting for its
                // timer or for recover().
                return concat(deliver(feature<Accounts>().named(arguments.text(0)), Stage::Stuck), " delivered");
            });
}

TypedObject Purchases::respond(const Request& request) {
    const std::optional<PurchaseRequest> asked = readPurchaseRequest(request.params);
    require(asked.has_value(), PurchaseRefusal::UnknownStep);
    PurchaseAnswer answer;
    if (const auto* order = std::get_if<PurchaseOrder>(&*asked)) {
        answer.purchase = prepare(request.user, *order);
    } else if (const auto* payment = std::get_if<PurchasePayment>(&*asked)) {
        answer = start(request.user, *payment);
    } else if (const auto* withdrawal = std::get_if<PurchaseWithdrawal>(&*asked)) {
        answer = abandon(request.user, *withdrawal);
    } else if (const auto* recovery = std::get_if<PurchaseRecovery>(&*asked)) {
        answer.page = recover(request.user, *recovery);
    } else {
        // The last alternative is taken for granted. A new kind of request needs its own branch
        // above, or std::get throws.
        answer.acknowledged = acknowledge(request.user, std::get<PurchaseAcknowledgement>(*asked));
    }
    answer.owner = request.user;
    return purchaseAnswerParams(answer);
}

PurchaseState Purchases::prepare(UserId user, const PurchaseOrder& order) {
    // The id is the clock in milliseconds, pushed past the highest stored one when two orders meet
    // or the clock has gone back: at 1000 with 1000 already taken it becomes 1001.
    const Purchase asked{.id = std::max(now(), db().number("SELECT MAX(id) FROM purchases") + 1),
                         .user = user,
                         .requestId = order.requestId,
                         .token = secureRandomHex(TOKEN_DIGITS),
                         .sku = order.sku,
                         .purpose = order.purpose,
                         .context = order.context,
                         .quote = {}};
    require(!asked.requestId.empty() && asked.requestId.size() <= MAX_REQUEST_ID &&
                order.provider == PAYMENT_PROVIDER_WALLET,
            PurchaseRefusal::Invalid);
    // A known request id brings back the stored purchase, and the fresh id and token are dropped.
    // This makes it harmless to send an order again.
    Purchase purchase = byRequestId(user, asked.requestId).value_or(asked);
    // One request id stands for one product. Used for another, it is refused instead of answering
    // with the wrong purchase.
    require(purchase.sku == asked.sku && purchase.purpose == asked.purpose && purchase.context == asked.context,
            PurchaseRefusal::Conflict);

    // Later stages are only described, so a repeated order cannot reprice what is paid or revive
    // what is canceled.
    if (purchase.stage == Stage::Quoted) {
        require(!_catalog.hasTakenEffect(order.priceCampaignId.value_or("")), PurchaseRefusal::PriceChanged);
        // The revision rises only when the quote differs, so a client that asks twice at the same
        // price can still pay with the revision it holds. A new purchase starts from an empty
        // quote at revision 0, and its first real one makes that 1.
        if (QuotedPack quote = quoteFor(purchase); quote != purchase.quote) {
            purchase.quote = std::move(quote);
            ++purchase.revision;
        }
        // An expired quote is still in the Quoted stage, so this brings it back to life, and
        // save() then stores it as unsettled again.
        purchase.expiresAt = now() + QUOTE_LIFETIME;
        save(purchase);
    }
    return describe(purchase);
}

QuotedPack Purchases::quoteFor(const Purchase& purchase) {
    const bool isBank = purchase.purpose == PURPOSE_PIGGY_BANK;
    require(isBank || purchase.purpose == PURPOSE_SHOP_PACKAGE, PurchaseRefusal::UnknownProduct);
    // For a bank the context carries the bank's id. Either offer may refuse, and then nothing has
    // been saved yet.
    return isBank ? _banks.offer(purchase.user, purchase.context)
                  : quoteOf(_catalog.offer(purchase.user, purchase.sku));
}

PurchaseAnswer Purchases::start(UserId user, const PurchasePayment& payment) {
    std::optional<Purchase> purchase = read(
        db().first("SELECT body FROM purchases WHERE user_id = ? AND token = ?", user, payment.token.value_or("")));
    require(purchase.has_value(), PurchaseRefusal::NotFound);
    // Paying again returns the purchase as it stands, without a second charge.
    if (purchase->stage != Stage::Quoted)
        return {.purchase = describe(*purchase)};
    require(!hasExpired(*purchase), PurchaseRefusal::QuoteExpired);
    // The offer is worked out afresh and must equal the stored quote. A badge won since then
    // raises the coins in a bank, for example, and the client has to ask for a new quote before it
    // pays.
    require(payment.quoteRevision == purchase->revision && quoteFor(*purchase) == purchase->quote,
            PurchaseRefusal::QuoteChanged);

    pay(*purchase);
    if (faults().isOn(FAULT_STUCK)) {
        purchase->stage = Stage::Stuck;
    } else if (faults().isOn(FAULT_PENDING)) {
        // Takes the user and not the purchase, which is a local here. By the time it runs, the row
        // saved below holds the Paid stage that deliver() looks for.
        after(SLOW_DELIVERY, [this, user] { deliver(user, Stage::Paid); });
    } else {
        complete(*purchase);
    }
    save(*purchase);
    // A stuck purchase is not reported as pending; its own status tells of the hold.
    return {.purchase = describe(*purchase), .rewardsPending = purchase->stage == Stage::Paid};
}

void Purchases::pay(Purchase& purchase) {
    const std::string& currency = purchase.quote.currency;
    // A quote without a price costs nothing.
    const int price = toInt32(purchase.quote.price.value_or(0));
    const Player& player = _players.get(purchase.user);
    // Checked before anything changes. Any currency but gems is measured against the player's
    // coins.
    require(price <= (fromWireName<Currency>(currency) == Currency::Gem ? player.gems : player.coins),
            PurchaseRefusal::InsufficientFunds);
    _players.grant(purchase.user, {{currency, -price}});
    if (purchase.purpose == PURPOSE_PIGGY_BANK) {
        // The bank counts as empty from here on, but the purchase has its coins in its own quote,
        // so complete() can still grant them.
        _banks.markSold(purchase.user);
    } else {
        _catalog.markSold(purchase.user, purchase.quote);
    }
    purchase.stage = Stage::Paid;
}

void Purchases::complete(Purchase& purchase) {
    // The quote takes over what the grant returns, and the completion shows that to the client.
    // Nothing is stored here: the caller must save the purchase, or a later delivery would grant
    // it again.
    purchase.quote.contents = _catalog.grant(purchase.user, purchase.quote.contents);
    purchase.stage = Stage::Completed;
}

int Purchases::deliver(UserId user, Stage stage) {
    int delivered = 0;
    for (const Row& row : db().query("SELECT body FROM purchases WHERE user_id = ? AND NOT settled", user)) {
        // The stage is checked on each row, since completed purchases stay unsettled until they
        // are acknowledged and must not be granted twice.
        if (Purchase purchase = *read(row); purchase.stage == stage) {
            complete(purchase);
            // Stored before the message goes out, so a client that answers at once finds the
            // purchase completed.
            save(purchase);
            send(user, CMD_PURCHASE, purchaseUpdateParams({.owner = user, .purchase = describe(purchase)}));
            ++delivered;
        }
    }
    return delivered;
}

PurchaseAnswer Purchases::abandon(UserId user, const PurchaseWithdrawal& withdrawal) {
    std::optional<Purchase> purchase = byRequestId(user, withdrawal.order.requestId);
    require(purchase.has_value(), PurchaseRefusal::NotFound);
    // A quote that has run out can still be canceled. Once paid, a purchase stays as it is and the
    // answer says that the withdrawal was not accepted.
    if (purchase->stage == Stage::Quoted) {
        purchase->stage = Stage::Canceled;
        save(*purchase);
    }
    return {.purchase = describe(*purchase), .abandonAccepted = purchase->stage == Stage::Canceled};
}

PurchaseRecoveryPage Purchases::recover(UserId user, const PurchaseRecovery& recovery) {
    deliver(user, Stage::Paid);  // their timer may have ended with the server
    const std::vector<Row> rows =
        db().query("SELECT body FROM purchases WHERE user_id = ? AND NOT settled AND id > ? ORDER BY id LIMIT ?", user,
                   recovery.cursor, RECOVERY_PAGE);
    // A full page claims that more follows even if it was the last: with exactly 20 purchases the
    // client gets one more page, an empty one.
    PurchaseRecoveryPage page{.requestCursor = recovery.cursor, .hasMore = rows.size() == RECOVERY_PAGE};
    for (const Row& row : rows) {
        const Purchase purchase = *read(row);
        page.cursor = purchase.id;
        page.purchases.push_back(describe(purchase));
        if (const std::optional<PurchaseCompletion>& completion = page.purchases.back().completion)
            page.events.push_back(*completion);
        // The client has now been told of the expiry. Saving lets save() mark the row as settled,
        // so the next recovery leaves it out.
        if (hasExpired(purchase))
            save(purchase);  // as settled
    }
    return page;
}

PurchaseAcknowledgement Purchases::acknowledge(UserId user, const PurchaseAcknowledgement& acknowledgement) {
    std::optional<Purchase> purchase =
        read(db().first("SELECT body FROM purchases WHERE user_id = ? AND id = ?", user, acknowledgement.eventId));
    // An unknown or unfinished purchase is passed over without a refusal, and the client gets its
    // acknowledgement back either way.
    if (purchase && purchase->stage == Stage::Completed) {
        purchase->acknowledged = true;
        save(*purchase);
    }
    return acknowledgement;
}

PurchaseState Purchases::describe(const Purchase& purchase) const {
    struct Words {
        PurchaseStatus status;
        FulfillmentState fulfillment;
    };
    // Indexed by the number of the stage, so the rows must keep the order of Stage.
    constexpr Words BY_STAGE[] = {{PurchaseStatus::Created, FulfillmentState::NotStarted},
                                  {PurchaseStatus::Pending, FulfillmentState::Pending},
                                  {PurchaseStatus::OnHold, FulfillmentState::NeedsResolution},
                                  {PurchaseStatus::Completed, FulfillmentState::Granted},
                                  {PurchaseStatus::Canceled, FulfillmentState::NotStarted}};
    const Words& words = BY_STAGE[static_cast<int>(purchase.stage)];
    const bool paid = purchase.stage != Stage::Quoted && purchase.stage != Stage::Canceled;

    const PurchaseSummary summary{.requestId = purchase.requestId,
                                  .token = purchase.token,
                                  .provider = PAYMENT_PROVIDER_WALLET,
                                  .sku = purchase.sku,
                                  .owner = purchase.user,
                                  .status = hasExpired(purchase) ? PurchaseStatus::Expired : words.status,
                                  .launch = paid ? LaunchState::Launched : LaunchState::NotStarted,
                                  .payment = paid ? PaymentState::Verified : PaymentState::AwaitingEvidence,
                                  .fulfillment = words.fulfillment,
                                  .supportCode = paid ? concat("P", purchase.id) : ""};
    PurchaseState state{summary};
    // Until completion the quote stands in the state itself; afterwards it is part of the
    // completion.
    if (purchase.stage != Stage::Completed) {
        state.quote = purchase.quote;
        state.quoteRevision = purchase.revision;
        return state;
    }
    // The bank is shown as it is at this moment, which in a repeated completion may no longer be
    // how the sale left it.
    state.completion = PurchaseCompletion{
        summary, purchase.id, purchase.quote, purchase.acknowledged,
        purchase.purpose == PURPOSE_PIGGY_BANK ? std::optional(_banks.stateOf(purchase.user)) : std::nullopt};
    return state;
}

std::optional<Purchases::Purchase> Purchases::read(const std::optional<Row>& row) {
    if (!row)
        return std::nullopt;
    return fromValue<Purchase>(parseJson(row->text(0)));
}

std::optional<Purchases::Purchase> Purchases::byRequestId(UserId user, const std::string& requestId) {
    return read(db().first("SELECT body FROM purchases WHERE user_id = ? AND request_id = ?", user, requestId));
}

void Purchases::save(const Purchase& purchase) {
    // Fixed at the time of saving: a quote that expires later keeps its row unsettled until it is
    // saved again.
    const bool settled = purchase.acknowledged || purchase.stage == Stage::Canceled || hasExpired(purchase);
    // The values follow the order of the table's columns, as none are named. The same id replaces
    // the earlier row.
    db().run("INSERT OR REPLACE INTO purchases VALUES (?, ?, ?, ?, ?, ?)", purchase.id, purchase.user,
             purchase.requestId, purchase.token, settled, toJson(toValue(purchase)));
}

}  // namespace brannoc::localserver
