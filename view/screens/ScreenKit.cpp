/*
 * Turns service replies into verdicts, makes ids fit for request paths, and removes the request
 * veil when the app's blockScreen allows it.
 */
#include "view/screens/ScreenKit.h"

#include "main/App.h"

namespace app::screens {

Verdict judge(const std::string& replyText) {
  Verdict v;
  auto parsed = parseJson(replyText);
  if (!parsed || !parsed->is_object()) return v;
  auto it = parsed->find("success");
  if (it == parsed->end() || !it->is_boolean()) return v;
  v.kind = it->get<bool>() ? Verdict::Accepted : Verdict::Refused;
  auto m = parsed->find("message");
  if (m != parsed->end() && !m->is_null()) v.message = toText(*m);
  // The move comes last because it and m point into the parsed object; every earlier return leaves
  // reply an empty object.
  v.reply = std::move(*parsed);
  return v;
}

std::string idText(const Value& id) { return toText(id); }

std::string pathEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned bytes keep the table index within 0 to 15. "a/b" becomes "a%2Fb", so a slash in an id
  // cannot start a new path segment.
  for (unsigned char c : text) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '.' || c == '_' || c == '~';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

void liftVeilUnlessWaiting(App& app) {
  // Does nothing when there is no blockScreen or while its isOn() returns true.
  if (app.blockScreen && !app.blockScreen->isOn()) app.blockScreen->unBlock();
}

}  // namespace app::screens
