/*
 * Answers logins from a fixed account table and serves pictures from a folder. The server calls
 * handle on its own threads, and handle picks login, picture or a plain 405. The accounts and the
 * folder are const after construction, so only the set of failing paths, which failPath may change
 * while requests run, needs mutex_. readAccounts is static and needs no peer, so it can supply the
 * table for the constructor.
 */
#include "tools/tours-peer/ToursPeer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace peers {

namespace {

Reply refusal(int status, const std::string& type, const std::string& why) {
  return {status, nlohmann::json{{"type", type}, {"errors", {why}}}.dump(), "application/json; charset=utf-8"};
}

std::string contentTypeOf(const std::filesystem::path& p) {
  auto ext = p.extension().string();
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  return "application/octet-stream";
}

}  // namespace

ToursPeer::ToursPeer(std::map<std::string, std::string> accounts, std::filesystem::path pictures)
    : accounts_(std::move(accounts)), pictures_(std::move(pictures)),
      server_([this](const Request& r) { return handle(r); }) {}

// The handler captures this, so serving has to end before the members it uses are destroyed.
ToursPeer::~ToursPeer() { stop(); }

bool ToursPeer::start(int port) { return server_.start(port); }
void ToursPeer::stop() { server_.stop(); }

void ToursPeer::failPath(const std::string& path) {
  std::lock_guard lock(mutex_);
  failing_.insert(path);
}

Reply ToursPeer::handle(const Request& r) {
  if (r.method == "POST" && r.path == "/api/login") return login(r);
  if (r.method == "GET") return picture(r);
  return {405, "", "text/plain"};
}

Reply ToursPeer::login(const Request& r) {
  const std::pair<const char*, const char*> headers[] = {{"Content-Type", "text/plain"},
                                                         {"Accept", "text/plain"},
                                                         {"Accept-Language", "ru-RU"},
                                                         {"Accept-Charset", "utf-8"}};
  for (auto& [name, value] : headers)
    if (r.header(name) != value) return refusal(400, "request", std::string("header ") + name + " must be " + value);
  // With exceptions off, malformed text yields a discarded value, which fails is_object below and
  // ends in the same 400.
  auto body = nlohmann::json::parse(r.body, nullptr, false);
  // contains comes before each operator[], which would otherwise insert a null member. The size
  // test refuses any extra member.
  if (!body.is_object() || !body.contains("email") || !body.contains("password") || !body["email"].is_string() ||
      !body["password"].is_string() || body.size() != 2)
    return refusal(400, "request", "the body must be {\"email\", \"password\"}");
  auto it = accounts_.find(body["email"].get<std::string>());
  // An unknown account is refused with status 200, so a client has to read "type" in the body to
  // tell it from success; a wrong password gets 401.
  if (it == accounts_.end()) return refusal(200, "auth", "Нет такого пользователя");
  if (it->second != body["password"].get<std::string>()) return refusal(401, "auth", "Неверный пароль");
  return {200, R"({"type":"ok"})", "application/json; charset=utf-8"};
}

Reply ToursPeer::picture(const Request& r) {
  {
    // The inner block releases the lock before the file is read, so slow reads don't hold up other
    // requests. The path is compared as received, before normalizing, and a failing path answers
    // 500 even if no such picture exists.
    std::lock_guard lock(mutex_);
    if (failing_.count(r.path)) return {500, "failing on purpose", "text/plain"};
  }
  // Only plain paths below the folder: no "..", no hidden names.
  std::filesystem::path rel = std::filesystem::path(r.path).relative_path().lexically_normal();
  // Normalizing has already folded inner steps, so "/a/../b.png" arrives as "b.png" and passes,
  // while a leading ".." remains and is refused. A trailing slash leaves an empty last part, also
  // a 404.
  for (auto& part : rel)
    if (part == ".." || part.string().empty() || part.string()[0] == '.') return {404, "", "text/plain"};
  // Pictures only: the fixture's other files are not served.
  if (rel.empty() || contentTypeOf(rel).rfind("image/", 0) != 0) return {404, "", "text/plain"};
  std::ifstream in(pictures_ / rel, std::ios::binary);
  if (!in) return {404, "", "text/plain"};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return {200, bytes.str(), contentTypeOf(rel)};
}

std::optional<std::map<std::string, std::string>> ToursPeer::readAccounts(const std::filesystem::path& file,
                                                                           std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  auto j = nlohmann::json::parse(in, nullptr, false);
  // Unparsable text and a missing record share this error; an empty "accounts" object is accepted
  // and gives an empty table.
  if (!j.is_object() || !j.contains("accounts") || !j["accounts"].is_object()) {
    error = file.string() + ": no \"accounts\" record";
    return std::nullopt;
  }
  std::map<std::string, std::string> out;
  for (auto& [email, pw] : j["accounts"].items()) {
    if (!pw.is_string()) {
      error = file.string() + ": the password of " + email + " is no text";
      return std::nullopt;
    }
    out[email] = pw.get<std::string>();
  }
  return out;
}

}  // namespace peers
