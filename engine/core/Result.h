/*
 * Holds either a value or an error text, and callers test ok() before they read one side. The
 * general template keeps the two in a variant; the void form stores just an optional text, whose
 * absence means success.
 */
#pragma once
// Errors as values: an operation answers its value or the error text.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace eng {

struct Error {
  std::string text;
};

template <class T>
class Result {
 public:
  Result(T v) : v_(std::move(v)) {}        // NOLINT
  Result(Error e) : v_(std::move(e)) {}    // NOLINT
  // Tests the position, so success is alternative 0 whatever T is.
  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  // Throws std::bad_variant_access when the result holds an error.
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  T* operator->() { return &value(); }
  const std::string& error() const { return std::get<1>(v_).text; }

 private:
  std::variant<T, Error> v_;
};

template <>
class Result<void> {
 public:
  Result() = default;
  Result(Error e) : err_(std::move(e.text)) {}  // NOLINT
  bool ok() const { return !err_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return *err_; }

 private:
  std::optional<std::string> err_;
};

inline Result<void> okResult() { return {}; }

}  // namespace eng
