/*
 * Picks the wording from the sign of the day count between today and one of the order's dates: the
 * start for status 3, the end for 2, 4 and 5. Status 1 returns earlier and counts nothing.
 */
#include "model/rental/StatusLine.h"

#include <cstdlib>

#include "model/rental/Vocabulary.h"

namespace app::rental {

std::string statusLine(long long status, const std::optional<DateTriple>& startDate,
                       const std::optional<DateTriple>& endDate, const DateTriple& today) {
  if (status < 1 || status > 5) status = 1;
  auto written = [](const std::optional<DateTriple>& d) { return d ? shortDateText(*d) : std::string(); };
  if (status == 1) return "Создан " + written(startDate);
  const auto& d = status == 3 ? startDate : endDate;
  if (!d) return "";
  const long long n = daysBetweenDates(today, *d);
  // The sign of n chooses the words and a carries the size: with status 3, n = 3 gives "Осталось 3
  // дн." and n = -3 gives "Задержка на 3 дн.".
  const std::string a = std::to_string(std::llabs(n));
  switch (status) {
    case 2:
      return n > 0 ? "Еще " + a + " дн. аренды" : a + " дн. сверх аренды";
    case 3:
      if (n > 0) return "Осталось " + a + " дн.";
      return n == 0 ? "Первый день работ" : "Задержка на " + a + " дн.";
    case 4:
      if (n == 0) return written(d) + ", вовремя";
      return written(d) + ", " + a + (n < 0 ? " дн. сверх" : " дн. раньше");
    default:
      if (n < 0) return "Задержка на " + a + " дн.";
      return n > 0 ? "На " + a + " дн. раньше" : "Последний день";
  }
}

}  // namespace app::rental
