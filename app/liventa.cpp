// The program: the composition root. It reads the deployment settings, makes
// the run's state, registers the screens, hands the start-up the singletons
// of the upper layers and starts the run.
#include <memory>

#include "engine/host/RunMain.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "run/Startup.h"
#include "model/leisure/ToursSettings.h"
#include "view/screens/StartupParts.h"
#include "view/screens/booking/BookingScreens.h"
#include "view/screens/leisure/LeisureScreens.h"
#include "view/screens/rental/RentalScreens.h"
#include "view/screens/catalogue/Catalogue.h"
#include "view/screens/terminal/Terminal.h"
#include "view/ui/layer/BusyLayer.h"

int main(int argc, char** argv) {
  return eng::runMain(
      argc, argv,
      [](eng::Runtime& rt) -> std::shared_ptr<void> {
        app::Settings settings;
        settings.apply(rt.options().settings);
        // "simulator": true runs as the platform's simulator (fixed test card code).
        if (auto it = rt.options().settings.find("simulator");
            it != rt.options().settings.end() && it->is_boolean())
          rt.system.facts().isSimulator = it->get<bool>();
        auto run = std::make_shared<app::App>(rt, std::move(settings));
        // A tours password handed over in the settings goes into the credential store.
        app::leisure::adoptToursPassword(*run);
        app::registerTerminalScreens(rt.scenes, *run);
        app::registerLeisureScreens(rt.scenes, *run);
        app::rental::registerRentalScreens(rt.scenes, *run);
        app::registerCatalogueScreens(rt.scenes, *run);
        app::booking::registerBookingScreens(rt.scenes, *run);
        app::makeBusy(*run);
        app::startup(*run, app::startupParts());
        return run;
      },
      LIVENTA_RESOURCE_DIR, "data/ru/_interface/config.json");
}
