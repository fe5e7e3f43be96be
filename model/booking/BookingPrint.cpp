#include "model/booking/BookingPrint.h"

#include "engine/plugins/Printer.h"
#include "controller/file/Files.h"

namespace app::booking {

bool printBooking(const Env& env, eng::Printer& printer, const std::string& html, std::weak_ptr<void> owner) {
  if (!saveFile(env, html, kPrintFile)) return false;
  // No colour mode of our own, portrait pages; the outcome is not examined.
  printer.printHtml(
      env.fs.path(kPrintFile, eng::Dir::Documents), {{"colorMode", "none"}, {"orientation", "portrait"}},
      [](bool) {}, std::move(owner));
  return true;
}

}  // namespace app::booking
