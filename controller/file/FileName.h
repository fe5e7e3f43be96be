#pragma once
// Checks on the file names that storage calls are given.
#include <string>

#include "main/Env.h"

namespace app {

// False, with the console line "@ <op>: fileName is missing", for an empty
// name; false with "@ <op>: bad file name" for a name with a ".." part.
bool checkName(const Env& env, const std::string& name, const std::string& op);
// A name made from outside input (an address, a server reply): its last path
// part without query, only letters, digits, "." "-" "_", never "." or "..";
// "download" when nothing is left.
std::string safeBaseName(const std::string& input);

}  // namespace app
