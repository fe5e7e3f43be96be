#pragma once
// What both catalogue cards do with an entry's pictures: read the first
// one, replace it, and take a new photo for it through the camera layer,
// shown at once and uploaded by the run's `connector`.
#include <functional>
#include <string>

#include "main/Value.h"

namespace app {

class App;
class Pic;

// A member of the entry as text; "" when absent or null.
std::string entryText(const Value& entry, const char* key);
// The entry's first picture, the blank picture when it has none.
std::string catalogueIcon(const Value& entry);
// The entry's first picture becomes `name` (a list of one when it had none).
void setFirstIcon(Value& entry, const std::string& name);
// Opens the camera layer under a new picture id; a photo shows in `pic` at
// once and goes to the server, and `named` gets the picture's new name once
// the server stored it. A cancel, or a failed upload, changes nothing.
void replacePicture(App& app, Pic* pic, std::function<void(const std::string& name)> named);

}  // namespace app
