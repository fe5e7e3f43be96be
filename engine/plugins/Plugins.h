#pragma once
// The plug-in services of a run and their harness commands:
//   nfc HEX · nfc-error "TEXT" · nfc-unavailable
//   scan qr "TEXT" · scan bar "TEXT" · scan-image FILE · scan-cancel
//   location LAT LON · location-error · heading DEG · accel X Y [shake]
//   notification fire [ID]
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Words.h"
#include "engine/plugins/Analytics.h"
#include "engine/plugins/CodeScanner.h"
#include "engine/plugins/Nfc.h"
#include "engine/plugins/Notifications.h"
#include "engine/plugins/Printer.h"
#include "engine/plugins/Sensors.h"
#include "engine/plugins/Social.h"
#include "engine/plugins/Speech.h"
#include "engine/plugins/Toast.h"

namespace eng {

using CommandFn = std::function<Result<void>(const Words& args)>;
using CommandRegistrar = std::function<void(std::string name, CommandFn fn)>;

class Plugins {
 public:
  // desktop: libnfc readers, the V4L2 camera or a file chooser; otherwise scripted forms.
  Plugins(Trace& trace, Timers& timers, const Clock& clock, bool desktop);

  Nfc& nfc() { return nfc_; }
  CodeScanner& scanner() { return scanner_; }
  Sensors& sensors() { return sensors_; }
  Notifications& notifications() { return notifications_; }
  Analytics& analytics() { return analytics_; }
  Social& social() { return social_; }
  Printer& printer() { return printer_; }
  Toast& toast() { return toast_; }
  Speech& speech() { return speech_; }

 private:
  Nfc nfc_;
  CodeScanner scanner_;
  Sensors sensors_;
  Notifications notifications_;
  Analytics analytics_;
  Social social_;
  Printer printer_;
  Toast toast_;
  Speech speech_;
};

void registerPluginCommands(Plugins& plugins, const CommandRegistrar& add);

}  // namespace eng
