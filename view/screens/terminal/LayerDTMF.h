#pragma once
// The telephone fallback: without a network the visit is passed by a call to
// the support number that carries it as tone digits (HotLine::checkinCall).
// The call picture places the call (again on each tap) and shows the pair
// "<" / "Оформить"; "Оформить" reports the status 1 once, after the fade-out.
//
//   openLayer<LayerDTMF>(app, type, code, terminalId, tariffId, app.terminal->userToken, [](int status) { ... });
#include <functional>
#include <string>

#include "view/ui/layer/ModalLayer.h"

namespace app {

class Pic;
class Text;

class LayerDTMF : public ModalLayer {
 public:
  // type: the card code's type ("nfc", "qr", "bar"); the code as read.
  LayerDTMF(App& app, std::string type, std::string code, std::string terminalId, std::string tariffId,
            std::string token, std::function<void(int status)> onDone);

  int status = 0;  // 1 once "Оформить" was tapped

  // Places the check-in call (the call picture); answers whether it was placed.
  bool call();
  // Closes; with report, on-done gets the status after the fade-out.
  void remove(bool report);

  eng::Rect& bg() const { return *bg_; }
  Text& nfcTxt() const { return *txt_; }
  Pic& callButton() const { return *pic_; }
  eng::Group& footer() const { return *footer_; }
  eng::Group& footer1() const { return *footer1_; }

 private:
  std::string type_, code_, terminalId_, tariffId_, token_;
  std::function<void(int)> onDone_;
  eng::Rect* bg_;
  Text* txt_;
  Pic* pic_;
  eng::Group* footer_;
  eng::Group* footer1_;
};

}  // namespace app
