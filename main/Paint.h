#pragma once
// Painting display objects with theme colours and gradients. Rectangles,
// circles and texts take any paint (a text as its text colour); pictures and
// lines take a plain colour (a picture as its tint). Groups take none: the
// helpers answer false and write "@ <helper>: ..." instead.
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Geometry.h"
#include "main/Theme.h"

namespace app {

class RunContext;

inline eng::Color toEng(const Color& c) { return {c[0], c[1], c[2], c[3]}; }
// The two stops and the direction of a gradient style.
eng::Paint gradientPaint(const GradientStyle& g);

// Sets the paint as the object's fill; false for an object that takes none.
bool setFill(eng::DisplayObject& obj, const eng::Paint& paint);

// Fills the object with the gradient of the id (two colours, their alphas and
// its direction); the flag is the callers' habitual true and changes nothing.
bool colorMe(const RunContext& app, eng::DisplayObject& obj, const std::string& gradientId, bool useGradient = true);
// Fills with the red, green and blue of the colour; its alpha is not applied.
bool colorMe1(const RunContext& app, eng::DisplayObject& obj, const std::string& colorId);
// Fills with the red, green and blue of the list (opaque).
bool colorFill(eng::DisplayObject& obj, const Color& color);
// Paints with the gradient: a text's text colour, any other object's fill.
bool gradient(const RunContext& app, eng::DisplayObject& obj, const std::string& gradientId);

}  // namespace app
