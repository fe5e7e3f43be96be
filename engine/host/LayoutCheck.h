#pragma once
// Checks a drawn screen for texts a user cannot read: two texts over each
// other, a text over a shape it is not inside, a text cut by the screen, by a
// clipping parent or by its own wrap width, and a text too faint against the
// pixels drawn under it. It reads only the public display tree and the last
// rendered frame, so it holds whatever the renderer does inside.
#include <string>
#include <vector>

namespace eng {

class Stage;
class Renderer;

struct LayoutFinding {
  std::string text;   // the text found at fault, as it reads
  std::string other;  // the text or shape it runs into, when there is one
  std::string what;   // the whole finding, one line
};

// The stage as `renderer` drew it last (render it first).
std::vector<LayoutFinding> checkLayout(const Stage& stage, const Renderer& renderer);

// Contrast ratio of two colours given as 0..1 sRGB channels (1 to 21).
double contrastRatio(double r1, double g1, double b1, double r2, double g2, double b2);

}  // namespace eng
