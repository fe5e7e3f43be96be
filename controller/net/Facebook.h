#pragma once
// The social-network client. Each operation logs the user in (asking for the
// right to publish) and runs its action once the login is reported; an action
// runs once only, never again on a later login event. Every outcome is a
// console line "MSG: ...". Without an application id nothing is sent.
#include <ctime>
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Trace.h"
#include "engine/plugins/Social.h"
#include "main/Dates.h"
#include "main/Value.h"
#include "controller/net/ShareTexts.h"

namespace app {

class Facebook : public eng::Tracked {
 public:
  enum class Action { None, LogOut, ShowDialog, PostMsg, PostPhoto, GetInfo };
  using Now = std::function<std::time_t()>;

  Facebook(eng::Social& plugin, eng::Trace& trace, std::string appId, ShareTexts texts = {},
           Now now = [] { return wallNow(); });

  // Logs in without permissions; without an id the client stays idle.
  void init();
  void postPhoto(const Value& share);  // posts a ShareData record to "me/feed"
  void getInfo();                      // asks for "me" and reports the user's name
  void postMsg();                      // posts the greeting with the date and time
  // Opens the feed dialog; empty arguments take "Заголовок", "Описание" and the sharing address.
  void showDialog(const std::string& name = "", const std::string& description = "", const std::string& link = "");
  void logOut();
  void message(const std::string& text);  // console "MSG: <text>"

  Action pending() const { return pending_; }
  bool available() const { return !appId_.empty(); }
  // The text postMsg sends at `t`.
  std::string greetingAt(std::time_t t) const;

  // Plug-in events (the login listener).
  void onEvent(const eng::SocialEvent& e);

 private:
  void loginFor(Action a);
  void perform(Action a);

  eng::Social& plugin_;
  eng::Trace& trace_;
  std::string appId_;
  ShareTexts texts_;
  Now now_;
  Action pending_ = Action::None;
  Action requested_ = Action::None;  // what the request in flight was for
  Value data_;                       // the share record or the dialog's fields
};

}  // namespace app
