#pragma once
// The printable booking: "print.html" in the documents, handed by its full
// path to the system's print service.
#include <memory>
#include <string>

#include "main/Env.h"

namespace eng {
class Printer;
}

namespace app::booking {

inline constexpr const char* kPrintFile = "print.html";

// False when the page could not be written (nothing is printed then).
bool printBooking(const Env& env, eng::Printer& printer, const std::string& html,
                  std::weak_ptr<void> owner = {});

}  // namespace app::booking
