#pragma once
// The look of the product, shared by the pictures and mirrored by the theme.
namespace assets {

struct Rgb {
  double r, g, b;
};

constexpr Rgb hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

constexpr Rgb kBrand = hex(0x5B2A86);      // deep violet
constexpr Rgb kBrandDark = hex(0x3E1B5E);
constexpr Rgb kBrandLight = hex(0x8E5CC2);
constexpr Rgb kSuccess = hex(0x2E9E5B);
constexpr Rgb kFailure = hex(0xD64545);
constexpr Rgb kText = hex(0x33363D);
constexpr Rgb kMist = hex(0xF2EEF6);       // pale ground for placeholders
constexpr Rgb kWhite = hex(0xFFFFFF);

}  // namespace assets
