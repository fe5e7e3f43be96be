/*
 * Keeps named values in one JSON file, each scrambled by the shared Crypto. Reads and writes both
 * start from a fresh load, whose result has three forms: nothing for no file, null for an
 * undecodable one, otherwise the object. A write puts the whole object back, so the members just
 * loaded survive it.
 */
#include "model/crypto/Config.h"

#include <cmath>

namespace app {

namespace {

// A text that reads as a decimal number becomes that number (whole ones as integers).
Value asNumberWhenNumeric(const Value& v) {
  if (!v.is_string()) return v;
  auto n = parseNumber(v.get<std::string>());
  if (!n || !std::isfinite(*n)) return v;
  // "12" becomes the integer 12 and "1.5" the double 1.5. The 9.0e15 bound keeps the integer exact
  // and the cast in range.
  if (std::trunc(*n) == *n && std::fabs(*n) < 9.0e15) return static_cast<long long>(*n);
  return *n;
}

}  // namespace

Config::Config(eng::Fs& fs, eng::Trace& trace, const Crypto& crypto) : fs_(fs), trace_(trace), crypto_(crypto) {}

bool Config::exists() const { return fs_.read(fs_.path(kFile, eng::Dir::Documents)).has_value(); }

std::optional<Value> Config::load(const char* op) const {
  auto text = fs_.read(fs_.path(kFile, eng::Dir::Documents));
  if (!text) return std::nullopt;
  auto obj = parseJson(*text);
  if (!obj || !obj->is_object()) {
    trace_.console(std::string("@ Config.") + op + ": " + kFile + " does not decode");
    return Value(nullptr);  // there, but unreadable
  }
  return obj;
}

bool Config::write(const Value& obj) {
  auto r = fs_.writeAtomic(fs_.path(kFile, eng::Dir::Documents), dumpJson(obj));
  if (!r) trace_.console("@ Config.write: " + r.error());
  return static_cast<bool>(r);
}

Value Config::get(const std::string& name, const Value& def) {
  auto obj = load("get");
  if (!obj) {
    // With no file yet, one is created holding this single name; a failed write still answers the
    // default.
    write(Value{{name, crypto_.crypt(def)}});
    return def;
  }
  if (obj->is_null()) return def;  // a damaged file is left for set() to replace
  auto it = obj->find(name);
  if (it == obj->end()) {
    set(name, def);
    // Converted like a stored value, so a default of "5" gives 5 now and on the next call.
    return asNumberWhenNumeric(def);
  }
  if (!it->is_string()) return def;
  auto text = crypto_.openText(it->get<std::string>());
  if (!text) return def;
  return asNumberWhenNumeric(*text);
}

bool Config::set(const std::string& name, const Value& value) {
  auto obj = load("set");
  // A missing or damaged file starts over as an empty object; whatever a damaged one held is
  // replaced.
  if (!obj || !obj->is_object()) obj = Value::object();
  (*obj)[name] = crypto_.crypt(value);
  return write(*obj);
}

std::optional<std::string> Config::scrambled(const std::string& name) const {
  auto obj = load("scrambled");
  if (!obj || !obj->is_object()) return std::nullopt;
  auto it = obj->find(name);
  if (it == obj->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace app
