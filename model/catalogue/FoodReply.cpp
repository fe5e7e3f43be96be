/*
 * Reads a service reply leniently: a missing member, or a `type` that is no text, leaves the
 * default instead of rejecting the reply.
 */
#include "model/catalogue/FoodReply.h"

#include "model/catalogue/BoundedJson.h"

namespace app {

namespace {

// Later elements are not tried when the first is no text.
std::optional<std::string> firstText(const Value& list) {
  if (!list.is_array() || list.empty() || !list[0].is_string()) return std::nullopt;
  return list[0].get<std::string>();
}

}  // namespace

std::optional<FoodReply> parseFoodReply(const std::string& text) {
  auto v = parseBoundedJson(text);
  if (!v || !v->is_object()) return std::nullopt;
  FoodReply r;
  if (auto t = v->find("type"); t != v->end() && t->is_string()) r.type = t->get<std::string>();
  if (auto d = v->find("data"); d != v->end()) r.data = *d;
  if (auto e = v->find("errors"); e != v->end()) {
    // A list of texts, or a record of lists by field (a refused login).
    if (e->is_array()) r.error = firstText(*e);
    if (e->is_object()) {
      if (auto p = e->find("password"); p != e->end()) r.passwordError = firstText(*p);
      // Given {"email": [], "password": ["Bad"]}, the empty list yields nothing and the loop goes
      // on, so both `error` and `passwordError` become "Bad".
      for (auto it = e->begin(); it != e->end() && !r.error; ++it) r.error = firstText(*it);
    }
  }
  return r;
}

}  // namespace app
