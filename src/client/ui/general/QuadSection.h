#pragma once

/// A rectangle of which only a pie slice shows, from 12 o'clock clockwise round to a share of the full turn.

#include "platform/display/Mesh.h"

namespace brannoc {

class QuadSection : public Mesh {
public:
    QuadSection(double width, double height, Color color = COLOR_WHITE);
    /// As large as the texture, which stays in place while the slice grows.
    static Ref<QuadSection> fromTexture(const Texture& texture);

    void setRatio(double ratio);

private:
    void rebuild();
    void addCorner(Point point);

    Point _size;
    double _ratio = 1;
};

}  // namespace brannoc
