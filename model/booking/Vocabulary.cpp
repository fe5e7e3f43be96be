/*
 * Builds the fixed booking tables and looks up their rows by 1-based index. The tables are
 * function-local statics, built on first use and kept to the end of the program, so references and
 * pointers handed out stay valid. Row lookups go through at(), which answers an index outside the
 * table with null, so callers must test the result. Stored bookings hold positions in these
 * tables, so moving or inserting a row changes what existing records mean.
 */
#include "model/booking/Vocabulary.h"

namespace app::booking {

namespace {

template <class T>
const T* at(const std::vector<T>& list, int index) {
  if (index < 1 || index > static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(index - 1)];
}

// Both ends are included. A place's name need not be its index: 6 to 16 gives eleven places, and
// the one at index 1 is named "6".
std::vector<RoomPlace> numbered(int from, int to) {
  std::vector<RoomPlace> out;
  for (int i = from; i <= to; ++i) out.push_back({std::to_string(i), std::to_string(i)});
  return out;
}

std::vector<TimeRow> makeTimes() {
  std::vector<TimeRow> out;
  for (int i = 1; i <= 30; ++i) {
    // Integer division puts two rows in an hour: i = 1 gives 9:00, i = 2 gives 9:30, and i = 30
    // gives 9 + 14 = 23, so 23:30.
    int h = 9 + (i - 1) / 2, m = i % 2 ? 0 : 30;
    out.push_back({std::to_string(h) + ":" + (m ? "30" : "00"), h, m});
  }
  return out;
}

std::vector<Seat> makeSeats() {
  struct Row {
    const char* label;
    double x, y;
  };
  // The order sets the seat number and, through it, the zone. Labels start again in zones A to D,
  // so "1" stands here four times and only the number identifies a seat.
  static const Row kRows[] = {
      {"1", 1083, 154}, {"2", 1091, 252}, {"3", 1119, 340}, {"4", 1140, 420}, {"5", 1160, 516},
      {"6", 1085, 906}, {"7", 987, 906},  {"8", 890, 906},  {"9", 795, 906},  {"10", 695, 906},
      {"11", 601, 906}, {"12", 508, 906}, {"13", 407, 906}, {"1", 47, 736},   {"2", 47, 649},
      {"3", 47, 559},   {"4", 47, 378},   {"5", 47, 294},   {"6", 47, 205},   {"7", 47, 121},
      {"1", 923, 244},  {"2", 948, 331},  {"3", 978, 414},  {"4", 993, 525},  {"5", 890, 745},
      {"6", 792, 745},  {"7", 695, 745},  {"8", 599, 745},  {"9", 502, 745},  {"1", 717, 166},
      {"2", 776, 211},  {"3", 731, 253},  {"4", 762, 306},  {"5", 819, 361},  {"6", 857, 408},
      {"7", 882, 462},  {"8", 873, 520},  {"9", 830, 561},  {"10", 762, 594}, {"11", 681, 586},
      {"12", 604, 574}, {"13", 527, 552}, {"14", 455, 529}, {"15", 843, 663}, {"16", 770, 666},
      {"17", 687, 663}, {"18", 607, 664}, {"19", 527, 664}, {"VIP", 194, 118}};
  std::vector<Seat> out;
  int n = 0;
  for (const auto& r : kRows) {
    ++n;
    // The limits are running totals of 13, 7, 9, 19 and 1 seats, so seat 14 is the first of zone
    // B. A row added to one zone must raise its limit and those after it.
    const char* zone = n <= 13 ? "A" : n <= 20 ? "B" : n <= 29 ? "C" : n <= 48 ? "D" : "E";
    out.push_back({n, r.label, r.x, r.y, std::string("zone") + zone + "Color", zone});
  }
  return out;
}

}  // namespace

const std::vector<EventKind>& events() {
  static const std::vector<EventKind> t = {{"Не определено", "*", "roomsHeaderBg"},
                                           {"Свадьба", "Св", "event1Color"},
                                           {"День рождения", "ДР", "event2Color"},
                                           {"Крестины", "Кр", "event3Color"},
                                           {"Корпоратив", "Ко", "event4Color"},
                                           {"Годовщина", "Го", "event5Color"},
                                           {"Детский день рождения", "ДДР", "event6Color"},
                                           {"Встреча друзей", "ВД", "event7Color"}};
  return t;
}

// Five rooms leave index 6, kSeatRoom, free for seat bookings; with a sixth room here, roomAt
// would resolve them to it.
const std::vector<Room>& ROOMS() {
  // "Cредний пирс" begins with a Latin "C", as the stored mails and files have it.
  static const std::vector<Room> t = {{"Зал",
                                       "ЗАЛ",
                                       {{"Право 1", "п1"},
                                        {"Право 2", "п2"},
                                        {"Право 3", "п3"},
                                        {"Право 4", "п4"},
                                        {"Слева 1", "л1"},
                                        {"Слева 2", "л2"},
                                        {"Слева 3", "л3"},
                                        {"Слева 4", "л4"},
                                        {"За печью", "заП"},
                                        {"Перед печью", "пеП"}}},
                                      {"Дальний пирс", "ДП", numbered(1, 6)},
                                      {"Cредний пирс", "СП", numbered(1, 5)},
                                      {"Пирс-бар", "ПБ", numbered(6, 16)},
                                      {"Остальные",
                                       "Итд",
                                       {{"Эко-Бар", "Э-Б"},
                                        {"Беседка №12", "№12"},
                                        {"Беседка №13", "№13"},
                                        {"Беседка №15", "№15"},
                                        {"Площадка для церемоний", "ПдЦ"}}}};
  return t;
}

// Numbered separately from ROOMS: index 5 is a single bar here but a group of five places there,
// so an index of one table must not be used in the other.
const std::vector<Area>& rooms() {
  static const std::vector<Area> t = {
      {"Зал", "ЗАЛ", "red"},        {"Дальний пирс", "ДП", "red"}, {"Средний пирс", "СП", "red"},
      {"Пирс Бар", "ПБ", "red"},    {"Эко-Бар", "ЭБ", "red"},      {"Беседка №12", "12", "red"},
      {"Беседка №13", "13", "red"}, {"Беседка №15", "15", "red"},  {"Площадка для церемоний", "ПЦ", "red"}};
  return t;
}

const std::vector<TimeRow>& times() {
  static const std::vector<TimeRow> t = makeTimes();
  return t;
}

const std::vector<Seat>& POSUNA_places() {
  static const std::vector<Seat> t = makeSeats();
  return t;
}

const std::array<std::string, 4>& units() {
  static const std::array<std::string, 4> t = {"шт", "гр", "л", "кг"};
  return t;
}

const EventKind* eventAt(int index) { return at(events(), index); }
const Room* roomAt(int index) { return at(ROOMS(), index); }
const RoomPlace* placeAt(int room, int place) {
  // A room index outside ROOMS, as seat bookings have, ends in null here; their seat number is
  // looked up with seatAt instead.
  const Room* r = roomAt(room);
  return r ? at(r->places, place) : nullptr;
}
const TimeRow* timeAt(int index) { return at(times(), index); }
const Seat* seatAt(int number) { return at(POSUNA_places(), number); }

std::string unitName(int unit) { return unit >= 1 && unit <= 4 ? units()[unit - 1] : ""; }

}  // namespace app::booking
