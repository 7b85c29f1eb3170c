/*
 * Collects vertices and triangle indices, which paint hands to the painter in one call. Bounds
 * come from the vertices, hits from the triangles, so a point within the bounds can still miss.
 */
#include "platform/display/Mesh.h"

namespace brannoc {

void Mesh::clear() {
    _vertices.clear();
    _indices.clear();
}

int Mesh::addVertex(Point position, Point uv, double alpha) {
    _vertices.push_back({static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
                         static_cast<float>(uv.y), color(), static_cast<float>(alpha)});
    // The index stays valid until clear, as vertices are only appended here.
    return static_cast<int>(_vertices.size()) - 1;
}

void Mesh::addTriangle(int a, int b, int c) {
    // Indices are kept in 16 bits, so they must lie between 0 and 65535.
    for (const int index : {a, b, c})
        _indices.push_back(static_cast<std::uint16_t>(index));
}

void Mesh::setColor(Color color) {
    // The base keeps the colour for vertices added later; the loop recolours those already there
    // and leaves their alpha alone.
    Tinted::setColor(color);
    for (Vertex& vertex : _vertices)
        vertex.color = color;
}

Rect Mesh::localBounds() const {
    if (_vertices.empty())
        return {};
    // Starts at the first vertex, so the box need not reach back to the origin.
    Rect box(_vertices[0].x, _vertices[0].y, 0, 0);
    for (const Vertex& vertex : _vertices)
        box = box.united({vertex.x, vertex.y, 0, 0});
    return box;
}

DisplayObject* Mesh::hitTest(Point point) {
    const auto corner = [this](std::size_t i) {
        // An index without a vertex throws here, through at().
        return Point(_vertices.at(_indices[i]).x, _vertices.at(_indices[i]).y);
    };
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        if (triangleContains(corner(i), corner(i + 1), corner(i + 2), point))
            return this;
    }
    return nullptr;
}

void Mesh::paint(Painter& painter) {
    painter.drawTriangles(_texture, _vertices, _indices);
}

}  // namespace brannoc
