/*
 * Opens a library through dlopen and finds its functions, keeping the loader's text on failure.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace eng {

bool SharedLibrary::open() {
  if (handle_) return true;
  dlerror();
  // RTLD_NOW makes unresolved symbols fail here, not at a later call.
  handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* e = dlerror();
    error_ = e ? e : "cannot be opened";
    return false;
  }
  return true;
}

void* SharedLibrary::symbol(const char* name) {
  if (!handle_) return nullptr;
  // Clears any stale error, so dlerror() below describes this lookup.
  dlerror();
  void* p = dlsym(handle_, name);
  if (!p) {
    const char* e = dlerror();
    error_ = e ? e : std::string("no function ") + name;
  }
  return p;
}

}  // namespace eng
