#pragma once
// The camera code scanner: shown with a top-bar text and an optional
// symbology filter, it reports once (a code, or an error for a cancel).
// Pictures are decoded with zbar, opened at the first read. Desktop form: the V4L2 camera through
// zbar's video processor when /dev/video0 exists, else a picture-file chooser
// (zenity). The harness answers in both forms: `scan qr "TEXT"`,
// `scan bar "TEXT"`, `scan-image FILE`, `scan-cancel`. Trace: `scan` with
// phase "start", "read" (and the code), "error", "stop".
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"

namespace eng {

class Trace;

struct ScanOptions {
  std::string topBarText;
  bool code128Only = false;  // the only filter the application asks for
};

struct ScanResult {
  bool isError = false;
  std::string text;
  std::string kind;  // "qr" or "bar" (any one-dimensional code)
  std::string errorMessage;
};

struct DecodedCode {
  std::string kind;       // "qr" or "bar"
  std::string symbology;  // zbar's name: "QR-Code", "CODE-128", ...
  std::string text;
};

// Decodes every code in an 8-bit grey picture; with code128Only only Code 128.
// An error when the decoder library cannot be loaded.
Result<std::vector<DecodedCode>> decodeGrey(int width, int height, const uint8_t* grey, bool code128Only);
// The same for a picture file (through the installed bitmap loader or SDL_image).
Result<std::vector<DecodedCode>> decodeImageFile(const std::filesystem::path& file, bool code128Only);

class CodeScanner : public Tracked {
 public:
  enum class Mode { Desktop, Scripted };
  CodeScanner(Trace& trace, Timers& timers, Mode mode);
  ~CodeScanner() override;

  // Shows the scanner; one already shown is cancelled first. The callback
  // runs once, on the event thread; dropped once the owner died.
  void show(ScanOptions opts, std::function<void(const ScanResult&)> cb, std::weak_ptr<void> owner = {});
  bool isShown() const { return static_cast<bool>(cb_); }
  const ScanOptions& options() const { return opts_; }

  // The camera saw a code of this kind ("qr" or "bar"); a QR code is ignored by a Code 128 filter.
  Result<void> answerCode(const std::string& kind, const std::string& text);
  // The camera saw this picture: the first code zbar finds (and the filter lets through) answers.
  Result<void> answerImage(const std::filesystem::path& file);
  Result<void> cancel();

  // Delivers what the camera or chooser found (also run on every frame).
  void poll();

 private:
  struct Source;
  void report(const ScanResult& r);
  void startDesktop();

  Trace& trace_;
  Mode mode_;
  ScanOptions opts_;
  std::function<void(const ScanResult&)> cb_;
  std::weak_ptr<void> owner_;
  bool ownerBound_ = false;
  std::shared_ptr<Source> source_;
  Handle frame_;
};

}  // namespace eng
