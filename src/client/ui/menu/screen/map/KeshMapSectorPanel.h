#pragma once

/// Tells of the selected sector: who holds it, how strongly, and whether it can be a target.

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "protocol/Ladder.h"

namespace brannoc {

class KeshMapSectorPanel final : public Sprite {
public:
    static constexpr double WIDTH = 430;

    KeshMapSectorPanel(const MapSector& sector, const Texture& terrain, double height);

private:
    void addPicture(const Texture& texture, Point box);
    /// `valueInset` is room for an icon at the end of the line.
    void addRow(std::string_view titleKey, const std::string& value, Color color, double valueInset = 0);

    double _nextRow = 0;
};

}  // namespace brannoc
