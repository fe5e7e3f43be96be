#pragma once
// Libraries that nothing needs before the first screen (the code scanner's
// decoder, the mixer, the keyring, HTTP) are opened at their first use rather
// than by the loader at start: each one brings a tree of further libraries
// whose loading and relocation would otherwise lengthen every start.
//
// A feature lists the functions it calls and reaches them through a table:
//
//   #define ZBAR_FUNCTIONS(X) X(zbar_image_create) X(zbar_image_destroy)
//   ENG_LIBRARY_TABLE(ZbarApi, ZBAR_FUNCTIONS)
//   LazyLibrary<ZbarApi> zbarLib(LIVENTA_SONAME_ZBAR);
//   if (const ZbarApi* z = zbarLib.get()) z->zbar_image_create(); else ... zbarLib.error() ...
//
// The function types come from the library's own header, so a call through the
// table is checked as a direct call would be.
#include <mutex>
#include <string>

namespace eng {

class SharedLibrary {
 public:
  explicit SharedLibrary(const char* soname) : soname_(soname) {}
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Opens the library; false (with error()) when the loader cannot.
  bool open();
  // A function of the open library; nullptr (with error()) when it has none of that name.
  void* symbol(const char* name);
  const std::string& error() const { return error_; }
  const char* soname() const { return soname_; }

 private:
  const char* soname_;
  void* handle_ = nullptr;  // never closed: its threads or handlers may run until the process ends
  std::string error_;
};

// The table of a library's functions, opened once on the first get() (from any thread).
template <class Table>
class LazyLibrary {
 public:
  explicit LazyLibrary(const char* soname) : lib_(soname) {}
  // Every listed function, or nullptr when the library or one of them is missing.
  const Table* get() {
    std::call_once(once_, [this] { ok_ = lib_.open() && table_.bind(lib_); });
    return ok_ ? &table_ : nullptr;
  }
  // Why get() answered nullptr, naming the library.
  std::string error() const { return lib_.soname() + std::string(": ") + lib_.error(); }

 private:
  SharedLibrary lib_;
  Table table_;
  std::once_flag once_;
  bool ok_ = false;
};

}  // namespace eng

#define ENG_LIBRARY_FN_TYPE_(f) using f##_fn = decltype(&f);
#define ENG_LIBRARY_FN_FIELD_(f) f##_fn f = nullptr;
#define ENG_LIBRARY_FN_BIND_(f)                             \
  f = reinterpret_cast<f##_fn>(lib.symbol(#f));             \
  if (!f) return false;

// Declares the struct NAME with one function pointer per entry of LIST (an
// X-macro of function names declared by the library's header).
#define ENG_LIBRARY_TABLE(NAME, LIST)         \
  LIST(ENG_LIBRARY_FN_TYPE_)                  \
  struct NAME {                               \
    LIST(ENG_LIBRARY_FN_FIELD_)               \
    bool bind(::eng::SharedLibrary& lib) {    \
      LIST(ENG_LIBRARY_FN_BIND_)              \
      return true;                            \
    }                                         \
  };
