#pragma once
// Booking of the venue's rooms, tables and seats for a day, with an event menu
// from the goods list. This folder holds what the booking views share and no
// display code: the fixed vocabulary, the booking record and its store, the
// goods list records and the booking mail. The views are in
// view/screens/booking/.
//
// The vocabulary tables are fixed at build time; every index a record holds
// is 1-based, as the stored files have it.
#include <array>
#include <string>
#include <vector>

namespace app::booking {

struct EventKind {
  std::string name, shortName, colorId;
};
struct RoomPlace {
  std::string name, shortName;  // full name (toast, mail) and column header
};
struct Room {
  std::string name, shortName;
  std::vector<RoomPlace> places;
};
struct Area {
  std::string name, shortName, colorId;
};
struct TimeRow {
  std::string text;
  int hour = 0, minute = 0;
};
struct Seat {
  int number = 0;
  std::string label;    // "1".."19" or "VIP"
  double x = 0, y = 0;  // centre of the mark in the plan's 1280 x 960 pixels
  std::string colorId;
  std::string zone;  // "A".."E"
};

// Event kinds 1..8.
const std::vector<EventKind>& events();
// Rooms 1..5 with their places.
const std::vector<Room>& ROOMS();
// The venue's nine areas (kept for other views; the booking views use ROOMS).
const std::vector<Area>& rooms();
// Half-hour rows 1..30 from 9:00 to 23:30.
const std::vector<TimeRow>& times();
// The 49 seats of the seat map, by seat number.
const std::vector<Seat>& POSUNA_places();
// Measure units 1..4.
const std::array<std::string, 4>& units();

// Row `index` (1-based) of a table, or nothing when a stored record holds an
// index outside it.
const EventKind* eventAt(int index);
const Room* roomAt(int index);
const RoomPlace* placeAt(int room, int place);
const TimeRow* timeAt(int index);
const Seat* seatAt(int number);
// "" outside 1..4. Month names are the shell's (app::monthNames).
std::string unitName(int unit);

// Seat bookings carry this room index: outside ROOMS, so a seat booking never
// lights a room nor enters a room's grid.
inline constexpr int kSeatRoom = 6;

}  // namespace app::booking
