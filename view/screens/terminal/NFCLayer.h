#pragma once
// The card-reading layer: waits for an NFC tag (not on iOS) and offers the
// camera for the card's printed QR code or Code 128 barcode. It reports the
// read once, after its fade-out, as (code, type) with type "nfc", "qr" or
// "bar"; "<" closes it without a report.
//
//   openLayer<NFCLayer>(app, [](const std::string& code, const std::string& type) { ... });
#include <functional>
#include <string>

#include "view/ui/layer/ModalLayer.h"

namespace app {

class Button;
class Pic;
class Text;

class NFCLayer : public ModalLayer {
 public:
  using OnRead = std::function<void(const std::string& code, const std::string& type)>;
  NFCLayer(App& app, OnRead onRead);

  // The code read so far ("" until a read) and its type ("nfc" unless the camera read it).
  const std::string& code() const { return code_; }
  const std::string& type() const { return type_; }

  // Closes without a report (the "<" button).
  void remove();

  eng::Rect& bg() const { return *bg_; }
  Text& nfcTxt() const { return *txt_; }
  Pic& nfcButton() const { return *pic_; }
  eng::Group& footer() const { return *footer_; }

 private:
  void onTag(const std::string& code);
  void scan(const std::string& type);
  // Ends the layer: the reader stops, the fade runs, then onRead when read.
  void finish(bool read);

  OnRead onRead_;
  std::string code_;
  std::string type_ = "nfc";
  bool watching_ = false;
  bool scanning_ = false;
  eng::Rect* bg_;
  Text* txt_;
  Pic* pic_;
  eng::Group* footer_;
};

}  // namespace app
