#include "main/App.h"

#include "controller/db/DbRegistry.h"
#include "controller/file/File.h"
#include "controller/info/Flurry.h"
#include "controller/info/Thanks.h"
#include "controller/log/Log.h"
#include "controller/net/Facebook.h"
#include "controller/net/Mailer.h"
#include "controller/net/NetworkStatus.h"
#include "engine/host/Runtime.h"
#include "engine/net/Reachability.h"
#include "model/catalogue/Connector.h"
#include "model/catalogue/JsonData.h"
#include "model/catalogue/Orders.h"
#include "main/Dates.h"
#include "main/EngineAudio.h"
#include "main/Navigation.h"
#include "model/booking/Orders.h"
#include "model/crypto/Config.h"
#include "model/crypto/Crypto.h"
#include "model/info/DeviceId.h"
#include "model/info/System.h"
#include "model/leisure/Results.h"
#include "model/leisure/Stone.h"

namespace app {
namespace {
App* g_current = nullptr;
}

// previous_ must read g_current here, in the initializer list, because the body overwrites the
// pointer at once.
App::App(eng::Runtime& r, Settings s)
    : rt(r), settings(std::move(s)), env{r.fs, r.trace, "ru"}, previous_(g_current) {
  g_current = this;
  History = std::make_unique<app::History>(*this);
  // ORDERS is built from *saver, so this has to come first.
  saver = std::make_unique<LoadSave>(env);
  // Reads "orders.json" only when first used.
  ORDERS = std::make_unique<booking::BookingOrders>(env, *saver, [] { return wallNow(); });
  theme.setTrace(&rt.trace);
  rt.http.setTimeoutMs(settings.requestTimeoutMs);
  audio = std::make_unique<EngineAudio>(rt.media.audio(), rt.fs);
}

App::~App() {
  // Mails still in flight end with the run, before the banner they would speak through.
  mailer.reset();
  // The data set may still take its busy layer down: before the components.
  dataController.reset();
  // Components first: they may still call into the services below.
  keep.clear();
  if (dbs) dbs->closeAll();
  if (g_current == this) g_current = previous_;
}

App* App::current() { return g_current; }

bool App::hasScreen(const std::string& id) const { return rt.scenes.has(id); }

bool App::playSound(const std::string& id) {
  if (!audio) {
    console("@ playSound: no audio for " + id);
    return false;
  }
  return app::playSound(theme, *audio, rt.trace, id);
}

void App::console(const std::string& line) const { rt.trace.console(line); }

}  // namespace app
