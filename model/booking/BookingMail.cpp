/*
 * Builds the subject and the HTML body of a booking mail from one order. The seat pointer chooses
 * the wording first: place, start and subject ending are settled for a seat or a room, and the
 * rest of the page is the same for both. The body is then appended in reading order: head, booking
 * facts, guest details, menu table and total. Row helpers insert their arguments as they come, so
 * escaping has to happen before or while a row's content is put together.
 */
#include "model/booking/BookingMail.h"

#include "main/Encoding.h"
#include "main/Money.h"

namespace app::booking {

namespace {

std::string e(const std::string& s) { return htmlEscape(s); }

// Style text is not unescaped by readers, so an address that could end the
// url('...') or the style element is left out instead.
std::string styleUrl(const std::string& url) {
  return url.find_first_of("'\"<>\\\n\r") == std::string::npos ? url : std::string();
}

std::string labelRow(const std::string& label, const std::string& value) {
  return "<tr><td valign=\"top\"><font size=\"3\">" + label + "</font></td><td><b>" + value +
         "</b></td></tr>\n";
}

std::string infoRow(const std::string& content) {
  return "<tr><td width=\"50%\" valign=\"top\">" + content + "</td></tr>\n";
}

// The line must be an object, since value() throws on other JSON types; bookingMail skips such
// lines before calling. Name, amount and remark are escaped here, while the numbers are formatted
// from doubles and need no escaping.
std::string itemRow(const Value& line) {
  std::string name = e(toText(line.value("name", Value("")))) + ", " + e(lineAmount(line));
  std::string comm = toText(line.value("comm", Value("")));
  if (!comm.empty()) name += "\n (" + e(comm) + ")";
  double price = linePrice(line), count = lineCount(line);
  return "<tr><td>" + name + "</td><td align=\"right\" class=\"price\">" + numberText(count) +
         "</td><td align=\"right\">" + moneyString(price, ' ', true) +
         "</td><td align=\"right\" class=\"price\">" + moneyString(price * count) + "</td></tr>\n";
}

}  // namespace

std::string startText(const BookingOrder& o) { return toTen(o.time[0]) + ":" + toTen(o.time[1]); }

std::string roomTimeText(const BookingOrder& o) {
  // Hours count half-hour rows, so 3 gives "1.5ч."; an unset duration reads as 0.
  return startText(o) + " + " + numberText(o.hours.value_or(0) / 2.0) + "ч.";
}

std::string seatPlaceText(const Seat& seat) { return "POSUNA, " + seat.zone + seat.label; }

BookingMail bookingMail(const BookingOrder& o, const Seat* seat, const std::string& fontUrl) {
  BookingMail m;
  std::string year = std::to_string(o.date.year);
  // Two-digit year for the subject: 2024 becomes "24", and a year of fewer than four digits stays
  // whole.
  std::string yy = year.size() >= 4 ? year.substr(2, 2) : year;
  std::string place, start, tail;
  if (seat) {
    place = seatPlaceText(*seat);
    start = startText(o);
    tail = place;
  } else {
    // Room, place and event lookups may each give null for numbers outside the vocabulary; the
    // name is then left empty and the mail is still built.
    const Room* room = roomAt(o.place[0]);
    const RoomPlace* p = placeAt(o.place[0], o.place[1]);
    place = (room ? room->name : "") + ", " + (p ? p->name : "");
    start = roomTimeText(o);
    const EventKind* ev = eventAt(o.event);
    tail = ev ? ev->name : "";
  }
  // The subject is plain text, so the tail goes in without HTML escaping, unlike the same names in
  // the body.
  m.subject =
      toTen(o.date.day) + " " + monthName(o.date.month) + " " + yy + " ● " + startText(o) + " -- " + tail;

  std::string b;
  b += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n";
  b += "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n";
  b += "<style type=\"text/css\">@import url('" + styleUrl(fontUrl) +
       "');\n.price { font-family: 'PT Sans';}</style>";
  b += "</head>\n<body>\n";
  b += "<table width=\"90%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>\n";
  b += "<td width=\"50%\" valign=\"top\"><table width=\"100%\">\n";
  b += labelRow("Место проведения:", e(place));
  b += labelRow("Начало:", start);
  b += labelRow("Количество гостей:", numberText(o.count) + " чел.");
  // Tests whether a prepayment is set, not its amount: a stored 0 still gets its row.
  if (o.prepay) b += labelRow("Аванс:", moneyString(*o.prepay));
  b += "</table></td>\n<td width=\"50%\" valign=\"top\"><table width=\"100%\">\n";
  if (!o.name.empty()) b += infoRow("Заказ: <b>" + e(o.name) + "</b>");
  if (!o.phone.empty()) b += infoRow("Телефон: <b>" + e(o.phone) + "</b>");
  if (!o.comm.empty()) b += infoRow(e(o.comm) + "<br>");
  b += "</table></td>\n</tr></table>\n";
  b += "<br><table width=\"90%\" cellpadding=\"6\" cellspacing=\"0\" border=\"1\" style=\"border-collapse: "
       "collapse;\">\n";
  b += "<tr bgcolor=\"#eeeeee\"><td><b>Наименование</b></td><td align=\"right\" width=\"20\"><b>Кол.</b></td>"
       "<td align=\"right\" width=\"70\"><b>Цена</b></td><td align=\"right\" "
       "width=\"100\"><b>Итого</b></td></tr>\n";
  // Adds up the same price times count that itemRow prints, so the total matches the rows: 2 at
  // 350 and 1 at 120 give 820. The order's charge and discount are not applied. A menu that is no
  // array leaves an empty table with a total of 0.
  double sum = 0;
  if (o.menu.is_array())
    for (const auto& line : o.menu) {
      if (!line.is_object()) continue;
      b += itemRow(line);
      sum += linePrice(line) * lineCount(line);
    }
  b += "<tr bgcolor=\"#eeeeee\"><td class=\"price\"></td><td>&nbsp;</td><td>&nbsp;</td>"
       "<td align=\"right\" class=\"price\"><b>" +
       moneyString(sum, ' ', true) + "</b></td></tr>\n";
  b += "</table>\n</body></html>\n";
  m.body = std::move(b);
  return m;
}

}  // namespace app::booking
