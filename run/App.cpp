#include "run/App.h"

#include "controller/db/DbRegistry.h"
#include "controller/info/Flurry.h"
#include "controller/info/Thanks.h"
#include "controller/log/Log.h"
#include "controller/net/Facebook.h"
#include "controller/net/Mailer.h"
#include "controller/net/NetworkStatus.h"
#include "engine/host/Runtime.h"
#include "engine/net/Reachability.h"
#include "main/Dates.h"
#include "model/crypto/Config.h"
#include "model/crypto/Crypto.h"
#include "model/info/DeviceId.h"
#include "model/info/System.h"
#include "run/Navigation.h"

namespace app {

App::App(eng::Runtime& r, Settings s) : RunContext(r, std::move(s)) {
  History = std::make_unique<app::History>(*this);
  saver = std::make_unique<LoadSave>(env);
  terminal = std::make_unique<terminal::State>();
  booking = std::make_unique<booking::State>();
  // Reads "orders.json" only when first used.
  booking->ORDERS = std::make_unique<booking::BookingOrders>(env, *saver, [] { return wallNow(); });
  rental = std::make_unique<rental::State>(*this, *saver);
  leisure = std::make_unique<leisure::State>();
  catalogue = std::make_unique<catalogue::State>();
}

App::~App() {
  // Mails still in flight end with the run, before the banner they would speak through.
  mailer.reset();
  // The data set may still take its busy layer down: before the components.
  catalogue->dataController.reset();
  // Components first: they may still call into the services below.
  dropComponents();
  booking->views.reset();
  rental.reset();
  if (dbs) dbs->closeAll();
}

}  // namespace app
