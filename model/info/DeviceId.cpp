/*
 * Turns a device id of any length, even empty, into 32 characters, enough for prefix() and
 * suffix() to cut.
 */
#include "model/info/DeviceId.h"

#include <algorithm>

#include "engine/data/Crypto.h"

namespace app {

DeviceId::DeviceId(const System& sys) : text_(eng::md5Hex(sys.deviceID)) { std::reverse(text_.begin(), text_.end()); }

}  // namespace app
