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
#include "protocol/Shop.h"

#include <cmath>

namespace brannoc {

namespace {

constexpr double CLOSE_SIZE = 45;

std::string describeQuote(const PackListing& quote) {
    std::vector<std::string> lines{quote.titleId.empty() ? quote.name.value_or(quote.sku)
                                                         : TextManager::getString(quote.titleId)};
    for (const PackItem& item : quote.contents) {
        const std::string_view kind = item.type ? wireName(*item.type) : "";
        const std::string_view nameKey = item.type == PackItemType::Currency ? std::string_view(item.id) : kind;
        const double quantity = item.quantity && *item.quantity != 0 ? *item.quantity : 1;
        lines.push_back(StringUtil::formatAmount(nameKey, quantity, StringUtil::thousandSeparated(quantity)));
    }
    const std::string priceText = std::isnan(quote.price) ? "" : numberText(quote.price);
    lines.push_back(StringUtil::formatAmount(quote.currency.value_or(""), quote.price, priceText));
    return join(lines, "\n");
}

}  // namespace

PaymentChoiceAlert::PaymentChoiceAlert(const PackListing& quote)
    : Alert({.title = TextManager::getString("confirm"), .message = describeQuote(quote)}) {}

void PaymentChoiceAlert::initialize() {
    setButtons({{.label = TextManager::getString("confirm"),
                 .action = [this] { dispatch(CONFIRM); },
                 .name = "review_confirm_btn"}});
    setHeaderFactory([this] {
        const auto header = make<Header>();
        const Ref<Button> close = header->addRightItem(CatalogPaneHeader::makeCloseButton());
        close->setScale(CLOSE_SIZE / close->actualWidth());
        listen(*close, TRIGGERED, [this] { dispose(); });
        return header;
    });
}

}  // namespace brannoc
