#pragma once
// The stolen-device panel: lists the account's users as the guest-card
// service reports them and opens the password web cabinet. When the service
// answers that this device is blocked, the panel closes with its callback
// and the terminal logs out.
//
//   openLayer<ThiefAlertLayer>(app, app.settings.workUrl, nullptr);
#include <functional>
#include <string>

#include "view/ui/layer/ModalLayer.h"

namespace app {

class ScrollBox;
class TextBar;

class ThiefAlertLayer : public ModalLayer {
 public:
  static constexpr const char* kStolenText = "Устройство в угоне. Местоположение зафиксировано, выезжаем.";

  // serviceAddress: the guest-card service's base address (workUrl).
  ThiefAlertLayer(App& app, std::string serviceAddress, std::function<void()> callback);

  // Fades out; then, unless instant, calls the callback, and is destroyed.
  void remove(bool instant);

  eng::Rect& bg() const { return *bg_; }
  TextBar& header() const { return *header_; }
  ScrollBox& scrollBox() const { return *list_; }
  eng::Group& footer() const { return *footer_; }

 private:
  void replied(const std::string& text);

  std::function<void()> callback_;
  eng::Rect* bg_;
  TextBar* header_;
  ScrollBox* list_;
  eng::Group* footer_;
};

}  // namespace app
