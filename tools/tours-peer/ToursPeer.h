#pragma once
// A loopback stand-in for the tours service and its picture host:
//   POST api/login  text/plain JSON {"email", "password"} with the headers
//                   Content-Type and Accept "text/plain", Accept-Language
//                   "ru-RU", Accept-Charset "utf-8": 200 {"type":"ok"} for an
//                   account of the fixture; otherwise 200 (401 for a bad
//                   password) {"type":..., "errors":[...]} saying why.
//   GET <path>      a picture (.png, .jpg) of the pictures folder by its path;
//                   a path set to fail answers 500; anything else 404.
// Every request is recorded (see LoopbackServer).
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tools/peer-common/LoopbackServer.h"

namespace peers {

class ToursPeer {
 public:
  // accounts: e-mail -> password; pictures: the folder served by path.
  ToursPeer(std::map<std::string, std::string> accounts, std::filesystem::path pictures);
  ~ToursPeer();
  ToursPeer(const ToursPeer&) = delete;
  ToursPeer& operator=(const ToursPeer&) = delete;

  bool start(int port = 0);
  void stop();
  int port() const { return server_.port(); }
  std::string url() const { return server_.url(); }
  const std::string& error() const { return server_.error(); }

  void failPath(const std::string& path);  // "/img/a_view.jpg" answers 500 from now on
  std::vector<Request> requests() const { return server_.requests(); }
  std::vector<Request> requests(const std::string& method, const std::string& path) const {
    return server_.requests(method, path);
  }
  bool waitForRequests(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const {
    return server_.waitForRequests(n, timeout);
  }
  void setLogger(std::function<void(const std::string&)> logger) { server_.setLogger(std::move(logger)); }
  bool setRecordFile(const std::string& path) { return server_.setRecordFile(path); }

  // A fixture file {"accounts": {"email": "password", ...}}; nothing with `error` on failure.
  static std::optional<std::map<std::string, std::string>> readAccounts(const std::filesystem::path& file,
                                                                         std::string& error);

 private:
  Reply handle(const Request& r);
  Reply login(const Request& r);
  Reply picture(const Request& r);

  const std::map<std::string, std::string> accounts_;
  const std::filesystem::path pictures_;
  mutable std::mutex mutex_;
  std::set<std::string> failing_;
  LoopbackServer server_;
};

}  // namespace peers
