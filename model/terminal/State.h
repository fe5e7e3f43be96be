#pragma once
// The guest-card terminal's login state for one run, under the names the
// screens know: who is signed in, the company, terminal and tariff chosen,
// the last card read. The terminal's screens write it; nothing clears it,
// and a logout leaves it as it is.
#include <string>

#include "main/Value.h"

namespace app::terminal {

struct State {
  std::string userName, userPass, userToken;
  Value companies = Value::array();  // the companies of the last company reply
  Value user = Value::object();      // its user record
  Value company = Value::object();   // the chosen company
  Value points = "";                 // never changed: the point screen's place list
  Value point = Value::object();     // the chosen terminal
  Value tariffs = Value::array();    // the chosen terminal's tariffs
  Value option = Value::object();    // the chosen tariff
  Value scanId = 0;                  // the last card code read
  bool firstRun = true;              // the company screen asks for the list while true
  std::string userPlaceId, userPlace;
};

}  // namespace app::terminal
