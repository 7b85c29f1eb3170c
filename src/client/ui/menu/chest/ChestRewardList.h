#pragma once

/// A chest's catalogue, one reward under another: what is guaranteed, then what is possible, with amounts and chances.

#include "platform/controls/ScrollContainer.h"

namespace brannoc {

struct ChestCatalogTables;
struct RewardRow;

class ChestRewardList final : public ScrollContainer {
public:
    ChestRewardList(const ChestCatalogTables& catalog, int chestId, const Rect& area);

private:
    void addHeader(std::string_view key);
    void addGroup(std::string_view headerKey, const std::vector<RewardRow>& rows);
    void fadeIn(DisplayObject& line);
    void endOnWholeLine(double mostHeight);

    double _lineWidth;
    int _lines = 0;
};

}  // namespace brannoc
