/*
 * Packs channel values into colours, mixes them, and builds the matrices that recolour a picture.
 * Brightness moves only the offsets, while saturation and hue each build a matrix around the luma
 * weights and append it through `then`. Chained adjustments therefore apply in the order they are
 * called, each returning a new matrix.
 */
#include "platform/display/Color.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brannoc {
namespace {

constexpr std::array<double, 3> LUMA{0.299, 0.587, 0.114};
/// The part of a hue rotation that goes with its sine, in a form that keeps the luma.
constexpr double HUE_TWIST[3][3] = {{-0.299, -0.587, 0.886}, {0.143, 0.140, -0.283}, {-0.701, 0.587, 0.114}};

// Anything not above 0, NaN included, becomes 0, so the conversion to an unsigned colour never
// sees a negative number.
Color channel(double unit) {
    return unit > 0 ? static_cast<Color>(roundHalfUp(std::min(unit, 1.0) * 255)) : 0;
}

/// Keeps the luma, scales the colourfulness by `keep` and turns it by `twist`.
ColorMatrix chromaMatrix(double keep, double twist) {
    ColorMatrix matrix;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The luma weights sum to 1 and each twist row to 0, so every row sums to 1 and greys
            // stay unchanged. With `keep` 0 and no twist, all three rows are the luma weights,
            // which gives grey.
            const double cell = LUMA[column] * (1 - keep) + (row == column ? keep : 0) + twist * HUE_TWIST[row][column];
            matrix.cells[row * 4 + column] = static_cast<float>(cell);
        }
    }
    return matrix;
}

}  // namespace

Color colorFromUnit(double red, double green, double blue) {
    return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

Color mixColors(Color from, Color to, double ratio) {
    const auto mix = [&](int (*part)(Color)) { return (part(from) + (part(to) - part(from)) * ratio) / 255; };
    return colorFromUnit(mix(redOf), mix(greenOf), mix(blueOf));
}

ColorMatrix ColorMatrix::brightness(double amount) const {
    ColorMatrix lifted = *this;
    for (int row = 0; row < 3; ++row)
        lifted.cells[row * 4 + 3] += static_cast<float>(amount);
    return lifted;
}

ColorMatrix ColorMatrix::saturation(double amount) const {
    return then(chromaMatrix(1 + amount, 0));
}

ColorMatrix ColorMatrix::hue(double amount) const {
    const double angle = amount * std::numbers::pi;
    return then(chromaMatrix(std::cos(angle), std::sin(angle)));
}

ColorMatrix ColorMatrix::then(const ColorMatrix& next) const {
    ColorMatrix product;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // An earlier offset passes through the later factors: 0.2 on each channel, then
            // saturation -1, is still 0.2.
            float sum = column == 3 ? next.cells[row * 4 + 3] : 0;
            for (int k = 0; k < 3; ++k)
                sum += next.cells[row * 4 + k] * cells[k * 4 + column];
            product.cells[row * 4 + column] = sum;
        }
    }
    return product;
}

}  // namespace brannoc
