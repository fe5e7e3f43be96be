#pragma once
// A loopback stand-in for the restaurant's catalogue server. It serves
//   GET upload/config.json   the catalogue
//   GET upload/<picture>     the pictures
//   POST api.php             {method, container | id, opid} signed by the
//                            headers "DH" and "User-Agent" = MD5(DH + role
//                            word) "/" version; only the editor's word is
//                            let in, each "DH" once: a wrong digest, the
//                            customer's word or a "DH" seen before gets 403
//                            and changes nothing
// with the methods "uploadFile" (the served catalogue becomes the decoded
// container), "uploadPic" (stores the picture, answers status.id) and
// "delPic" (deletes <id>.jpg). It starts from a fixture folder (config.json
// and upload/) copied into memory, so the fixture itself never changes.
// Every api.php call is kept with the role it proved (GET /__calls).
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/peer-common/LoopbackServer.h"

namespace peers {

struct CatalogueCall {
  std::string method;  // "uploadFile", "uploadPic", "delPic"; "" when unreadable
  std::string role;    // "user", "editor", or "" when the digest was wrong
  std::string dh, userAgent, opid;
  std::string id;                    // delPic's id, uploadPic's answered id
  nlohmann::ordered_json catalogue;  // uploadFile's decoded catalogue, members in their order
  int status = 0;                    // what the peer answered
};

class CataloguePeer {
 public:
  static constexpr const char* kUserWord = "gost";  // the application's defaults
  static constexpr const char* kEditorWord = "kuhar";

  explicit CataloguePeer(std::string fixtureDir = defaultFixture(), std::string userWord = kUserWord,
                         std::string editorWord = kEditorWord);
  ~CataloguePeer();
  CataloguePeer(const CataloguePeer&) = delete;
  CataloguePeer& operator=(const CataloguePeer&) = delete;

  static std::string defaultFixture();
  bool start(int port = 0);
  void stop();
  int port() const { return server_.port(); }
  std::string url() const { return server_.url(); }  // the catalogue server's base address
  const std::string& error() const { return error_.empty() ? server_.error() : error_; }

  // Switches: the catalogue answers 404; downloads are cut half way.
  void setMissing(bool on);
  void setCutDownloads(bool on);
  // Replaces the answer of the next uploadPic calls (a hostile server).
  void setPicReply(std::optional<Reply> reply);
  void setCatalogue(const std::string& text);

  nlohmann::ordered_json catalogue() const;  // the served catalogue, decoded
  bool hasPicture(const std::string& name) const;
  std::vector<std::string> pictures() const;
  std::vector<CatalogueCall> calls() const;
  std::vector<CatalogueCall> calls(const std::string& method) const;

  std::vector<Request> requests() const { return server_.requests(); }
  void clearRequests() { server_.clearRequests(); }
  bool waitForRequests(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const {
    return server_.waitForRequests(n, timeout);
  }
  bool setRecordFile(const std::string& path) { return server_.setRecordFile(path); }
  void setLogger(std::function<void(const std::string&)> logger) { server_.setLogger(std::move(logger)); }

  static std::string md5Hex(const std::string& text);
  static std::optional<std::string> base64Decode(const std::string& text);

 private:
  Reply handle(const Request& r);
  Reply api(const Request& r);

  std::set<std::string> usedDh_;  // every "DH" that signed an editor call
  std::string userWord_, editorWord_;
  std::string error_;
  mutable std::mutex mutex_;
  std::string config_;
  std::map<std::string, std::string> pictures_;
  bool missing_ = false, cut_ = false;
  std::optional<Reply> picReply_;
  int nextPic_ = 1;
  std::vector<CatalogueCall> calls_;
  LoopbackServer server_;
};

}  // namespace peers
