#pragma once
// The frame description that sits beside a sprite sheet ("rune.png" has
// "rune.frames"): one frame a line, its name and its rectangle in pixels,
//   sp_1 0 0 32 32
// Blank lines and lines starting with "#" are skipped.
#include <map>
#include <string>

#include "engine/core/Result.h"

namespace app {

struct FrameRect {
  int x = 0, y = 0, w = 0, h = 0;
};

using SpriteFrames = std::map<std::string, FrameRect>;

inline constexpr size_t kMaxFramesText = 256 * 1024;  // bytes
inline constexpr size_t kMaxFrames = 4096;
inline constexpr int kMaxFrameCoord = 16384;

// The frames of a description; a bad line answers why, with its number.
eng::Result<SpriteFrames> parseSpriteFrames(const std::string& text);

}  // namespace app
