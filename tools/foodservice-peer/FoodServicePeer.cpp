/*
 * Answers POST calls under three path prefixes, taking its data from a JSON fixture and its
 * sessions, devices and orders from memory. The server calls handle on a connection thread; handle
 * takes mutex_ once and passes the rest of the path to listing or ordering, which rely on that
 * lock being held. A login issues a token as a cookie, and the later calls look that token up
 * again.
 */
#include "tools/foodservice-peer/FoodServicePeer.h"

#include <fstream>
#include <random>
#include <sstream>

namespace peers {

namespace {

// Successes and refusals both travel as HTTP 200, so a client has to read "type" to tell them
// apart.
Reply ok(const nlohmann::json& data) {
  return jsonReply(200, {{"type", "ok"}, {"data", data}, {"errors", nlohmann::json::array()}});
}
// The caller chooses the shape of errors: an array of messages, or an object keyed by the field at
// fault.
Reply refused(const nlohmann::json& errors) {
  return jsonReply(200, {{"type", "error"}, {"data", nlohmann::json::array()}, {"errors", errors}});
}

// A header parameter's value (name="value") from a Content-Disposition line.
std::string param(const std::string& line, const std::string& name) {
  // The key takes in the opening quote, so an unquoted value is not found.
  const std::string key = name + "=\"";
  for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
    // Looking for name=" also hits the tail of filename=". In form-data; filename="a.png";
    // name="image" the first hit follows an "e" and is passed over, the second follows a space and
    // yields image.
    if (at > 0 && line[at - 1] != ' ' && line[at - 1] != ';') continue;
    size_t from = at + key.size(), to = line.find('"', from);
    if (to == std::string::npos) return "";
    return line.substr(from, to - from);
  }
  return "";
}

// The value of one cookie of the request's "Cookie" header.
std::string cookie(const Request& r, const std::string& name) {
  const std::string all = r.header("Cookie").value_or("");
  size_t at = 0;
  while (at < all.size()) {
    size_t end = all.find(';', at);
    if (end == std::string::npos) end = all.size();
    std::string pair = all.substr(at, end - at);
    while (!pair.empty() && pair.front() == ' ') pair.erase(0, 1);
    // A prefix test, so the name must match from the start of the pair: order_session=1-ab gives
    // 1-ab. A missing cookie gives the empty text, which newToken cannot produce.
    if (pair.rfind(name + "=", 0) == 0) return pair.substr(name.size() + 1);
    at = end + 1;
  }
  return "";
}

// Takes the reply by value so that a refusal can carry a cookie as well as a success. The path
// keeps each service's cookie from being sent to the other.
Reply withCookie(Reply reply, const std::string& name, const std::string& token, const std::string& path) {
  reply.headers.emplace_back("Set-Cookie", name + "=" + token + "; Path=" + path + "; HttpOnly");
  return reply;
}

Reply needsLogin() { return refused(nlohmann::json::array({"Требуется вход"})); }

// The cast to unsigned char matters for non-ASCII bytes, since tolower is undefined for other
// negative values.
std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Walks the body as delimiter, part head, blank line, bytes, next delimiter, and returns the parts
// only once the closing delimiter is seen. A truncated body therefore gives nothing rather than a
// partial list.
std::optional<std::vector<FormPart>> parseMultipart(const std::string& contentType, const std::string& body) {
  const std::string key = "boundary=";
  size_t b = contentType.find(key);
  if (lower(contentType).rfind("multipart/form-data", 0) != 0 || b == std::string::npos) return std::nullopt;
  std::string boundary = contentType.substr(b + key.size());
  if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
    boundary = boundary.substr(1, boundary.size() - 2);
  // MIME limits a boundary to 70 characters.
  if (boundary.empty() || boundary.size() > 70) return std::nullopt;
  const std::string delim = "--" + boundary;
  // The body must open with the delimiter; text before it is not accepted. With boundary X the
  // delimiter is --X, and the first part head starts at 3 + 2 = 5.
  if (body.rfind(delim + "\r\n", 0) != 0) return std::nullopt;
  std::vector<FormPart> parts;
  size_t pos = delim.size() + 2;
  for (;;) {
    size_t headEnd = body.find("\r\n\r\n", pos);
    if (headEnd == std::string::npos) return std::nullopt;
    FormPart part;
    std::istringstream head(body.substr(pos, headEnd - pos));
    for (std::string line; std::getline(head, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::string l = lower(line);
      if (l.rfind("content-disposition:", 0) == 0) {
        part.name = param(line, "name");
        part.fileName = param(line, "filename");
      } else if (l.rfind("content-type:", 0) == 0) {
        // 13 is the length of "content-type:". The value is cut from the original line, so it
        // keeps its case.
        part.contentType = line.substr(13);
        while (!part.contentType.empty() && part.contentType.front() == ' ') part.contentType.erase(0, 1);
      }
    }
    size_t dataFrom = headEnd + 4;
    // The line break before a delimiter belongs to the delimiter, so file bytes come out
    // unchanged, including their own line breaks. An empty part has next equal to dataFrom.
    size_t next = body.find("\r\n" + delim, dataFrom);
    if (next == std::string::npos) return std::nullopt;
    part.bytes = body.substr(dataFrom, next - dataFrom);
    parts.push_back(std::move(part));
    pos = next + 2 + delim.size();
    // Two dashes after the delimiter end the form, and a line break starts another part.
    if (body.compare(pos, 2, "--") == 0) return parts;
    if (body.compare(pos, 2, "\r\n") != 0) return std::nullopt;
    pos += 2;
  }
}

std::string FoodServicePeer::defaultFixture() { return FOODSERVICE_PEER_FIXTURE; }

// Parsing runs without exceptions, so an unreadable file and malformed JSON both end as a
// non-object and set error_, which makes start() fail. The handler captures this but runs only
// after start().
FoodServicePeer::FoodServicePeer(std::string fixtureFile)
    : server_([this](const Request& r) { return handle(r); }) {
  std::ifstream f(fixtureFile);
  std::ostringstream s;
  s << f.rdbuf();
  fixture_ = nlohmann::json::parse(s.str(), nullptr, false);
  if (!fixture_.is_object()) error_ = "no fixture in " + fixtureFile;
  server_.addInspector("orders", [this] {
    auto all = nlohmann::json::array();
    // Inspectors run without mutex_ held, so orders() can lock here. The listing gives the
    // picture's size instead of its bytes.
    for (const auto& o : orders())
      all.push_back({{"paymentID", o.paymentId},
                     {"name", o.image.fileName},
                     {"type", o.image.contentType},
                     {"size", o.image.bytes.size()}});
    return all;
  });
}

// Stopping joins the connection threads while the members that handle uses still exist.
FoodServicePeer::~FoodServicePeer() { server_.stop(); }

bool FoodServicePeer::start(int port) { return error_.empty() && server_.start(port); }
void FoodServicePeer::stop() { server_.stop(); }

void FoodServicePeer::setRefuseLogins(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  refuse_ = on;
}

// The device's password is its login. With loggedIn set, each call opens another session, whose
// token a later login hands back.
void FoodServicePeer::addDevice(const std::string& login, bool loggedIn) {
  std::lock_guard<std::mutex> lock(mutex_);
  devices_[login] = login;
  if (loggedIn) sessions_[newToken()] = login;
}

size_t FoodServicePeer::sessions() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return sessions_.size();
}

// Callers must hold mutex_, which guards nextToken_. The counter keeps tokens distinct whatever
// the random digits are: the first is "1-" and 24 hex digits.
std::string FoodServicePeer::newToken() {
  static const char* hex = "0123456789abcdef";
  std::random_device rd;
  std::string t = std::to_string(++nextToken_) + "-";
  for (int i = 0; i < 24; ++i) t += hex[rd() % 16];
  return t;
}

std::vector<std::string> FoodServicePeer::registrations() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return registrations_;
}

