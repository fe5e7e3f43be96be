#include "view/screens/terminal/companies.h"

#include "engine/host/Runtime.h"
#include "engine/native/Utf8.h"
#include "run/App.h"
#include "run/Navigation.h"
#include "run/Request.h"
#include "run/Startup.h"
#include "view/screens/terminal/Footer.h"
#include "model/terminal/Protocol.h"
#include "view/screens/terminal/ScreenKit.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/TwoOptionsBox.h"
#include "view/ui/panel/TextBar.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeCompanies(App& app) { return std::make_unique<Companies>(app); }

void Companies::create(eng::Group& view, const nlohmann::json&) {
  auto L = uikit::layoutOf(app_);
  double W = L.getScreenW(), H = L.getScreenH();

  auto& header = uikit::add(
      view, std::make_unique<TextBar>(app_, W, 200, app_.terminal->userName, "mainHeaderWhite", "mainHeaderBgColorStats"),
      "header");
  header_ = &header;

  auto& bBack = uikit::add(
      view,
      std::make_unique<ButtonPic>(app_, "logoutLite", W / 6, 200,
                                  eng::live(this, [](Companies& s, const Value&) { s.bBack_action(); })),
      "bBack");
  bBack.scale(0.8);
  bBack.alpha = 0.8;
  bBack.x = W - W / 6;

  auto& list = uikit::add(view, std::make_unique<ScrollBox>(app_, W, H - 200 - 150), "scrollBox");
  list.y = 200;
  list_ = &list;

  buildFooter(app_, view, false);

  // The list is asked for while firstRun holds, which nothing changes: every opening.
  if (app_.terminal->firstRun) request();
}

void Companies::request() {
  App* a = &app_;
  // The reply is the run's (its state, a logout, its notices); only the list is the screen's.
  doRequest(app_, "process/companies", Value(""), "GET",
            [a, fill = eng::live(this, &Companies::fill)](const std::string& text) {
              auto reply = judgeReply(text);
              if (reply.success) {
                a->terminal->companies = Company::list(reply.body);
                auto u = reply.body.find("user");
                a->terminal->user = (u != reply.body.end() && u->is_object()) ? *u : Value::object();
                fill();
              } else if (refusedOutright(reply.body) && reply.message == "Неверный токен") {
                doLogout(*a, "Зайдите, пожалуйста, заново");
              } else if (refusedOutright(reply.body) && reply.message == "Token missed") {
                if (a->Inf) a->Inf->say("Неверный токен", "critic");
              } else {
                if (a->Inf) a->Inf->say("Нет данных", "critic");
              }
            });
}

void Companies::fill() {
  auto L = uikit::layoutOf(app_);
  if (auto* h = header_.get()) {
    std::string email = eng::utf8::shown(memberText(app_.terminal->user, "email"));
    if (!email.empty()) h->setText(email);
  }
  auto* list = list_.get();
  if (!list) return;
  App* a = &app_;
  int i = 0;
  for (auto& company : app_.terminal->companies) {
    if (!company.is_object()) continue;
    std::string name = Company(company).name();
    auto btn = std::make_unique<Button>(
        app_, name, L.getContentW(), std::nullopt, "buttonListSmall",
        [a](const Value& c) {
          a->terminal->company = c;
          gotoScreen(*a, "points");
        },
        company);
    ++i;
    list->add(std::move(btn), "but" + std::to_string(i), true, i == 1 ? 20 : 5);
  }
  list->ok();
}

void Companies::bBack_action() {
  App* a = &app_;
  openLayer<TwoOptionsBox>(app_, std::vector<std::string>{"Выйти в начальный экран со вводом пароля?", "<", "Выйти"}, [a](int choice) {
    // Choice 2 is the "Выйти" label; any other answer leaves the user here.
    if (choice == 2) doLogout(*a);
  });
}

}  // namespace app::screens
