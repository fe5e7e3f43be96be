/*
 * Turns script words into actions on the native interface. Each handler checks its arguments,
 * fetches the NativeUi through a weak reference, finds the target field if it takes one, and then
 * acts through the keyboard or the alerts. Failures come back as Error texts. fieldTextFor() finds
 * its field by the same rules as the commands.
 */
#include "engine/native/NativeCommands.h"

#include <charconv>

#include "engine/native/NativeUi.h"

namespace eng {
namespace {
// A field inside the object the path names (a component may wrap its field).
NativeField* fieldIn(DisplayObject* o) {
  if (auto* f = dynamic_cast<NativeField*>(o)) return f;
  // Children are searched depth first and in order, so the first field found wins. A null object
  // fails both casts and gives null.
  if (auto* g = dynamic_cast<Group*>(o))
    for (int i = 0; i < g->numChildren(); ++i)
      if (auto* f = fieldIn(g->childAt(i))) return f;
  return nullptr;
}
}  // namespace

Result<NativeField*> findFieldTarget(NativeUi& ui, const Word& target, const TargetLookup& lookup) {
  if (target.isPath()) {
    std::string path = target.substr(1);
    // A field's own name goes before the host's lookup: "@login" first looks for a field named
    // "login", then for an object at that path.
    if (auto* f = ui.keyboard().findByName(path)) return f;
    if (lookup)
      if (auto* f = fieldIn(lookup(path))) return f;
    return Error{"no field at " + target};
  }
  if (auto* f = ui.keyboard().findByPlaceholder(target)) return f;
  return Error{"no field with the placeholder \"" + target + "\""};
}

std::optional<std::string> fieldTextFor(NativeUi& ui, const Word& target, const TargetLookup& lookup) {
  auto f = findFieldTarget(ui, target, lookup);
  // Nothing means no such field, while an empty string means an empty field. shownText() alone
  // would answer the placeholder for an empty one.
  if (!f) return std::nullopt;
  // A script may check that a password was typed, never what it was.
  return f.value()->text().empty() ? std::string() : f.value()->shownText();
}

void registerNativeCommands(NativeUi& ui, const CommandRegistrar& add, TargetLookup lookup) {
  // The registered handlers may outlive the NativeUi, so they hold it weakly and ask again on each
  // call.
  Weak<NativeUi> w(&ui);
  auto need = [w]() -> Result<NativeUi*> {
    if (auto* u = w.get()) return u;
    return Error{"the native interface is gone"};
  };

  add("type", [need, lookup](const Words& a) -> Result<void> {
    if (a.size() != 2) return Error{"usage: type TARGET \"TEXT\""};
    auto u = need();
    if (!u) return Error{u.error()};
    auto f = findFieldTarget(*u.value(), a[0], lookup);
    if (!f) return Error{f.error()};
    NativeField* field = f.value();
    if (!field->effectivelyVisible()) return Error{"the field " + a[0] + " is hidden"};
    if (!field->isEditable) return Error{"the field " + a[0] + " is not editable"};
    Keyboard& kb = u.value()->keyboard();
    kb.setFocus(field);
    // typeText() isn't told the field and types into the focused one, so without this check the
    // text could land elsewhere.
    if (kb.focused() != field) return Error{"the field " + a[0] + " did not take the focus"};
    // Characters the input type refuses are dropped, as the device does.
    return kb.typeText(a[1]);
  });

  add("submit", [need](const Words& a) -> Result<void> {
    if (!a.empty()) return Error{"usage: submit"};
    auto u = need();
    if (!u) return Error{u.error()};
    return u.value()->keyboard().submit();
  });

  add("clear", [need, lookup](const Words& a) -> Result<void> {
    if (a.size() != 1) return Error{"usage: clear TARGET"};
    auto u = need();
    if (!u) return Error{u.error()};
    auto f = findFieldTarget(*u.value(), a[0], lookup);
    if (!f) return Error{f.error()};
    u.value()->keyboard().clear(*f.value());
    return okResult();
  });

  add("alert", [need](const Words& a) -> Result<void> {
    if (a.size() != 1) return Error{"usage: alert N"};
    int n = 0;
    auto [p, ec] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), n);
    // from_chars stops at the first character it can't use, so the end is checked too: "2x" reads
    // 2 but is refused. Empty and overflowing numbers fail through ec.
    if (ec != std::errc() || p != a[0].data() + a[0].size()) return Error{"alert: not a number: " + a[0]};
    auto u = need();
    if (!u) return Error{u.error()};
    return u.value()->alerts().press(n);
  });
}

}  // namespace eng