std::vector<FoodOrder> FoodServicePeer::orders() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return orders_;
}

Reply FoodServicePeer::handle(const Request& r) {
  if (r.method != "POST") return jsonReply(405, {{"error", "POST only"}});
  // The mutex is not recursive, so code reached from here must use the members directly and not
  // sessions(), orders() or registrations().
  std::lock_guard<std::mutex> lock(mutex_);
  // 9 is the length of "/listing/", so "/listing/login" passes on "login"; "/order/" takes 7 in
  // the same way.
  if (r.path.rfind("/listing/", 0) == 0) return listing(r, r.path.substr(9));
  if (r.path.rfind("/order/", 0) == 0) return ordering(r, r.path.substr(7));
  if (r.path == "/client/listing") {
    // With no parent field the search is for an empty parent, which matches the elements whose
    // header names none.
    const std::string parent = r.field("parent").value_or("");
    auto data = nlohmann::json::array();
    for (const auto& el : fixture_.value("clientListing", nlohmann::json::array())) {
      auto h = el.value("header", nlohmann::json::object());
      std::string p = h.value("parent", "");
      if (p == parent) data.push_back(el);
    }
    return ok(data);
  }
  return jsonReply(404, {{"error", "no such service"}});
}

Reply FoodServicePeer::listing(const Request& r, const std::string& op) {
  auto account = fixture_.value("account", nlohmann::json::object());
  if (op == "login") {
    // An absent field is an empty optional, which equals no string, so a login lacking either
    // field is refused.
    if (r.field("email") != account.value("email", "") || r.field("password") != account.value("password", ""))
      return refused(nlohmann::json::array({"Неверный e-mail или пароль"}));
    const std::string token = newToken();
    // Earlier tokens stay valid after a new login, and no call on this service ends them.
    listingTokens_.insert(token);
    return withCookie(ok(nlohmann::json::object()), "listing_session", token, "/listing/");
  }
  if (op == "listing") {
    if (!listingTokens_.count(cookie(r, "listing_session"))) return needsLogin();
    return ok(fixture_.value("listing", nlohmann::json::array()));
  }
  return jsonReply(404, {{"error", "no such call"}});
}

