#pragma once
// The state of one run of the application: deployment settings, the
// login-state values of the terminal, the navigation history and the
// singletons, each under its documented name. Free helpers act on the
// current run (App::current()); a test makes a fresh App of its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "controller/file/LoadSave.h"
#include "main/Env.h"
#include "main/Files.h"
#include "main/Labels.h"
#include "main/Settings.h"
#include "main/Sound.h"
#include "main/Theme.h"
#include "main/Value.h"

namespace eng {
class Runtime;
class Reachability;
}

namespace app {

class History;
class DbRegistry;
class DeviceId;
class Crypto;
class Config;
class Log;
class Flurry;
class Thanks;
class Facebook;
class Ping;
class NFC;
class File;
class Results;
class Orders;
class Connector;
class JsonData;
class Mailer;
struct System;
struct Stone;
namespace booking {
class BookingOrders;
}

// The notice banner as the shell sees it (the component library makes it).
class NoticeBoard {
 public:
  virtual ~NoticeBoard() = default;
  // kind: "critic" failure look, "ok" success look, anything else neutral.
  virtual void say(const std::string& text, const std::string& kind = "") = 0;
};

// The blocking overlay as the shell sees it.
class Veils {
 public:
  virtual ~Veils() = default;
  virtual void block() = 0;
  virtual void unBlock() = 0;
  virtual void noConnectScreen(std::function<void()> onBack = nullptr) = 0;
  virtual void thankYouScreen(std::function<void()> onTap) = 0;
  virtual void thankYouScreenClear() = 0;
  virtual void welcomeScreen(std::function<void()> onBack) = 0;
  virtual bool isOn() const = 0;
  // Runs `cb` once when the waiting no-connection veil now up lifts because
  // the network is back; nothing when no veil waits.
  virtual void addOnBack(std::function<void()> cb) = 0;
};

// The busy layer as the shell sees it: at most one is kept; off removes it.
class Busy {
 public:
  virtual ~Busy() = default;
  virtual void setBusy(bool on) = 0;
};

struct HistoryEntry {
  std::string id;
  std::string effect;
  double timer = 0;
  double scrollPos = 0;
};

class App : public eng::Tracked {
 public:
  App(eng::Runtime& rt, Settings settings);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The run that free helpers act on (the latest App made, until it dies).
  static App* current();

  eng::Runtime& rt;
  Settings settings;
  Env env;  // the run's files and console, as the helpers take them

  // Theme registries and labels, filled by init.
  Theme theme;
  Labels LABELS;
  FontGrade grade;
  SoundState soundState;
  std::unique_ptr<Audio> audio;  // the theme's sounds play through it

  // Plays a theme sound ("ok", "fail", "check", "tap", "gong").
  bool playSound(const std::string& id);

  // Login state of the terminal.
  std::string userName, userPass, userToken;
  Value companies = Value::array();
  Value user = Value::object();
  Value company = Value::object();
  Value points = "";
  Value point = Value::object();
  Value tariffs = Value::array();
  Value option = Value::object();
  Value scanId = 0;
  bool firstRun = true;
  std::string userPlaceId, userPlace;

  // Navigation.
  Value curPage = Value::object();
  Value params;  // the scene variable "params": kept until the next call that gives any
  std::string effectType = "crossFade";
  double effectTime = 500;
  std::string locale = "ru";

  // Rune readings: the chosen layout (1: a single rune), the last drawn set,
  // the card shown last and the layouts loaded by the last draw.
  int curRuneLayout = 1;
  std::vector<Stone> STONES;
  std::string CUR_RUNE;
  std::unique_ptr<Stone> CUR_STONE;
  Value runeLayouts = Value::array();

  // Singletons made by the start-up; not owned here when made by upper layers.
  NoticeBoard* Inf = nullptr;
  Veils* blockScreen = nullptr;
  Busy* busy = nullptr;  // made by the component library; none in bare shell tests
  std::unique_ptr<app::History> History;
  std::unique_ptr<LoadSave> saver;
  std::unique_ptr<File> ITEMS;  // the goods list file "items.json"
  Value ITEMS_OBJ;              // its content as loaded at start-up
  std::unique_ptr<booking::BookingOrders> ORDERS;  // the bookings by day ("orders.json")
  std::unique_ptr<DbRegistry> dbs;  // one connection per database file for the run
  std::unique_ptr<app::System> Sys;
  std::unique_ptr<DeviceId> deviceKey;  // Cfg's scrambling key, made from Sys
  std::unique_ptr<Crypto> crypto;
  std::unique_ptr<Config> Cfg;
  std::unique_ptr<app::Log> Log;
  std::unique_ptr<eng::Reachability> reach;
  std::unique_ptr<Flurry> Stat;
  std::unique_ptr<Thanks> Thx;
  std::unique_ptr<Facebook> FB;
  std::unique_ptr<Ping> Pinger;
  // The run's downloader for loadUrl, set by the start-up (none before it).
  Download download;
  std::unique_ptr<Results> resultsDB;  // the trainer results store shared by the screens
  // The run's mail sender (runMailer, main/Request.h): a mail a screen sent
  // is the run's, so leaving the screen never cancels it.
  std::unique_ptr<Mailer> mailer;
  // Singletons of the upper layers (banner, overlay, NFC reader): owned here
  // so that they die with the run, before the engine.
  std::vector<std::shared_ptr<void>> keep;
  std::shared_ptr<NFC> nfc;  // the NFC reader (controller/phone/NFC.h); empty on iOS
  // The restaurant catalogue: the basket, the unit words, the upload client
  // (its role fixed by `admin` when made) and the data set of the catalogue
  // screen opened last (empty until one loads). Last, so they go first.
  std::unique_ptr<Orders> orders;
  std::vector<std::string> itemObjects;
  std::unique_ptr<Connector> connector;
  std::shared_ptr<JsonData> dataController;

  // Screens known to the scene manager (registered by the composition root).
  bool hasScreen(const std::string& id) const;

  void console(const std::string& line) const;

 private:
  App* previous_ = nullptr;
};

}  // namespace app
