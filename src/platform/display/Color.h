#pragma once

/// Colours, the ways they blend, and the matrix that recolours a picture.

#include <array>
#include <cstdint>

namespace brannoc {

/// 0xRRGGBB. Opacity always travels apart, from 0 to 1.
using Color = std::uint32_t;

inline constexpr Color COLOR_WHITE = 0xFFFFFF;
inline constexpr Color COLOR_BLACK = 0x000000;

constexpr int redOf(Color color) {
    return static_cast<int>(color >> 16 & 0xFF);
}
constexpr int greenOf(Color color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int blueOf(Color color) {
    return static_cast<int>(color & 0xFF);
}

/// From channels of 0 to 1, which are clamped.
Color colorFromUnit(double red, double green, double blue);
/// Channel by channel: `from` at 0, `to` at 1.
Color mixColors(Color from, Color to, double ratio);

enum class BlendMode : std::uint8_t {
    Inherit,
    Normal,
    Add,
    Multiply,
    Screen,
    /// Cuts the shape out of what is already drawn; for render textures.
    Erase,
    /// Keeps what is already drawn only where the shape is opaque.
    Keep,
};

/// Recolours red, green and blue; opacity is left alone. Adjustments chain:
/// `ColorMatrix().brightness(0.2).saturation(0.2)`.
struct ColorMatrix {
    /// A row for each of red, green and blue: three factors, then an offset (1 is full scale).
    std::array<float, 12> cells{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

    /// -1 is black, 1 is white.
    [[nodiscard]] ColorMatrix brightness(double amount) const;
    /// -1 is grey, 1 is twice as colourful.
    [[nodiscard]] ColorMatrix saturation(double amount) const;
    /// Turns the colour wheel: -1 and 1 are half a turn.
    [[nodiscard]] ColorMatrix hue(double amount) const;
    /// This recolouring followed by `next`.
    [[nodiscard]] ColorMatrix then(const ColorMatrix& next) const;

    bool operator==(const ColorMatrix&) const = default;
};

}  // namespace brannoc
