#pragma once
// The partner venue that the information pages show: its story and card (the
// "about" page), the staff photo, its web site, and where it is for the map
// ("place"). Deployment settings, read from the whole --settings object with
// defaults of our own.
#include <string>

#include <nlohmann/json.hpp>

namespace app::leisure {

struct Venue {
  std::string story =
      "«Ливента» — гостевые карты для кафе, клубов и музеев. Карта открывает скидки и проходы, а терминал "
      "у кассы отмечает визит за секунду.";
  std::string card =
      "Ливента\nКазань, ул. Баумана, 1\n+7 800 200-00-00\nЕжедневно с 10:00 до 22:00\nКарты, скидки, проходы";
  std::string staffPhoto = "data/img/staff.jpg";  // a picture of the resources
  std::string site = "https://liventa.ru/";
  double latitude = 55.7887, longitude = 49.1221;
  std::string name = "Ливента";
  std::string street = "ул. Баумана, 1";

  static Venue from(const nlohmann::json& raw);
};

// Whether the address may be opened in the system's browser: http or https
// with a host, nothing else (no other scheme, no blanks or control bytes).
bool isWebAddress(const std::string& address);

}  // namespace app::leisure
