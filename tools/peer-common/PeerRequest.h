#pragma once
// What a loopback peer received and what it answers, plus the form codec the
// peers share. Peers record every request so tests can check exactly what the
// application sent.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace peers {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string method;
  std::string path;   // without the query
  std::string query;  // raw text after "?", if any
  Fields headers;     // as received
  std::string body;
  Fields form;        // decoded form fields of a form body, in body order

  // First header of that name, compared without regard to case.
  std::optional<std::string> header(const std::string& name) const;
  // First form field of that name.
  std::optional<std::string> field(const std::string& name) const;
  // The record as JSON; with maskSecrets, password fields and their body are
  // shown as "***" so exported records never carry a password.
  nlohmann::json toJson(bool maskSecrets = true) const;
};

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json; charset=utf-8";
  // When set, the Content-Length announced instead of the body's size: a
  // larger one makes a cut transfer.
  std::optional<size_t> declaredLength;
  Fields headers;  // further headers ("Set-Cookie"), sent in this order
};

// Percent-decodes one form value or name ("+" is a blank; a bad escape is kept as is).
std::string formDecode(const std::string& s);
// Percent-encodes like the application's form encoder: letters, digits kept,
// the blank as "+", every other byte as "%XX" (upper-case hex).
std::string formEncode(const std::string& s);
// Splits "a=1&b=2" into decoded pairs; empty pieces are skipped.
Fields parseForm(const std::string& body);

// A JSON reply text.
Reply jsonReply(int status, const nlohmann::json& j);

}  // namespace peers
