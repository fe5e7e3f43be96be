/*
 * Serves a restaurant catalogue and its pictures from memory and lets signed calls change them.
 * The constructor copies the fixture folder into config_ and pictures_; handle answers downloads
 * from that copy and passes api.php posts to api, which proves the role, applies the change and
 * records the call. Request handling, switches and getters share this state under mutex_. That
 * mutex is not recursive, so code holding it must not call a method that locks it again.
 */
#include "tools/catalogue-peer/CataloguePeer.h"

#include <openssl/evp.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace peers {

namespace {

Reply textReply(int status, const std::string& text) {
  return Reply{status, text, "text/plain; charset=utf-8"};
}

// An empty file gives an empty string; nullopt means that the file could not be opened.
std::optional<std::string> readWhole(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A plain picture file name: no path, nothing hidden.
bool plainName(const std::string& n) {
  // Between 1 and 128 characters; refusing a leading dot also rules out "." and "..".
  if (n.empty() || n.size() > 128 || n[0] == '.') return false;
  // The cast matters because isalnum is undefined for the negative values a plain char can hold.
  for (char c : n)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

std::string jsonText(const nlohmann::json& j, const char* key) {
  // find returns end() for a value that is not an object too, so a missing key, a wrong type and a
  // non-object all give "".
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string CataloguePeer::defaultFixture() { return CATALOGUE_PEER_FIXTURE; }

// server_ is the last member declared, so the state its handler uses is built before it and
// destroyed after it.
CataloguePeer::CataloguePeer(std::string fixtureDir, std::string userWord, std::string editorWord)
    : userWord_(std::move(userWord)),
      editorWord_(std::move(editorWord)),
      server_([this](const Request& r) { return handle(r); }) {
  namespace fs = std::filesystem;
  // The text is kept unparsed. Without the file error_ is set, and start then refuses to run.
  if (auto c = readWhole(fs::path(fixtureDir) / "config.json"))
    config_ = *c;
  else
    error_ = "no config.json in " + fixtureDir;
  std::error_code ec;
  // With ec a missing upload folder gives an empty range instead of an exception, so the peer
  // simply has no pictures.
  for (const auto& e : fs::directory_iterator(fs::path(fixtureDir) / "upload", ec))
    if (e.is_regular_file())
      if (auto bytes = readWhole(e.path())) pictures_[e.path().filename().string()] = *bytes;
  server_.addInspector("calls", [this] {
    auto all = nlohmann::json::array();
    // calls() locks and returns a copy, so the list is built without holding the mutex.
    for (const auto& c : calls())
      all.push_back({{"method", c.method},
                     {"role", c.role},
                     {"id", c.id},
                     {"status", c.status},
                     {"catalogue", c.catalogue}});
    return all;
  });
  // The round trip through text turns the ordered_json into the plain json returned here.
  server_.addInspector("catalogue", [this] { return nlohmann::json::parse(catalogue().dump()); });
}

// Stops the server while the state its handler uses is still alive.
CataloguePeer::~CataloguePeer() { server_.stop(); }

bool CataloguePeer::start(int port) { return error_.empty() && server_.start(port); }
void CataloguePeer::stop() { server_.stop(); }

void CataloguePeer::setMissing(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  missing_ = on;
}

void CataloguePeer::setCutDownloads(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  cut_ = on;
}

void CataloguePeer::setPicReply(std::optional<Reply> reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  picReply_ = std::move(reply);
}

void CataloguePeer::setCatalogue(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Taken as it is, so malformed text can be served as well.
  config_ = text;
}

nlohmann::ordered_json CataloguePeer::catalogue() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // With exceptions off, malformed text yields a discarded value instead of a throw.
  return nlohmann::ordered_json::parse(config_, nullptr, false);
}

bool CataloguePeer::hasPicture(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pictures_.count(name) > 0;
}

std::vector<std::string> CataloguePeer::pictures() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> out;
  for (const auto& [name, bytes] : pictures_) out.push_back(name);
  return out;
}

std::vector<CatalogueCall> CataloguePeer::calls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

std::vector<CatalogueCall> CataloguePeer::calls(const std::string& method) const {
  std::vector<CatalogueCall> out;
  // The other overload does the locking; taking mutex_ here as well would deadlock.
  for (auto& c : calls())
    if (c.method == method) out.push_back(c);
  return out;
}

std::string CataloguePeer::md5Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    // High half first, so the byte 0x5B becomes "5b". Digests are compared as text, so upper-case
    // hex does not match.
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

// Strict decoding: the length must be a multiple of 4, and line breaks or spaces are refused.
// Empty text decodes to an empty string.
std::optional<std::string> CataloguePeer::base64Decode(const std::string& text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      // "=" may stand only in the last two places of the final group, and once it has appeared no
      // other character may follow.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
      } else if (pad || (v[k] = value(c)) < 0) {
        return std::nullopt;
      }
    }
    // Four 6-bit values make 24 bits. "TWE=" gives 19, 22, 4, 0, so n = 0x4D6100; with one pad the
    // bytes 0x4D and 0x61 come out as "Ma".
    unsigned n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out += static_cast<char>(n >> 16);
    if (pad < 2) out += static_cast<char>((n >> 8) & 255);
    if (pad < 1) out += static_cast<char>(n & 255);
  }
  return out;
}

