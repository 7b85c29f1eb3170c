#pragma once

/// Every arena in a row, where the gifts that medals have earned are claimed.

#include "client/ui/menu/screen/MenuScreenAbstract.h"

namespace brannoc {

class ArenaCartridgePopup;
class ArenaPane;
class Button;
class MedalGiftMarker;
class TextBox;
struct MedalPathClaim;

class MenuMedalPathScreen final : public MenuScreenAbstract {
public:
    void resizeViewport() override;
    void onMedalPathChanged() override;

private:
    void setUp() override;
    void onDispose() override;

    void addPanes();
    void showArenaCards(int arena);
    void onPopupClosed();
    void close();
    /// The row scrolls and takes touches only while nothing else is under way.
    void setRowActive(bool active);

    void claim(MedalGiftMarker* gift);
    void offerChoice(MedalGiftMarker& gift);
    void sendClaim(MedalGiftMarker& gift, int choice);
    void onClaimAnswered(const MedalPathClaim& answer);
    void rearmGifts();

    Ref<TextBox> _title;
    Ref<ScrollContainer> _row;
    Ref<Button> _closeButton;
    std::vector<Ref<ArenaPane>> _panes;
    Weak<ArenaCartridgePopup> _popup;
    Timer _popupOpening;
    bool _closing = false;
    /// Those whose claims the server has yet to answer.
    std::vector<Ref<MedalGiftMarker>> _requested;
};

}  // namespace brannoc
