#include "client/ui/menu/screen/shop/PaymentChoiceAlert.h"

#include "client/lang/TextManager.h"
#include "client/ui/general/WidgetEvents.h"
#include "client/ui/menu/component/CatalogPaneHeader.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/Header.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "platform/display/Touch.h"
#include "protocol/Shop.h"

namespace brannoc {

namespace {

constexpr double CLOSE_SIZE = 45;

std::string describeQuote(const Value& quote) {
    const std::string titleKey = quote[PACK_TITLE].asText();
    std::vector<std::string> lines{titleKey.empty() ? quote[PACK_NAME].textOr(quote[PACK_SKU].asText())
                                                    : TextManager::getString(titleKey)};
    for (const Value& item : quote[PACK_CONTENTS].items()) {
        const bool isCurrency = fromWireName<PackItemType>(item[PACK_ITEM_TYPE].asText()) == PackItemType::Currency;
        const Value& nameKey = isCurrency ? item[PACK_ITEM_ID] : item[PACK_ITEM_TYPE];
        const Value& count = item[PACK_ITEM_QUANTITY];
        const double quantity = count.asBool() ? count.asNumber() : 1;
        lines.push_back(StringUtil::formatAmount(nameKey.asText(), quantity, StringUtil::thousandSeparated(quantity)));
    }
    const Value& price = quote[PACK_PRICE];
    lines.push_back(StringUtil::formatAmount(quote[PACK_CURRENCY].asText(), price.asNumber(), price.asText()));
    return join(lines, "\n");
}

}  // namespace

PaymentChoiceAlert::PaymentChoiceAlert(const Value& quote)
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
