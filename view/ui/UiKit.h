#pragma once
// Small glue the components share: theme colours as engine paints, the run's
// layout metrics, and inserting a child under its short name.
#include <memory>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"
#include "main/DisplayHelpers.h"
#include "main/Layout.h"
#include "main/Paint.h"
#include "main/Theme.h"

namespace app {
class App;
}

namespace app::uikit {

using app::toEng;

// The theme colour of the id as a solid paint (the theme's fallback for an unknown id).
eng::Paint colorPaint(const App& app, const std::string& colorId);
// The theme gradient of the id as a two-stop paint.
eng::Paint gradientPaint(const App& app, const std::string& gradId);

// The layout metrics of the run's content area.
Layout layoutOf(const App& app);

// Inserts the child into the group under the name and answers it.
template <class T>
T& add(eng::Group& group, std::unique_ptr<T> child, const std::string& name) {
  return group.insert(std::move(child), name);
}

// The resource picture at path ("data/..."), or the blank picture with a
// console line when it cannot be decoded; null only when the blank is missing too.
std::unique_ptr<eng::Picture> pictureOrBlank(const App& app, const std::string& path);

// Makes the object take taps and touches and let none through to what lies below.
using app::makeFoo;

}  // namespace app::uikit
