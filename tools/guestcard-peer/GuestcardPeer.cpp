/*
 * Answers the guest-card protocol from a JSON fixture held in memory. A login ties a token to an
 * account, and later calls are resolved through that token, so they reach just the terminals and
 * tariffs of the companies the account lists. A visit passes a chain of checks and is stored only
 * when it passes them all. The fixture is checked before the server may start, and the lookups
 * rely on that check when they index its members. One mutex guards the shared state and is held
 * for a whole request, so requests are handled one at a time.
 */
#include "tools/guestcard-peer/GuestcardPeer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace peers {

using nlohmann::json;

namespace {

// Ids arrive as numbers in the fixture and as decimal text in forms and paths.
std::string idText(const json& v) {
  // Ids are compared as text, so 7, 7.0 and "7" in a fixture all become "7" and match each other.
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
  if (v.is_number_float()) {
    double d = v.get<double>();
    // A fraction such as 7.5 falls through to the empty text, which checkFixture refuses as an id.
    if (std::floor(d) == d) return std::to_string(static_cast<long long>(d));
  }
  if (v.is_string()) return v.get<std::string>();
  return "";
}

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A missing member and one of another type both read as the empty text, so callers have a single
// "not given" case to test and nothing throws.
std::string text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Takes a JSON number or a text that starts with one: 10, "10" and "10%" all give 10. Anything
// else counts as 0, so a tariff without a usable discount takes nothing off the sum.
double number(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) return 0;
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) {
    try {
      return std::stod(it->get<std::string>());
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

// A decimal number as a user types it: digits with at most one "." or ",".
std::optional<double> parseSum(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  // At most 32 characters keeps the value far inside the range of a double, so std::stod cannot
  // throw for overflow.
  if (s.empty() || s.size() > 32) return std::nullopt;
  int dots = 0;
  for (char c : s) {
    // With only digits and dots let through, signs, spaces and exponents are refused, and the
    // result is never negative.
    if (c == '.') ++dots;
    else if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  // "5." and ".5" pass, but a lone dot has no digit and would make std::stod throw.
  if (dots > 1 || s == ".") return std::nullopt;
  return std::stod(s);
}

// Allows 1 to 18 digits. Any such number fits a long long, so the std::stoll that stores a visit's
// terminal id cannot overflow.
bool isDigits(const std::string& s) {
  return !s.empty() && s.size() < 19 &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A list member by reference (json::value would copy it, and pointers into
// the copy would dangle); a missing or non-list member reads as empty.
const json& listOf(const json& j, const char* key) {
  static const json empty = json::array();
  auto it = j.find(key);
  return it != j.end() && it->is_array() ? *it : empty;
}

json refusal(const std::string& message) { return {{"success", false}, {"message", message}}; }

std::string newToken() {
  static const char* hex = "0123456789abcdef";
  std::random_device rd;
  std::string t;
  for (int i = 0; i < 40; ++i) t += hex[rd() % 16];
  return t;
}

}  // namespace

// The lookups take no lock themselves: the caller holds the mutex. They return pointers into the
// fixture, which stay good because its lists are not resized once the constructor has stored it.
struct GuestcardPeer::State {
  json fixture;
  std::mutex mutex;
  // Logins add entries and nothing removes them, so an account may have several valid tokens at
  // once.
  std::map<std::string, std::string> tokens;  // token -> account email (lower case)
  std::vector<json> visits;

  const json* account(const std::string& email) const {
    for (const auto& a : fixture["accounts"])
      if (lower(text(a, "email")) == lower(email)) return &a;
    return nullptr;
  }
  json* accountMutable(const std::string& email) {
    for (auto& a : fixture["accounts"])
      if (lower(text(a, "email")) == lower(email)) return &a;
    return nullptr;
  }
  // Takes the id as JSON because an account's company list may hold numbers or texts; idText
  // brings both to one form.
  const json* company(const json& id) const {
    for (const auto& c : fixture["companies"])
      if (idText(c["id"]) == idText(id)) return &c;
    return nullptr;
  }
  const json* tariff(const std::string& id) const {
    for (const auto& t : fixture["tariffs"])
      if (idText(t["id"]) == id) return &t;
    return nullptr;
  }
  // The terminal of that id among the account's companies.
  const json* terminal(const json& acc, const std::string& id) const {
    // Searches only the companies the account lists, so another company's terminal looks the same
    // as one that does not exist. A listed id with no matching company is skipped.
    for (const auto& cid : listOf(acc, "companies")) {
      const json* c = company(cid);
      if (!c) continue;
      for (const auto& t : listOf(*c, "terminals"))
        if (idText(t["id"]) == id) return &t;
    }
    return nullptr;
  }
};

GuestcardPeer::GuestcardPeer(json fixture)
    : state_(std::make_unique<State>()), server_([this](const Request& r) { return handle(r); }) {
  // The check must come before the move, which leaves the parameter without its contents. A bad
  // fixture is stored too, but fixtureError_ then keeps start() from serving it.
  fixtureError_ = checkFixture(fixture);
  state_->fixture = std::move(fixture);
  if (fixtureError_.empty()) {
    // Fixed tokens of the fixture are valid from the start, so a saved login works.
    for (const auto& a : state_->fixture["accounts"])
      if (!text(a, "token").empty()) state_->tokens[text(a, "token")] = lower(text(a, "email"));
  }
  // The server calls inspectors directly and not through handle(), so the mutex is not yet held
  // here and has to be taken.
  server_.addInspector("visits", [this] {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return json(state_->visits);
  });
}

// The connection threads call handle() on this object, so they must be finished before its members
// go.
GuestcardPeer::~GuestcardPeer() { server_.stop(); }

std::optional<json> GuestcardPeer::readFixture(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) return error = "cannot read " + path, std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions turned off, a syntax error comes back as a discarded value instead of a throw.
  json j = json::parse(ss.str(), nullptr, false);
  if (j.is_discarded()) return error = path + " is no JSON", std::nullopt;
  // The constructor checks again, since a fixture may also be built in code; checking here lets
  // the message name the path.
  error = checkFixture(j);
  if (!error.empty()) return error = path + ": " + error, std::nullopt;
  return j;
}

std::string GuestcardPeer::checkFixture(const json& f) {
  if (!f.is_object()) return "the fixture is no JSON object";
  // All four lists must be there, even if empty: the lookups read them with the const operator[],
  // whose behaviour is undefined for a missing key.
  for (const char* list : {"accounts", "companies", "tariffs", "cards"})
    if (!f.contains(list) || !f[list].is_array()) return std::string("missing list ") + list;
  for (const auto& a : f["accounts"]) {
    if (text(a, "email").empty() || text(a, "password").empty()) return "an account without email or password";
    if (a.contains("companies") && !a["companies"].is_array()) return "account companies is no list";
  }
  // Counts over all companies together. A request names a terminal by its id alone, so the same id
  // in two companies would be ambiguous for an account that lists both.
  std::map<std::string, int> terminalIds;
  for (const auto& c : f["companies"]) {
    if (idText(c.value("id", json())).empty() || text(c, "name").empty()) return "a company without id or name";
    for (const auto& t : listOf(c, "terminals")) {
      std::string id = idText(t.value("id", json()));
      if (!isDigits(id)) return "a terminal id that is no whole number";
      if (++terminalIds[id] > 1) return "terminal id " + id + " used twice";
    }
  }
  for (const auto& t : f["tariffs"])
    if (idText(t.value("id", json())).empty() || text(t, "name").empty()) return "a tariff without id or name";
  // One code is enough, as a visit identifies the card by either its nfc or its qr code.
  for (const auto& c : f["cards"])
    if (text(c, "nfc").empty() && text(c, "qr").empty()) return "a card without nfc or qr code";
  return "";
}

std::string GuestcardPeer::demoFixturePath() { return GUESTCARD_DEMO_FIXTURE; }

bool GuestcardPeer::start(int port) {
  if (!fixtureError_.empty()) return false;
  return server_.start(port);
}

void GuestcardPeer::stop() { server_.stop(); }

// A fixture error comes first: with one, the server is never started and has nothing of its own to
// report.
const std::string& GuestcardPeer::error() const { return fixtureError_.empty() ? server_.error() : fixtureError_; }

std::vector<json> GuestcardPeer::visits() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->visits;
}

// Changes only the fixture in memory and takes effect with the next userList request. An unknown
// email is ignored.
void GuestcardPeer::setDeviceBlocked(const std::string& email, bool blocked) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  if (json* a = state_->accountMutable(email)) (*a)["deviceBlocked"] = blocked;
}

Reply GuestcardPeer::handle(const Request& r) {
  // Held until the reply is built, because the pointers from the lookups are in use all the way
  // down. Nothing below may call visits() or setDeviceBlocked(), which lock the same mutex.
  std::lock_guard<std::mutex> lock(state_->mutex);
  State& s = *state_;
  const std::string& p = r.path;

  if (p == "/auth") {
    if (r.method != "POST") return jsonReply(405, refusal("Method not allowed"));
    // A missing email reads as the empty text, which matches no account because checkFixture
    // insists on an email for each.
    const json* acc = s.account(r.field("email").value_or(""));
    if (!acc) return jsonReply(401, refusal("User not found"));
    if (text(*acc, "password") != r.field("password").value_or("")) return jsonReply(401, refusal("Invalid password"));
    std::string token = text(*acc, "token");
    // An account with a token in the fixture gets that same one at each login; the others get a
    // fresh one, and their earlier tokens keep working.
    if (token.empty()) token = newToken();
    s.tokens[token] = lower(text(*acc, "email"));
    return jsonReply(200, {{"success", true}, {"token", token}});
  }

  if (p == "/" || p.empty()) {
    // The stolen-device list: the reply's "d" is itself a JSON text.
    auto inner = [](int status, const json& d) { return jsonReply(status, {{"d", d.dump()}}); };
    if (r.method != "POST") return inner(405, {{"status", "error"}, {"message", "Method not allowed"}});
    json body = json::parse(r.body, nullptr, false);
    if (body.is_discarded() || !body.is_object() || !body.contains("par") || !body["par"].is_object())
      return inner(400, {{"status", "error"}, {"message", "Bad request"}});
    const json& par = body["par"];
    if (text(par, "action") != "userList") return inner(400, {{"status", "error"}, {"message", "Unknown action"}});
    // The token comes in the JSON body here, not in the header, so this branch has to stand before
    // the x-access-token check.
    auto t = s.tokens.find(text(par, "token"));
    const json* acc = t == s.tokens.end() ? nullptr : s.account(t->second);
    if (!acc) return inner(401, {{"status", "error"}, {"message", "Неверный токен"}});
    // A blocked device still gets HTTP 200; the client learns of the block only from the inner
    // status.
    if (acc->value("deviceBlocked", false)) return inner(200, {{"status", "fail"}});
    return inner(200, {{"status", "ok"}, {"list", listOf(*acc, "users")}});
  }

  // rfind with position 0 can match only at the very start, which makes it a prefix test. Whatever
  // passes it needs a valid token from here on.
  if (p.rfind("/process/", 0) != 0) return jsonReply(404, refusal("Not found"));

  auto token = r.header("x-access-token");
  if (!token || token->empty()) return jsonReply(401, refusal("Token missed"));
  auto t = s.tokens.find(*token);
  const json* acc = t == s.tokens.end() ? nullptr : s.account(t->second);
  if (!acc) return jsonReply(401, refusal("Неверный токен"));

  if (p == "/process/companies") {
    if (r.method != "GET") return jsonReply(405, refusal("Method not allowed"));
    json list = json::array();
    for (const auto& cid : listOf(*acc, "companies")) {
      const json* c = s.company(cid);
      if (!c) continue;
      json terminals = json::array();
      // Only id and name are copied. The tariffs are left for the separate call by terminal.
      for (const auto& term : listOf(*c, "terminals"))
        terminals.push_back({{"id", term["id"]}, {"name", term.value("name", "")}});
      list.push_back({{"id", (*c)["id"]}, {"name", (*c)["name"]}, {"terminals", terminals}});
    }
    json user = {{"email", text(*acc, "email")}, {"name", text(*acc, "name")}};
    return jsonReply(200, {{"success", true}, {"companies", list}, {"user", user}});
  }

  const std::string tariffsPrefix = "/process/tariffs/";
  if (p.rfind(tariffsPrefix, 0) == 0) {
    if (r.method != "GET") return jsonReply(405, refusal("Method not allowed"));
    const std::string id = p.substr(tariffsPrefix.size());
    // The tail of the path must be a plain number, so an empty one or "5/x" gets a 404, as does a
    // terminal outside the account's companies.
    const json* term = isDigits(id) ? s.terminal(*acc, id) : nullptr;
    if (!term) return jsonReply(404, refusal("Not found"));
    json list = json::array();
    // Tariff ids that match no tariff in the fixture are dropped from the reply.
    for (const auto& tid : listOf(*term, "tariffs"))
      if (const json* tariff = s.tariff(idText(tid))) list.push_back(*tariff);
    return jsonReply(200, {{"success", true}, {"tariffs", list}});
  }

  if (p == "/process/visit") {
    if (r.method != "POST") return jsonReply(405, refusal("Method not allowed"));
    const std::string terminalId = r.field("terminal_id").value_or("");
    const json* term = isDigits(terminalId) ? s.terminal(*acc, terminalId) : nullptr;
    if (!term) return jsonReply(404, refusal("Терминал не найден"));
    const std::string tariffId = r.field("tariff_id").value_or("");
    const json* tariff = nullptr;
    // The tariff has to be on this terminal's own list; being in the fixture is not enough.
    for (const auto& tid : listOf(*term, "tariffs"))
      if (idText(tid) == tariffId) tariff = s.tariff(tariffId);
    if (!tariff) return jsonReply(404, refusal("Тариф не найден"));

    auto qr = r.field("qr_code");
    auto nfc = r.field("nfs_code");
    // Exactly one code must be sent: equal has_value() results mean both or neither. The one that
    // was sent must not be empty either.
    if (qr.has_value() == nfc.has_value() || (qr ? qr->empty() : nfc->empty()))
      return jsonReply(400, refusal("Нет кода карты"));

    // Only a tariff of type "discount" needs a sum. For others a sum in the form is ignored, and
    // the visit carries neither sum nor toPay.
    const bool withSum = text(*tariff, "discountType") == "discount";
    std::optional<double> sum;
    if (withSum) {
      auto given = r.field("sum");
      if (!given) return jsonReply(400, refusal("Не указана сумма"));
      sum = parseSum(*given);
      if (!sum) return jsonReply(400, refusal("Неверная сумма"));
    }

    const json* card = nullptr;
    for (const auto& c : s.fixture["cards"]) {
      // NFC codes match in either letter case, so "04ab" finds "04AB", while QR codes must match
      // exactly.
      if (nfc && !text(c, "nfc").empty() && upper(text(c, "nfc")) == upper(*nfc)) card = &c;
      if (qr && !text(c, "qr").empty() && text(c, "qr") == *qr) card = &c;
      if (card) break;
    }
    if (!card) return jsonReply(404, refusal("Not found"));
    if (text(*card, "status") == "blocked") return jsonReply(403, refusal("Карта заблокирована"));

    // Visits are never removed, so the count plus one gives ids 1, 2, 3 without gaps or repeats.
    json visit = {{"id", static_cast<int>(s.visits.size()) + 1},
                  {"account", text(*acc, "email")},
                  {"terminal_id", std::stoll(terminalId)},
                  {"tariff_id", (*tariff)["id"]},
                  {"tariff", text(*tariff, "name")},
                  {"codeType", nfc ? "nfc" : "qr"},
                  {"code", nfc ? *nfc : *qr},
                  {"holder", text(*card, "holder")}};
    if (sum) {
      const double discount = number(*tariff, "discount");
      visit["sum"] = *sum;
      // Rounds to the nearest hundredth. A sum of 99.99 at 5 percent gives 94.9905; times 100 plus
      // 0.5 is 9499.55, the floor is 9499, and toPay is 94.99.
      visit["toPay"] = std::floor((*sum - *sum * discount / 100) * 100 + 0.5) / 100;
    }
    s.visits.push_back(visit);
    return jsonReply(200, {{"success", true}, {"message", "Визит зарегистрирован"}, {"visit", visit}});
  }

  return jsonReply(404, refusal("Not found"));
}

}  // namespace peers
