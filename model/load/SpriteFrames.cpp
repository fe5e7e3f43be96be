/*
 * Parses a line-based list of named rectangles into a map, stopping at the first bad line with an
 * error instead of a partial result.
 */
#include "model/load/SpriteFrames.h"

#include <sstream>

namespace app {

eng::Result<SpriteFrames> parseSpriteFrames(const std::string& text) {
  if (text.size() > kMaxFramesText) return eng::Error{"frame description too long"};
  SpriteFrames frames;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so errors give the line's place in the
    // text.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#')
      continue;
    std::istringstream ls(line);
    std::string name, rest;
    long long v[4];
    // The extra read catches a sixth field: "a 0 0 16 16 x" is refused like a line with too few.
    if (!(ls >> name >> v[0] >> v[1] >> v[2] >> v[3]) || (ls >> rest))
      return eng::Error{"line " + std::to_string(number) + ": want NAME X Y W H"};
    // Checked as long long, before the values are narrowed to int.
    for (long long n : v)
      if (n < 0 || n > kMaxFrameCoord) return eng::Error{"line " + std::to_string(number) + ": out of range"};
    if (v[2] == 0 || v[3] == 0) return eng::Error{"line " + std::to_string(number) + ": empty frame"};
    // A repeated name replaces its earlier frame and adds none, so it is accepted even at the
    // limit.
    if (frames.size() >= kMaxFrames && !frames.count(name)) return eng::Error{"too many frames"};
    frames[name] = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                    static_cast<int>(v[3])};
  }
  return frames;
}

}  // namespace app
