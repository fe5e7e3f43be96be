#pragma once
// The clipboard: the desktop's through SDL in the window, an in-memory one in
// headless runs. Both report what they were handed to the trace (`clipboard`).
#include <string>

#include "engine/core/Trace.h"

namespace eng {

class Clipboard {
 public:
  explicit Clipboard(Trace& trace) : trace_(trace) {}
  virtual ~Clipboard() = default;
  void setText(const std::string& text);
  virtual std::string text() const = 0;

 protected:
  virtual void store(const std::string& text) = 0;

 private:
  Trace& trace_;
};

class MemoryClipboard : public Clipboard {
 public:
  using Clipboard::Clipboard;
  std::string text() const override { return text_; }

 private:
  void store(const std::string& text) override { text_ = text; }
  std::string text_;
};

// Needs SDL's video subsystem, which the window host starts.
class SdlClipboard : public Clipboard {
 public:
  using Clipboard::Clipboard;
  std::string text() const override;

 private:
  void store(const std::string& text) override;
};

}  // namespace eng
