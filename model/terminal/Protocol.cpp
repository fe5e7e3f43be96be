/*
 * Encodes the terminal's requests and turns reply texts into plain results. Both reply judges
 * begin with a result that is no success and change it only when the expected members are present
 * with the right type, so malformed text is not taken for acceptance. A refused visit passes
 * through judgeReply() first and then visitRefusalText().
 */
#include "model/terminal/Protocol.h"

#include "engine/data/Crypto.h"
#include "main/Encoding.h"

namespace app {

namespace {
const char* const kNoData = "Нет данных";
}

std::string loginBody(const std::string& login, const std::string& password) {
  return "email=" + urlEncode(login) + "&password=" + urlEncode(password);
}

std::string visitCode(const std::string& code) {
  auto q = code.find('?');
  // For example "a?b" gives "b", while "ab" and "a?b?c" are returned whole; "a?" gives an empty
  // code.
  if (q == std::string::npos || code.find('?', q + 1) != std::string::npos) return code;
  return code.substr(q + 1);
}

Value visitBody(const Tariff& tariff, const Terminal& terminal, double sum, const CardRead& card) {
  Value body = Value::object();
  body["tariff_id"] = tariff.id();
  body["terminal_id"] = terminal.id();
  if (tariff.sendsSum()) body["sum"] = sum;
  // The service spells the NFC member "nfs_code".
  body[card.type == "nfc" ? "nfs_code" : "qr_code"] = visitCode(card.code);
  return body;
}

std::string stolenDeviceBody(const std::string& token) {
  Value par = Value::object();
  par["action"] = "userList";
  par["token"] = token;
  Value body = Value::object();
  body["par"] = std::move(par);
  return dumpJson(body);
}

ServiceReply judgeReply(const std::string& text) {
  ServiceReply r;
  r.message = kNoData;
  auto parsed = parseJson(text);
  if (!parsed || !parsed->is_object()) return r;
  // The body is stored before the verdict, so the members of a refused reply can be read too.
  r.body = std::move(*parsed);
  auto s = r.body.find("success");
  r.success = s != r.body.end() && s->is_boolean() && s->get<bool>();
  if (r.success) {
    r.message.clear();
    return r;
  }
  auto m = r.body.find("message");
  // A missing, empty or non-text message leaves the default notice set at the start.
  if (m != r.body.end() && m->is_string() && !m->get<std::string>().empty()) r.message = m->get<std::string>();
  return r;
}

std::string visitRefusalText(const ServiceReply& reply) {
  return reply.message == "Not found" ? "Карта не найдена" : reply.message;
}

StolenDeviceReply judgeStolenDeviceReply(const std::string& text) {
  StolenDeviceReply r;
  auto inner = cleanServerString(text);
  if (!inner || !inner->is_object()) return r;
  auto s = inner->find("status");
  // Without a text status the result stays Other, as it does for a text that is neither "fail" nor
  // "ok".
  if (s == inner->end() || !s->is_string()) return r;
  if (*s == "fail") {
    r.status = StolenDeviceReply::Status::Fail;
  } else if (*s == "ok") {
    r.status = StolenDeviceReply::Status::Ok;
    auto l = inner->find("list");
    if (l != inner->end() && l->is_array()) r.list = *l;
  }
  return r;
}

std::string pathEncode(const std::string& text) { return eng::percentEncode(text); }

}  // namespace app
