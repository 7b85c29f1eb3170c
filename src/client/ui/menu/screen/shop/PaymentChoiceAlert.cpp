/*
 * Turns a quote into the lines of an alert: a title, one line for each item and the price. The
 * text is fixed when the alert is constructed, and the buttons are added on initialization. The
 * close button in the header disposes the alert without raising CONFIRM.
 */
#include "client/ui/menu/screen/shop/PaymentChoiceAlert.h"

#include "client/lang/TextManager.h"
#include "client/ui/general/WidgetEvents.h"
#include "client/ui/menu/component/CatalogPaneHeader.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/Header.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Touch.h"
#include "protocol/PackKinds.h"
#include "protocol/Purchases.h"

namespace brannoc {

namespace {

constexpr double CLOSE_SIZE = 45;

std::string describeQuote(const QuotedPack& quote) {
    std::vector<std::string> lines{quote.titleId.empty() ? quote.name.value_or(quote.sku)
                                                         : TextManager::getString(quote.titleId)};
    for (const QuotedItem& item : quote.contents) {
        const std::string_view kind = item.type ? wireName(*item.type) : "";
        // A currency is named by its own id, other items by their type. An item without a type
        // gets an empty key.
        const std::string_view nameKey = item.type == PackItemType::Currency ? std::string_view(item.id) : kind;
        // A missing or zero quantity is shown as 1.
        const double quantity = item.quantity && *item.quantity != 0 ? *item.quantity : 1;
        lines.push_back(StringUtil::formatAmount(nameKey, quantity, StringUtil::thousandSeparated(quantity)));
    }
    const std::string priceText = quote.price ? numberText(*quote.price) : "";
    // Without a price the amount is not a number and its text is empty, as zero would be a real
    // amount.
    lines.push_back(StringUtil::formatAmount(quote.currency, quote.price.value_or(NOT_A_NUMBER), priceText));
    return join(lines, "\n");
}

}  // namespace

PaymentChoiceAlert::PaymentChoiceAlert(const QuotedPack& quote)
    : Alert({.title = TextManager::getString("confirm"), .message = describeQuote(quote)}) {}

void PaymentChoiceAlert::initialize() {
    setButtons({{.label = TextManager::getString("confirm"),
                 .action = [this] { dispatch(CONFIRM); },
                 .name = "review_confirm_btn"}});
    setHeaderFactory([this] {
        const auto header = make<Header>();
        const Ref<Button> close = header->addRightItem(CatalogPaneHeader::makeCloseButton());
        // Scales evenly to the wanted width: a button 90 wide gets 0.5.
        close->setScale(CLOSE_SIZE / close->actualWidth());
        listen(*close, TRIGGERED, [this] { dispose(); });
        return header;
    });
}

}  // namespace brannoc
