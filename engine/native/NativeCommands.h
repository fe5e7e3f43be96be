#pragma once
// Harness commands of the native interface, registered through the host's
// registrar (so this folder does not depend on the host):
//   type TARGET "TEXT" · submit · clear TARGET · alert N
// TARGET is a field's placeholder, or "@path": a field's name, else whatever
// the host's lookup finds at that child-name path. `args` never include the
// command's own name.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/core/Words.h"

namespace eng {

class DisplayObject;
class NativeField;
class NativeUi;

using CommandFn = std::function<Result<void>(const Words& args)>;
using CommandRegistrar = std::function<void(std::string name, CommandFn fn)>;
// Resolves a child-name path ("a.b.c", "overlay.x", without the "@").
using TargetLookup = std::function<DisplayObject*(const std::string& path)>;

void registerNativeCommands(NativeUi& ui, const CommandRegistrar& add, TargetLookup lookup = {});

// The field a harness target names, or an error saying why none.
Result<NativeField*> findFieldTarget(NativeUi& ui, const Word& target, const TargetLookup& lookup);
// For `expect field TARGET "T"`: the field's text (dots for secure entry), or nothing.
std::optional<std::string> fieldTextFor(NativeUi& ui, const Word& target, const TargetLookup& lookup);

}  // namespace eng
