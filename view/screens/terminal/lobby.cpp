#include "view/screens/terminal/lobby.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "run/Navigation.h"
#include "run/Request.h"
#include "run/SavedLogin.h"
#include "run/Startup.h"
#include "view/screens/terminal/Footer.h"
#include "model/terminal/Protocol.h"
#include "view/screens/terminal/ScreenKit.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/text/Text.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/TextField.h"
#include "controller/phone/HotLine.h"

namespace app::screens {

namespace {

// The service's cause of a refused login, as the user reads it.
std::string refusalCause(const std::string& message) {
  // The messages are compared whole and case-sensitively, so an unknown or empty one falls through
  // to the general text at the end.
  if (message == "User not found") return "Неверный логин";
  if (message == "Invalid password") return "Неверный пароль";
  if (message == "Method not allowed" || message == "Token missed") return "Неверный метод";
  return "Ошибка входа";
}

}  // namespace

std::unique_ptr<eng::Scene> makeLobby(App& app) { return std::make_unique<Lobby>(app); }

void Lobby::create(eng::Group& view, const nlohmann::json&) {
  auto L = uikit::layoutOf(app_);
  double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();

  auto& header = uikit::add(view, std::make_unique<TextBar>(app_, W, 300, "Ливента", "mainHeaderWhiteLobby",
                                                            "mainHeaderBgColorStats"),
                            "header");
  App* a = &app_;
  header.onTap = [a](const eng::TapEvent&) {
    a->rt.native.keyboard().setFocus(nullptr);
    return true;
  };

  // The saved login fills the fields; its password comes from the credential store.
  std::string login, password;
  if (auto saved = SavedLogin::load(app_)) {
    login = saved->login;
    password = saved->password;
  }

  auto& textG = uikit::add(view, std::make_unique<eng::Group>(), "textG");
  textG.x = (W - cw) / 2;
  textG.y = header.height() + 30;
  FieldOptions lo;
  lo.name = "loginField";
  lo.owner = this;
  auto& loginField = TextField(app_, login, cw, 100, 60, "Логин", lo);
  FieldOptions po;
  po.name = "passwField";
  po.secure = true;
  po.owner = this;
  auto& passwField = TextField(app_, password, cw, 100, 60, "Пароль", po);
  loginField.x = textG.x;
  loginField.y = textG.y;
  passwField.x = textG.x;
  passwField.y = loginField.y + loginField.height() + 10;
  loginField_ = &loginField;
  passwField_ = &passwField;
  auto& okBtn =
      uikit::add(textG,
                 std::make_unique<Button>(app_, "Войти", cw, 150, "buttonCountClose",
                                          eng::live(this, [](Lobby& s, const Value&) { s.okBtn_action(); })),
                 "okBtn");
  okBtn.x = 0;
  okBtn.y = passwField.y + passwField.height() + 10 + 30 - textG.y;

  auto& bottomBar = uikit::add(view, std::make_unique<eng::Group>(), "bottomBar");
  auto& bCall = uikit::add(bottomBar,
                           std::make_unique<ButtonPic>(app_, "call", W, buttomBottomH,
                                                       [a](const Value&) { HotLine(*a, a->settings.workPhone).justCall(); }),
                           "bCall");
  bCall.scale(0.8);
  bottomBar.y = H - buttomBottomH;

  auto& callTxt = uikit::add(view,
                             std::make_unique<Text>(app_, "Забыли логин?\nЗвонок в поддержку бесплатно!", cw,
                                                    "LobbyCommentText", HAlign::Center),
                             "callTxt");
  callTxt.x = (W - cw) / 2;
  callTxt.y = bottomBar.y - buttomBottomH / 2 - 1.3 * callTxt.height();

  auto& verTxt = uikit::add(view,
                            std::make_unique<Text>(app_, app_.rt.system.facts().appVersion, cw / 3,
                                                   "LobbyVersionText", HAlign::Right),
                            "verTxt");
  verTxt.x = W - L.getContentX() - cw / 3;
  verTxt.y = H - 1.5 * verTxt.height();

  buildFooter(app_, view, true);
}

void Lobby::okBtn_action() {
  App& app = app_;
  if (!isOnline(app)) {
    if (app.Inf) app.Inf->say("Включите интернет");
    return;
  }
  if (app.blockScreen) app.blockScreen->block();
  std::string login = loginField_ ? loginField_->text() : "";
  std::string password = passwField_ ? passwField_->text() : "";
  if (login.empty() || password.empty()) {
    if (app.blockScreen) app.blockScreen->unBlock();
    if (app.Inf) app.Inf->say("Введите логин и пароль", "critic");
    return;
  }
  App* a = &app;
  // The reply acts on the run, not on this scene: the veil and the saved login
  // must be settled even when the user has moved on meanwhile.
  doRequest(
      app, "auth", Value(loginBody(login, password)), "POST",
      [a, login, password](const std::string& text) {
        auto reply = judgeReply(text);
        std::string token = memberText(reply.body, "token");
        if (reply.success && !token.empty()) {
          if (!SavedLogin{login, password, token}.save(*a)) a->console("@ Lobby.auth: the login was not saved");
          a->terminal->userName = login;
          a->terminal->userToken = token;
          if (a->blockScreen) a->blockScreen->unBlock();
          gotoScreen(*a, "companies");
        } else if (refusedOutright(reply.body)) {
          if (a->blockScreen) a->blockScreen->unBlock();
          if (a->Inf) a->Inf->say(refusalCause(memberText(reply.body, "message")));
          doLogout(*a, "Неверный пароль");
        } else {
          // No JSON, no boolean `success`, or an acceptance without a token.
          a->console("@ Lobby.auth: unreadable reply");
          if (a->blockScreen) a->blockScreen->unBlock();
          if (a->Inf) a->Inf->say("Нет данных", "critic");
        }
      },
      [a] { liftVeilUnlessWaiting(*a); });
}

}  // namespace app::screens
