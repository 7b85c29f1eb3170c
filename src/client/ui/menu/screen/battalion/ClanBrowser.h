#pragma once

// What a player without a clan sees: clans to join, and the form that founds one.

#include "client/ui/menu/screen/battalion/MenuBattalionScreen.h"

namespace brannoc {

class ClanEmblemPicker;

class ClanBrowser final : public BattalionView {
public:
    using BattalionView::BattalionView;

private:
    void initialize() override;
    void search();
    void find();
    /// Without a note, an empty list says that nothing was found.
    void showList(std::string_view headingKey, const std::vector<Clan>& clans, std::string_view noteKey = {});
    Ref<LayoutGroup> createClanRow(const Clan& clan);
    Ref<LayoutGroup> createPendingJoinRequestPanel(const ClanJoinRequest& request);

    Ref<TextInput> _query;
    Ref<TextBox> _heading;
    Ref<ScrollContainer> _list;
};

class ClanCreateForm final : public BattalionView {
public:
    using BattalionView::BattalionView;

private:
    void initialize() override;
    void create();

    Ref<ClanEmblemPicker> _badge;
    Ref<ClanEmblemPicker> _frame;
    Ref<TextInput> _name;
    Ref<TextInput> _description;
};

}  // namespace brannoc
