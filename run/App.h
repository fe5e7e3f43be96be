#pragma once
// The composed run: the run context below (main/RunContext.h) with the
// singletons the start-up makes, the navigation state and one state object
// per feature. Screens and layers take it; services and models below take
// the context, or only what they use.
#include <memory>
#include <string>

#include "controller/file/Files.h"
#include "controller/file/LoadSave.h"
#include "main/RunContext.h"
#include "main/Value.h"
#include "model/booking/State.h"
#include "model/catalogue/State.h"
#include "model/leisure/State.h"
#include "model/rental/State.h"
#include "model/terminal/State.h"

namespace eng {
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
class Mailer;
struct System;

class App : public RunContext {
 public:
  App(eng::Runtime& rt, Settings settings);
  ~App() override;

  // Navigation.
  Value curPage = Value::object();
  Value params;  // the scene variable "params": kept until the next call that gives any
  std::string effectType = "crossFade";
  double effectTime = 500;
  std::string locale = "ru";

  // Singletons made by the start-up, in its order.
  std::unique_ptr<app::History> History;
  std::unique_ptr<LoadSave> saver;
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
  // The run's mail sender (runMailer, run/Request.h): a mail a screen sent
  // is the run's, so leaving the screen never cancels it.
  std::unique_ptr<Mailer> mailer;
  std::shared_ptr<NFC> nfc;  // the NFC reader (controller/phone/NFC.h); empty on iOS

  // One state per feature, made with the run; each feature's register
  // function hands its own to its screens. Last, so they go first.
  std::unique_ptr<terminal::State> terminal;
  std::unique_ptr<booking::State> booking;
  std::unique_ptr<rental::State> rental;
  std::unique_ptr<leisure::State> leisure;
  std::unique_ptr<catalogue::State> catalogue;
};

}  // namespace app
