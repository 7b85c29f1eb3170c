#pragma once

/// Free triangles, plain or textured.

#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

namespace brannoc {

class Mesh : public Tinted {
public:
    explicit Mesh(Texture texture = {}) : _texture(std::move(texture)) {}

    const Texture& texture() const { return _texture; }
    virtual void setTexture(Texture texture) { _texture = std::move(texture); }

    void clear();
    /// Adds a corner in the mesh's colour and gives its index. `uv` runs from 0 to 1 across the texture.
    int addVertex(Point position, Point uv = {}, double alpha = 1);
    void addTriangle(int a, int b, int c);
    /// They may be changed in place at any time.
    std::vector<Vertex>& vertices() { return _vertices; }
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint16_t>& indices() const { return _indices; }

    /// Recolours every vertex.
    void setColor(Color color) override;
    Rect localBounds() const override;
    DisplayObject* hitTest(Point point) override;
    void paint(Painter& painter) override;

private:
    Texture _texture;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

}  // namespace brannoc
