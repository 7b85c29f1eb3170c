#include "battle/model/Polygon.h"

#include <algorithm>

#include "battle/util/BattleError.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc::battle {

Polygon::Polygon(std::vector<int> coordinates) : _coordinates(std::move(coordinates)) {
    if (_coordinates.size() % 2 != 0)
        throw BattleError(concat("Invalid terrain data: ", toDataString()));
    for (std::size_t i = 1; i < _coordinates.size(); i += 2)
        _top = std::min(_top, _coordinates[i]);
}

std::vector<int> Polygon::parseCoordinates(std::string_view dataStr) {
    std::vector<int> coordinates;
    for (const auto& text : split(dataStr, ","))
        coordinates.push_back(toInt32(parseNumber(text)));
    return coordinates;
}

std::string Polygon::toDataString() const {
    std::string text;
    for (const int coordinate : _coordinates) {
        if (!text.empty())
            text += ',';
        text += std::to_string(coordinate);
    }
    return text;
}

std::size_t Polygon::offsetOf(int index) const {
    if (index < 0 || index >= numVertices())
        throw BattleError(concat("Invalid index: ", index));
    return static_cast<std::size_t>(index) * 2;
}

FieldPoint Polygon::getVertex(int index) const {
    const std::size_t offset = offsetOf(index);
    return {static_cast<double>(_coordinates[offset]), static_cast<double>(_coordinates[offset + 1])};
}

void Polygon::setVertexY(int index, int y) {
    _coordinates[offsetOf(index) + 1] = y;
    _top = std::min(_top, y);
}

bool Polygon::contains(FieldPoint point) const {
    if (_coordinates.empty() || !(point.y > _top))
        return false;
    const int* const end = _coordinates.data() + _coordinates.size();
    const int* previous = end - 2;
    bool inside = false;
    for (const int* current = _coordinates.data(); current != end; previous = current, current += 2) {
        if ((current[1] < point.y) == (previous[1] < point.y))
            continue;
        const double xi = current[0], yi = current[1], xj = previous[0], yj = previous[1];
        if ((xi <= point.x || xj <= point.x) && xi + (point.y - yi) / (yj - yi) * (xj - xi) < point.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace brannoc::battle
