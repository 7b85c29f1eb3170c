#pragma once

/// The scrolling pane of the battle pass's dialogs, and the one that lists its missions.

#include "client/server/model/PassState.h"
#include "client/ui/menu/component/CatalogPane.h"
#include "client/ui/menu/reward/BattlePassView.h"

namespace brannoc {

/// What is added stands in a column. It raises SCROLL for its list.
class BattlePassDialog : public CatalogPane {
public:
    explicit BattlePassDialog(std::string_view titleKey);

    void addText(std::string text);
    /// The action is given its button.
    Button& addButton(std::string label, std::function<void(Button&)> action);
    void addStatus(RewardStatus status, std::function<void(Button&)> action);

protected:
    void initialize() override;
    ScrollContainer& list() const { return *_list; }
    double rowWidth() const;

private:
    Ref<ScrollContainer> _list;
};

class BattlePassMissions final : public BattlePassDialog {
public:
    BattlePassMissions() : BattlePassDialog("battle_pass_missions") {}

private:
    struct Row {
        bool operator==(const Row&) const = default;
        PassMission mission;
        bool released = false;
    };

    void initialize() override;
    void render();
    Ref<TextBox> addRow(const Row& row, std::string title);

    std::vector<Row> _rows;
    /// One for each row.
    std::vector<Ref<TextBox>> _captions;
};

}  // namespace brannoc
