#include "run/Startup.h"

#include <algorithm>

#include "controller/db/DbRegistry.h"
#include "controller/file/File.h"
#include "controller/info/Flurry.h"
#include "controller/info/Thanks.h"
#include "controller/log/Log.h"
#include "controller/net/Facebook.h"
#include "controller/net/NetworkStatus.h"
#include "engine/display/Picture.h"
#include "engine/net/Reachability.h"
#include "model/catalogue/CatalogueSettings.h"
#include "model/catalogue/Connector.h"
#include "model/catalogue/JsonData.h"
#include "model/catalogue/Basket.h"
#include "model/catalogue/itemObjects.h"
#include "model/crypto/Config.h"
#include "model/crypto/Crypto.h"
#include "model/info/DeviceId.h"
#include "model/info/System.h"
#include "model/leisure/Results.h"
#include "model/share/ShareData.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "run/Navigation.h"
#include "main/Encoding.h"
#include "run/Request.h"
#include "run/SavedLogin.h"

namespace app {

bool isApple(const App& app) { return app.rt.system.facts().platform == "ios"; }
bool isSimulator(const App& app) { return app.rt.system.facts().isSimulator; }

void doLogout(App& app, const std::string& message) {
  if (!message.empty() && app.Inf) app.Inf->say(message, "critic");
  gotoScreen(app, "lobby");
}

namespace {

// The splash picture is decoded from the start of the start-up on, beside the
// rest of it and the first screen; its display object is made where it is shown.
using SplashAhead = std::shared_ptr<eng::PendingBitmap>;

SplashAhead decodeSplash(App& app) {
  return eng::BitmapLoader::loadFileAhead(app.rt.fs.path("data/img/splash.jpg", eng::Dir::Resource));
}

// The splash covers the screen above the scenes; the first screen opens from
// a 0 ms timer while the splash fades out over 500 ms.
void openUnderSplash(App& app, const std::string& id, const SplashAhead& ahead) {
  auto& stage = app.rt.stage;
  double sw = stage.contentWidth(), sh = stage.contentHeight();
  // Its pixels are taken at its first drawing; the first screen is built meanwhile.
  std::unique_ptr<eng::Picture> splash = eng::Picture::fromPending(ahead);
  eng::Weak<eng::Picture> weak;
  if (splash && splash->naturalWidth() > 0 && splash->naturalHeight() > 0) {
    double k = std::min(sw / splash->naturalWidth(), sh / splash->naturalHeight());
    splash->setWidth(splash->naturalWidth() * k);
    splash->setHeight(splash->naturalHeight() * k);
    splash->x = (sw - splash->width()) / 2;
    splash->y = (sh - splash->height()) / 2;
    weak = &stage.overlayLayer().insert(std::move(splash), "splash");
  } else {
    app.console("@ init: no splash picture");
  }
  App* a = &app;
  app.rt.timers
      .after(
          0,
          [a, id, weak] {
            gotoScreen(*a, id);
            if (auto* s = weak.get()) {
              eng::TweenSpec spec;
              spec.set(eng::Prop::Alpha, 0);
              spec.time = 500;
              // The splash is the tween's own target: it is there when the fade ends.
              spec.onComplete = [s] { s->removeSelf(); };
              a->rt.tweens.to(*s, std::move(spec)).detach();
            }
          },
          app.lifeToken())
      .detach();
}

void loginStep(App& app, const SplashAhead& splash);

void loginAgain(App& app, const SavedLogin& saved, const SplashAhead& splash) {
  app.terminal->userName = saved.login;
  app.terminal->userPass = saved.password;
  app.terminal->userToken = saved.token;
  std::string body = "email=" + urlEncode(saved.login) + "&password=" + urlEncode(saved.password);
  App* a = &app;
  doRequest(
      app, "auth", Value(body), "POST",
      [a, splash](const std::string& reply) {
        auto v = parseJson(reply);
        // The saved token stays in use; the reply's token is not taken.
        if (v && v->is_object() && v->value("success", Value(false)) == Value(true))
          openUnderSplash(*a, "companies", splash);
        else
          doLogout(*a, "Пароль не подходит");
      },
      [a, splash] {
        if (a->blockScreen && a->blockScreen->isOn()) {
          // Transport error: once the veil lifts with the network back, try again.
          a->blockScreen->addOnBack([a, splash] { loginStep(*a, splash); });
        } else {
          // The network went away between the two tests: work on offline.
          openUnderSplash(*a, "companies", splash);
        }
      });
}

// Reads the saved login, tests the network and opens the first screen.
void loginStep(App& app, const SplashAhead& splash) {
  auto saved = SavedLogin::load(app);
  bool online = static_cast<bool>(isOnline(app));
  if (online && saved) {
    loginAgain(app, *saved, splash);
  } else if (saved) {
    app.terminal->userName = saved->login;
    app.terminal->userPass = saved->password;
    app.terminal->userToken = saved->token;
    openUnderSplash(app, "companies", splash);
  } else {
    openUnderSplash(app, "lobby", splash);
  }
}

void initWith(App& app, const SplashAhead& splash, ConfigAhead* config = nullptr) {
  std::string dir = app.env.interfaceDir();
  if (auto t = config ? config->take() : loadConfig(app.env, dir + "config.json")) {
    app.theme = std::move(t.value());
    app.theme.setTrace(&app.rt.trace);
    if (app.audio) loadSounds(app.theme, *app.audio, app.rt.trace);
  }
  if (auto l = loadVars(app.env, dir + "interface.txt"))
    app.LABELS = std::move(*l);
  else
    app.console("@ init: no labels file " + dir + "interface.txt");
  loginStep(app, splash);
}

}  // namespace

void init(App& app) { initWith(app, decodeSplash(app)); }

void startup(App& app, const StartupParts& parts) {
  static const std::string kLocale = "ru";
  auto splash = decodeSplash(app);
  // The theme, in the language set below, is parsed beside the start-up; `init` takes it.
  ConfigAhead config(app.env, Env::interfaceDirOf(kLocale) + "config.json");
  app.rt.stage.background = {1, 1, 1, 1};
  // Every key goes on to the system; layers that take the back key add their own.
  app.rt.input.addKeyListener([](const eng::KeyEvent&) { return false; }, app.lifeToken()).detach();

  auto& rt = app.rt;
  // A crash during an atomic write leaves its temporary file; nothing writes yet.
  if (int n = eng::removeStaleTemporaries(rt.sandboxRoot()))
    app.console("@ startup: removed " + std::to_string(n) + " unfinished writes");
  if (parts.makeBlockScreen) parts.makeBlockScreen(app);
  if (parts.makeNfc && !isApple(app)) parts.makeNfc(app);
  app.dbs = std::make_unique<DbRegistry>(rt.trace);
  app.catalogue->orders = std::make_unique<Basket>(app, app.dbs.get());  // opens "settings.db" through the run's registry

  // The first run copies the goods list from the resources into the documents.
  app.booking->ITEMS = std::make_unique<File>(app.env, "items.json");
  if (auto items = app.booking->ITEMS->load()) app.booking->ITEMS_OBJ = std::move(*items);

  // The scrambled settings are keyed by the device record, so it comes first.
  app.Sys = std::make_unique<System>(System::fromFacts(rt.system.facts()));
  app.deviceKey = std::make_unique<DeviceId>(*app.Sys);
  app.crypto = std::make_unique<Crypto>(*app.deviceKey);
  app.Cfg = std::make_unique<Config>(rt.fs, rt.trace, *app.crypto);
  // Day folders and entry names come from the run's wall clock.
  app.Log = std::make_unique<Log>(rt.fs, rt.trace, [&rt] { return rt.wall.now(); });  // makes "Logs"
  // The text size the user chose last time.
  app.grade.set(storedGrade(app.Cfg->get("FONT_CUR_GRADE", FONT_START_GRADE)));
  app.catalogue->itemObjects = itemObjects();

  app.effectType = "crossFade";
  app.effectTime = 500;
  app.locale = kLocale;
  app.env.locale = kLocale;
  if (parts.makeInf) parts.makeInf(app);
  // The role word is fixed here, once `admin` is known.
  auto words = CatalogueSettings::fromSettings(app.settings.raw);
  app.catalogue->connector = std::make_unique<Connector>(
      app, app.settings.baseUrl, app.settings.admin ? words.catalogueEditorWord : words.catalogueUserWord);
  app.catalogue->dataController.reset();

  app.Stat = std::make_unique<Flurry>(rt.plugins.analytics(), rt.fs, rt.trace, app.settings.analyticsKey,
                                      app.Sys->platformName, app.Sys->isSimulator());
  App* a = &app;
  app.Stat->setSecrets([a] { return std::vector<std::string>{a->terminal->userPass, a->terminal->userToken}; });
  app.Thx = std::make_unique<Thanks>(rt.trace);
  app.FB = std::make_unique<Facebook>(rt.plugins.social(), rt.trace, app.settings.socialAppId,
                                      ShareTexts::fromSettings(app.settings.raw), [&rt] { return rt.wall.now(); });
  app.FB->init();
  app.download = httpDownloader(app);
  app.reach = std::make_unique<eng::Reachability>(rt.http);
  // Made in every run; without watched hosts it watches nothing.
  auto& hosts = app.settings.watchedHosts;
  const std::string checkHost = hosts.empty() ? "" : hosts[0];
  app.Pinger = std::make_unique<Ping>(app.reach.get(), rt.trace, app.Inf, app.LABELS, checkHost,
                                      hosts.size() > 1 ? hosts[1] : checkHost);
  if (!hosts.empty()) {
    // A slow tick is enough: the watcher tests each host only every few seconds.
    rt.timers.every(1000, [a](int) { a->reach->poll(a->rt.now()); }, -1, app.lifeToken()).detach();
  }
  app.leisure->resultsDB = std::make_unique<Results>(app, app.dbs.get());
  app.leisure->resultsDB->onScoresReset = [a] { gotoScreen(*a, "lobby"); };
  app.leisure->curRuneLayout = 1;
  initWith(app, splash, &config);
}

}  // namespace app
