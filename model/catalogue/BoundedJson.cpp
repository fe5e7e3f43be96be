/*
 * Decodes JSON text only after its length and then its bracket depth have passed their bounds.
 */
#include "model/catalogue/BoundedJson.h"

#include "engine/data/Json.h"

namespace app {

std::optional<Value> parseBoundedJson(const std::string& text, size_t maxBytes, int maxDepth) {
  if (text.size() > maxBytes || !eng::jsonDepthWithin(text, maxDepth)) return std::nullopt;
  return parseJson(text);
}

}  // namespace app
