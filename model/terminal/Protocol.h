#pragma once
// What the terminal sends to the guest-card service and how it reads the
// answers: request bodies, the reply judge and the ids in request paths.
#include <string>

#include "main/Value.h"
#include "model/terminal/Records.h"

namespace app {

// The "auth" body: "email=<login>&password=<password>", both form-encoded.
std::string loginBody(const std::string& login, const std::string& password);

// The card code the visit carries: the part after the "?" when the code
// splits into exactly two parts at "?", else the whole code.
std::string visitCode(const std::string& code);

// The "process/visit" record, in this order: tariff_id, terminal_id, sum
// (only for discountType "discount"), then qr_code (qr, bar) or nfs_code (nfc).
Value visitBody(const Tariff& tariff, const Terminal& terminal, double sum, const CardRead& card);

// The stolen-device list body: {"par":{"action":"userList","token":"..."}},
// compact, members in that order.
std::string stolenDeviceBody(const std::string& token);

// A reply of a request sent through doRequest.
struct ServiceReply {
  bool success = false;  // `success` is the boolean true
  std::string message;   // the refusal's `message`, "Нет данных" when it gave none
  Value body = Value::object();  // the decoded reply (an empty record when it was no JSON)
};
// Accepted only when `success` is true; no JSON, no `success` or any other
// value is a refusal.
ServiceReply judgeReply(const std::string& text);

// The failure notice of a refused visit: "Not found" reads "Карта не найдена",
// any other message is shown as it is.
std::string visitRefusalText(const ServiceReply& reply);

// The stolen-device reply, decoded twice (the reply, then its member `d`).
struct StolenDeviceReply {
  enum class Status { Ok, Fail, Other } status = Status::Other;
  Value list = Value::array();  // with Ok: the users ({name, login}), always a list
};
StolenDeviceReply judgeStolenDeviceReply(const std::string& text);

// Percent-encodes every byte but A-Z a-z 0-9 - . _ ~ so that an id is one
// path segment whatever it holds ("process/tariffs/" + pathEncode(id)).
std::string pathEncode(const std::string& text);

}  // namespace app
