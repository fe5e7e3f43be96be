/*
 * Runs each social operation in two steps: a login first, then the action once a "session" event
 * with phase "login" arrives. One slot, pending_, carries the action across the login; perform
 * takes it to the plug-in, and requested_ then remembers it until a "request" event brings the
 * reply. data_ carries the payload of a photo post or a dialog over the same gap. Replies come
 * back through onEvent, which turns them into console lines.
 */
#include "controller/net/Facebook.h"

#include <cstdio>

#include "controller/log/Log.h"
#include "main/Dates.h"

namespace app {

Facebook::Facebook(eng::Social& plugin, eng::Trace& trace, std::string appId, ShareTexts texts, Now now)
    : plugin_(plugin), trace_(trace), appId_(std::move(appId)), texts_(std::move(texts)), now_(std::move(now)) {}

void Facebook::init() {
  if (!available()) {
    trace_.console("@ Facebook.init: no application id is configured; nothing is sent");
    return;
  }
  // Leaves pending_ alone, so with no operation waiting the login event reaches perform with
  // Action::None and starts nothing.
  plugin_.login(appId_, [this](const eng::SocialEvent& e) { onEvent(e); }, {}, lifeToken());
}

void Facebook::loginFor(Action a) {
  if (!available()) {
    trace_.console("@ Facebook: no application id is configured; nothing is sent");
    return;
  }
  // There is one slot, not a queue: an operation asked for before the login is reported replaces
  // the one waiting. The slot is filled before the login call, so even an event delivered during
  // that call would find the action.
  pending_ = a;
  plugin_.login(appId_, [this](const eng::SocialEvent& e) { onEvent(e); }, {"publish_actions"}, lifeToken());
}

void Facebook::postPhoto(const Value& share) {
  data_ = share;
  loginFor(Action::PostPhoto);
}

void Facebook::getInfo() { loginFor(Action::GetInfo); }

void Facebook::postMsg() { loginFor(Action::PostMsg); }

void Facebook::showDialog(const std::string& name, const std::string& description, const std::string& link) {
  data_ = Value{{"name", name.empty() ? "Заголовок" : name},
                {"description", description.empty() ? "Описание" : description},
                {"link", link.empty() ? texts_.dialogLink : link}};
  loginFor(Action::ShowDialog);
}

void Facebook::logOut() {
  if (!available()) return;
  pending_ = Action::None;  // logging out is done at once, nothing waits for a login
  plugin_.logout();
}

void Facebook::message(const std::string& text) { trace_.console("MSG: " + text); }

std::string Facebook::greetingAt(std::time_t t) const {
  static const char* months[] = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                                 "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
  LocalTime lt = localTime(t);
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02d:%02d.%02d", lt.hour, lt.minute, lt.second);
  // Months count from 1 while the array counts from 0, hence the subtraction. For 5 March at
  // 09:04:07 the text is the greeting, the weekday, then "март 5, 09:04.07", with a dot before the
  // seconds.
  return texts_.greeting + " " + get_day_of_week(lt.day, lt.month, lt.year) + " " + months[lt.month - 1] + " " +
         std::to_string(lt.day) + ", " + clock;
}

void Facebook::perform(Action a) {
  requested_ = a;
  switch (a) {
    case Action::ShowDialog:
      // Going through text turns the app's Value into the nlohmann::json handed to the plug-in.
      plugin_.showDialog("feed", nlohmann::json::parse(dumpJson(data_)));
      data_ = nullptr;
      break;
    case Action::GetInfo: plugin_.request("me"); break;
    case Action::PostPhoto: plugin_.request("me/feed", "POST", nlohmann::json::parse(dumpJson(data_))); break;
    case Action::PostMsg: plugin_.request("me/feed", "POST", {{"message", greetingAt(now_())}}); break;
    case Action::LogOut: plugin_.logout(); break;
    case Action::None: break;
  }
}

void Facebook::onEvent(const eng::SocialEvent& e) {
  if (e.type == "session") {
    message(e.phase);
    // Other phases are only logged and leave pending_ set, so a login that follows them still runs
    // the action.
    if (e.phase != "login") return;
    // Taken, not kept: a later login (a new operation, a token refresh) must
    // not post the same thing again.
    perform(std::exchange(pending_, Action::None));
    return;
  }
  if (e.type == "dialog") {
    message(e.response);
    return;
  }
  if (e.type != "request") return;
  // Cleared before the error check, so a failed request leaves no action behind for the next
  // reply. A reply with no recorded action ends in the default case.
  const Action was = std::exchange(requested_, Action::None);
  if (e.isError) {
    message("Post failed");
    return;
  }
  auto reply = parseJson(e.response);
  switch (was) {
    case Action::GetInfo: {
      // A reply that does not parse, is not an object or has no "name" gives an empty name, and
      // the console line is then just "MSG: ".
      std::string name = reply && reply->is_object() && reply->contains("name") ? toText((*reply)["name"]) : "";
      message(name);
      break;
    }
    case Action::PostPhoto:
      trace_.console("photo: " + (reply ? dumpJson(*reply) : e.response));
      message("Photo Posted");
      break;
    case Action::PostMsg: message("Message Posted"); break;
    default: message("Unknown command"); break;
  }
}

}  // namespace app
