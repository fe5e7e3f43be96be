#pragma once
// Deployment settings: defaults in code, overridden member by member by the
// JSON object of --settings. Every address that others extend ends with "/".
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace app {

struct Settings {
  std::string workUrl = "https://api.liventa.ru/";  // guest-card service API base
  std::string workPhone = "+78002000000";           // support number; DTMF check-in calls
  std::string hotLinePhone = "+78002000911";        // hot line, dialled with an extension
  std::string updateUrl = "https://liventa.ru/app/";
  std::string cabinetUrl = "https://liventa.ru/cabinet/";
  std::string baseUrl = "https://shop.liventa.ru/";  // restaurant ordering server
  std::string storageUrl = "https://shop.liventa.ru/upload/";  // baseUrl + "upload/" unless set
  std::vector<std::string> callNumbers = {"+78002000000", "+78002000001"};
  std::string orderEmail = "order@liventa.ru";
  std::string defaultIconUrl = "data/img/recs/blank.png";
  std::string onlineTestHost = "api.liventa.ru";  // host or host:port (port 80 when none)
  int onlineTestTimeoutMs = 3000;
  int requestTimeoutMs = 30000;
  std::string mailRelayUrl = "https://mail.liventa.ru/";
  std::string mailProofWord = "lvnt26";  // shared with the mail relay; never logged
  bool admin = false;
  std::string analyticsKey;  // empty: analytics sends nothing
  std::string socialAppId;   // empty: sharing sends nothing
  std::vector<std::string> watchedHosts;
  std::string simulatorTestCode = "0123456789abcdef0123456789abcdef";
  // Every member of the settings file, including those no shell code reads.
  nlohmann::json raw = nlohmann::json::object();

  // Applies the members of a settings object; a storageUrl not given follows baseUrl.
  void apply(const nlohmann::json& j);
};

}  // namespace app