Reply CataloguePeer::handle(const Request& r) {
  if (r.method == "POST" && r.path == "/api.php") return api(r);
  if (r.method != "GET" || r.path.rfind("/upload/", 0) != 0) return textReply(404, "Not found");
  // 8 is the length of "/upload/".
  const std::string name = r.path.substr(8);
  std::lock_guard<std::mutex> lock(mutex_);
  Reply out;
  if (name == "config.json") {
    // The switch concerns the catalogue alone; pictures are still served.
    if (missing_) return textReply(404, "Not found");
    out = Reply{200, config_, "application/json; charset=utf-8"};
  } else {
    auto it = pictures_.find(name);
    if (!plainName(name) || it == pictures_.end()) return textReply(404, "Not found");
    out = Reply{200, it->second, "image/jpeg"};
  }
  if (cut_) {
    // The full length must be noted before the body shrinks: 1000 bytes are announced and 500
    // sent. The 404 replies have returned earlier and stay whole.
    out.declaredLength = out.body.size();
    out.body.resize(out.body.size() / 2);
  }
  return out;
}

Reply CataloguePeer::api(const Request& r) {
  CatalogueCall call;
  call.dh = r.header("DH").value_or("");
  call.userAgent = r.header("User-Agent").value_or("");
  // An unreadable body does not throw. The method stays "" and the call is still recorded.
  auto body = nlohmann::json::parse(r.body, nullptr, false);
  if (body.is_object()) {
    call.method = jsonText(body, "method");
    call.opid = jsonText(body, "opid");
  }
  // Without a slash find gives npos, and the whole header counts as the digest.
  const std::string digest = call.userAgent.substr(0, call.userAgent.find('/'));
  // An empty "DH" proves no role, even with a matching digest.
  if (!call.dh.empty() && digest == md5Hex(call.dh + editorWord_))
    call.role = "editor";
  else if (!call.dh.empty() && digest == md5Hex(call.dh + userWord_))
    call.role = "user";

  std::lock_guard<std::mutex> lock(mutex_);
  // Copies call as it stands at that moment, so id and catalogue must be filled in before. It
  // relies on the lock taken above.
  auto answer = [&](Reply reply) {
    call.status = reply.status;
    calls_.push_back(call);
    return reply;
  };
  // Every method here is the editor's: a customer's signature proves too
  // little, and a "DH" that signed a call before is a replay.
  if (call.role != "editor") return answer(textReply(403, "Forbidden"));
  // insert reports false for a value already in the set. The "DH" is spent here, even if the body
  // is then refused with 400.
  if (!usedDh_.insert(call.dh).second) return answer(textReply(403, "Forbidden"));
  if (!body.is_object()) return answer(textReply(400, "Bad request"));
  if (call.method == "uploadFile") {
    auto text = base64Decode(jsonText(body, "container"));
    // A failed decode becomes a null value, which the object check below turns into the same 400.
    auto cat = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
    if (!cat.is_object() || !cat.contains("content") || !cat["content"].is_array())
      return answer(textReply(400, "Bad catalogue"));
    call.catalogue = cat;
    config_ = cat.dump(2);
    return answer(jsonReply(200, {{"status", {{"ok", true}}}}));
  }
  if (call.method == "uploadPic") {
    // The set reply stays in force until setPicReply changes it; meanwhile nothing is stored and
    // no number is used.
    if (picReply_) return answer(*picReply_);
    auto bytes = base64Decode(jsonText(body, "container"));
    if (!bytes || bytes->empty()) return answer(textReply(400, "Bad picture"));
    // Counted after the picture is accepted, so the first one is "pic1", stored as "pic1.jpg".
    // Deleting it does not free the number.
    call.id = "pic" + std::to_string(nextPic_++);
    pictures_[call.id + ".jpg"] = *bytes;
    return answer(jsonReply(200, {{"status", {{"id", call.id}}}}));
  }
  if (call.method == "delPic") {
    call.id = jsonText(body, "id");
    // Erasing an unknown id changes nothing and is still answered with ok.
    pictures_.erase(call.id + ".jpg");
    return answer(jsonReply(200, {{"status", {{"ok", true}}}}));
  }
  return answer(textReply(400, "Unknown method"));
}

}  // namespace peers