Reply FoodServicePeer::ordering(const Request& r, const std::string& op) {
  const std::string login = r.field("login").value_or("");
  if (op == "login") {
    auto it = devices_.find(login);
    // The end() test must come before the password is read through the iterator. Errors here is an
    // object keyed by "password", unlike the plain arrays elsewhere.
    if (refuse_ || it == devices_.end() || it->second != r.field("password").value_or(""))
      return refused({{"password", {"Неверный логин или пароль."}}});
    // sessions_ is keyed by token, so finding a device's session takes a scan. The password has
    // already matched, and handing back the open token lets a client that lost its cookie carry on
    // or log out.
    for (const auto& [token, who] : sessions_)
      if (who == login)
        return withCookie(refused(nlohmann::json::array({"Вход уже выполнен."})), "order_session", token, "/order/");
    const std::string token = newToken();
    sessions_[token] = login;
    return withCookie(ok(nlohmann::json::object()), "order_session", token, "/order/");
  }
  if (op == "registration") {
    // Registration opens no session; the client still has to log in. The uid counts registrations,
    // so the first is "u1".
    if (login.empty() || devices_.count(login)) return refused(nlohmann::json::array({"Логин занят"}));
    devices_[login] = r.field("password").value_or("");
    registrations_.push_back(login);
    return ok({{"uid", "u" + std::to_string(registrations_.size())}});
  }
  // Everything else answers only a live session.
  if (!sessions_.count(cookie(r, "order_session"))) return needsLogin();
  if (op == "orders") return ok(fixture_.value("orders", nlohmann::json::array()));
  if (op == "get_entity") {
    auto items = fixture_.value("items", nlohmann::json::object());
    auto uid = r.field("uid").value_or("");
    if (!items.contains(uid)) return refused(nlohmann::json::array({"Нет такой записи"}));
    return ok(items[uid]);
  }
  if (op == "order_create") {
    auto parts = parseMultipart(r.header("Content-Type").value_or(""), r.body);
    if (!parts) return refused(nlohmann::json::array({"Плохая форма"}));
    FoodOrder o;
    // Parts with other names are ignored, and a repeated name keeps its last value.
    for (auto& p : *parts) {
      if (p.name == "paymentID") o.paymentId = p.bytes;
      if (p.name == "image") o.image = p;
    }
    // Catches both a missing image part and an empty file, before anything is stored.
    if (o.image.bytes.empty()) return refused(nlohmann::json::array({"Нет фотографии оплаты"}));
    orders_.push_back(o);
    // The size is taken after the push, so the first order gets "o3" and the second "o4".
    return ok({{"uid", "o" + std::to_string(orders_.size() + 2)}});
  }
  if (op == "logout") {
    sessions_.erase(cookie(r, "order_session"));
    return ok(nlohmann::json::object());
  }
  // Reached only with a live session; without one, an unknown call gets the login refusal instead.
  return jsonReply(404, {{"error", "no such call"}});
}

}  // namespace peers
