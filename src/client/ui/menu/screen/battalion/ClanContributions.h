#pragma once

#include "client/ui/menu/screen/battalion/MenuBattalionScreen.h"

namespace brannoc {

struct MapContribution;
struct MapContributions;

/// What each member has done for the clan on the map, in the server's order.
class ClanContributions final : public BattalionView {
public:
    using BattalionView::BattalionView;

private:
    void initialize() override;
    void request();
    void onAnswer(const MapContributions& answer);
    void showNote(const std::string& text, Color color);
    Ref<LayoutGroup> createHeader() const;
    Ref<Button> createRow(const MapContribution& entry);

    double _width = 0;
    Ref<Button> _refresh;
    Ref<ScrollContainer> _list;
};

}  // namespace brannoc
