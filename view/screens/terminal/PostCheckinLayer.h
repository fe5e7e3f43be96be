#pragma once
// One question after a check-in with a confirm and a cancel answer. The
// callback gets 1 (confirm), 2 (cancel) or 0 (back key) once, after the
// fade-out.
//
//   openLayer<PostCheckinLayer>(app, {"Вопрос?", "Да", "Нет"}, [](int status) { ... });
#include <functional>
#include <string>
#include <vector>

#include "view/ui/layer/ModalLayer.h"

namespace app {

class Button;
class Text;

class PostCheckinLayer : public ModalLayer {
 public:
  // texts: question, confirm label, cancel label (missing ones are empty).
  PostCheckinLayer(App& app, const std::vector<std::string>& texts, std::function<void(int status)> callback);

  int status = 0;

  // Fades out, then calls back with the status.
  void remove();

  eng::Rect& bg() const { return *bg_; }
  Text& questionTxt() const { return *question_; }
  eng::Group& footer() const { return *footer_; }

 protected:
  void onBackKey() override { remove(); }

 private:
  void answer(int n);
  std::function<void(int)> callback_;
  eng::Rect* bg_;
  Text* question_;
  eng::Group* footer_;
};

}  // namespace app
