#pragma once
// JSON from outside (service replies, the downloaded catalogue) decoded only
// within a size and a nesting bound, so a hostile text cannot exhaust memory
// or the stack of the code that walks it.
#include <cstddef>
#include <optional>
#include <string>

#include "main/Value.h"

namespace app {

inline constexpr size_t kMaxReplyBytes = 1024 * 1024;          // service replies
inline constexpr size_t kMaxCatalogueBytes = 8 * 1024 * 1024;  // the catalogue file
inline constexpr int kMaxJsonDepth = 32;

// Nothing when the text is longer than maxBytes, nests deeper than maxDepth
// or is no JSON.
std::optional<Value> parseBoundedJson(const std::string& text, size_t maxBytes = kMaxReplyBytes,
                                      int maxDepth = kMaxJsonDepth);

}  // namespace app
