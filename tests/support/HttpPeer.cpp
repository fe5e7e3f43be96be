/*
 * Runs a scripted HTTP server on a background thread and supplies the sockets and temporary
 * folders that network tests need. A request is turned into a PeerRequest, logged, matched against
 * the routes and answered by the chosen handler, after a delay if the reply asks for one. The test
 * thread adds routes and reads the log under the same mutex that the serving side takes. Shutting
 * down first wakes delayed replies, then stops the server and joins its thread.
 */
#include "tests/support/HttpPeer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

namespace testsup {

namespace fs = std::filesystem;

namespace {

bool iequals(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Splits before decoding, so an encoded "&" or "=" stays inside its value. "a=1&b&&c=x=y" gives a
// as "1", b as the empty text and c as "x=y"; the empty part is skipped. Repeated names are all
// kept.
void parseForm(const std::string& text, std::multimap<std::string, std::string>& out) {
  size_t i = 0;
  // After a trailing "&" i equals the size; substr then gives an empty part and the missing "&"
  // ends the loop.
  while (i <= text.size() && !text.empty()) {
    size_t amp = text.find('&', i);
    std::string part = text.substr(i, amp == std::string::npos ? std::string::npos : amp - i);
    if (!part.empty()) {
      size_t eq = part.find('=');
      if (eq == std::string::npos) out.emplace(formDecode(part), "");
      else out.emplace(formDecode(part.substr(0, eq)), formDecode(part.substr(eq + 1)));
    }
    if (amp == std::string::npos) break;
    i = amp + 1;
  }
}

bool pathMatches(const std::string& pattern, const std::string& path) {
  if (!pattern.empty() && pattern.back() == '*')
    return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  return pattern == path;
}

sockaddr_in loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// After a bind to port 0 the system has picked the port, and getsockname is how to learn it.
int boundPort(int fd) {
  sockaddr_in a{};
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  return ntohs(a.sin_port);
}

}  // namespace

// "a%20b+c" becomes "a b c". A "%" without two hex digits after it, as in "%4" or "%zz", is copied
// unchanged.
std::string formDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out.push_back(' ');
    } else if (s[i] == '%' && i + 2 < s.size() + 0 && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out.push_back(static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16)));
      // Skips the two digits; the loop's own step passes the "%".
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

std::optional<std::string> PeerRequest::header(const std::string& name) const {
  for (auto& [k, v] : headers)
    if (iequals(k, name)) return v;
  return std::nullopt;
}

std::string PeerRequest::param(const std::string& name) const {
  auto it = params.find(name);
  return it == params.end() ? std::string() : it->second;
}

struct Route {
  std::string method, path;
  HttpPeer::Handler handler;
};

struct HttpPeer::Impl {
  httplib::Server server;
  std::thread thread;

  // Guards routes and log, which the server's threads and the test thread both use.
  mutable std::mutex m;
  mutable std::condition_variable arrived;
  std::vector<Route> routes;  // later scripts win
  std::vector<PeerRequest> log;

  // Guards stopping alone, so a reply waiting out its delay has nothing to do with the lock on the
  // log.
  std::mutex stopM;
  std::condition_variable stopCv;
  bool stopping = false;

  void serve(const httplib::Request& req, httplib::Response& res) {
    PeerRequest r;
    r.method = req.method;
    r.path = req.path;
    auto q = req.target.find('?');
    if (q != std::string::npos) r.query = req.target.substr(q + 1);
    for (auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
    r.body = req.body;
    parseForm(r.query, r.params);
    auto ct = r.header("Content-Type");
    // Only the beginning is compared, so a charset after the media type does no harm. Body fields
    // join the query's parameters in the same map.
    if (ct && ct->rfind("application/x-www-form-urlencoded", 0) == 0) parseForm(r.body, r.params);

    Handler h;
    {
      // The lock covers logging and the choice of route, and ends before the handler runs. A
      // handler may therefore call the peer's own methods, which would deadlock if m were still
      // held. The handler is copied out because a new route can move the vector's elements.
      std::lock_guard<std::mutex> lock(m);
      log.push_back(r);
      // Searching from the back lets a newer script replace an older one for the same path. A HEAD
      // request is also answered by a GET script.
      for (auto it = routes.rbegin(); it != routes.rend(); ++it)
        if ((it->method == "*" || it->method == r.method || (r.method == "HEAD" && it->method == "GET")) &&
            pathMatches(it->path, r.path)) {
          h = it->handler;
          break;
        }
    }
    // Comes before the handler and the delay, so waitForRequests can return while the client still
    // waits for its answer.
    arrived.notify_all();
    PeerReply reply = h ? h(r) : PeerReply{404, "not scripted"};
    if (reply.delayMs > 0) {
      std::unique_lock<std::mutex> lock(stopM);
      // A plain sleep would hold up the destructor for the whole delay; this wait ends as soon as
      // stopping is set.
      stopCv.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [&] { return stopping; });
    }
    res.status = reply.status;
    for (auto& [k, v] : reply.headers) res.set_header(k, v);
    res.set_content(reply.body, reply.contentType.c_str());
  }
};

HttpPeer::HttpPeer() : impl_(std::make_unique<Impl>()) {
  // The raw pointer stays valid in the handlers: Impl lives on the heap, and the destructor joins
  // the thread before Impl is freed.
  auto* impl = impl_.get();
  auto h = [impl](const httplib::Request& req, httplib::Response& res) { impl->serve(req, res); };
  impl->server.Get(".*", h);
  impl->server.Post(".*", h);
  impl->server.Put(".*", h);
  impl->server.Patch(".*", h);
  impl->server.Delete(".*", h);
  impl->server.Options(".*", h);
  // One request per connection: an idle keep-alive connection would hold the
  // server's stop() for seconds.
  impl->server.set_keep_alive_max_count(1);
  // Binding here, before the thread starts, makes the port known when the constructor returns.
  port_ = impl->server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    ADD_FAILURE() << "HttpPeer: cannot bind 127.0.0.1";
    return;
  }
  impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  // Waits up to about two seconds for the listening loop, so a test normally gets a server that is
  // already running.
  for (int i = 0; i < 1000 && !impl->server.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

HttpPeer::~HttpPeer() {
  {
    // Setting the flag under the lock keeps a delayed reply from missing the wake-up between its
    // check and its wait.
    std::lock_guard<std::mutex> lock(impl_->stopM);
    impl_->stopping = true;
  }
  impl_->stopCv.notify_all();
  impl_->server.stop();
  // There is no thread to join when the bind failed.
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string HttpPeer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpPeer::on(const std::string& method, const std::string& path, PeerReply reply) {
  handle(method, path, [reply](const PeerRequest&) { return reply; });
}

void HttpPeer::handle(const std::string& method, const std::string& path, Handler h) {
  std::lock_guard<std::mutex> lock(impl_->m);
  impl_->routes.push_back({method, path, std::move(h)});
}

void HttpPeer::onSequence(const std::string& method, const std::string& path, std::vector<PeerReply> replies) {
  // Shared because serve copies the handler for each request, and every copy must advance the same
  // counter; a mutex could not be copied anyway.
  auto state = std::make_shared<std::pair<std::mutex, size_t>>();
  auto list = std::make_shared<std::vector<PeerReply>>(std::move(replies));
  handle(method, path, [state, list](const PeerRequest&) {
    std::lock_guard<std::mutex> lock(state->first);
    if (list->empty()) return PeerReply{404, "not scripted"};
    // With two replies the index runs 0, 1, 1, and so on, which repeats the last one.
    size_t i = std::min(state->second++, list->size() - 1);
    return (*list)[i];
  });
}

std::vector<PeerRequest> HttpPeer::requests() const {
  std::lock_guard<std::mutex> lock(impl_->m);
  // Returns a copy, so the caller can read it while new requests arrive.
  return impl_->log;
}

std::vector<PeerRequest> HttpPeer::requests(const std::string& method, const std::string& path) const {
  std::vector<PeerRequest> out;
  std::lock_guard<std::mutex> lock(impl_->m);
  for (auto& r : impl_->log)
    if ((method == "*" || r.method == method) && pathMatches(path, r.path)) out.push_back(r);
  return out;
}

size_t HttpPeer::count() const {
  std::lock_guard<std::mutex> lock(impl_->m);
  return impl_->log.size();
}

size_t HttpPeer::count(const std::string& method, const std::string& path) const {
  return requests(method, path).size();
}

std::optional<PeerRequest> HttpPeer::last() const {
  std::lock_guard<std::mutex> lock(impl_->m);
  if (impl_->log.empty()) return std::nullopt;
  return impl_->log.back();
}

void HttpPeer::clearRequests() {
  std::lock_guard<std::mutex> lock(impl_->m);
  impl_->log.clear();
}

bool HttpPeer::waitForRequests(size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(impl_->m);
  // Returns at once when enough requests are already logged, and false when the time runs out. The
  // count is the log's present size, so clearRequests starts it again from zero.
  return impl_->arrived.wait_for(lock, timeout, [&] { return impl_->log.size() >= n; });
}

// ---- TempSandbox

TempSandbox::TempSandbox(const std::string& prefix) {
  std::string tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer that ends
  // in a zero byte.
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) {
    ADD_FAILURE() << "TempSandbox: cannot make " << tmpl;
    return;
  }
  path_ = name.data();
}

TempSandbox::~TempSandbox() {
  // The path is empty when the folder could not be made, and then there is nothing to remove.
  if (path_.empty()) return;
  std::error_code ec;
  // Tests may leave owner-only or read-only folders; open them up to remove them.
  for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

// ---- ports

int closedPort() {
  // Bound but never listening, and held to the end of the process: a SYN to
  // it is refused, and a peer of a test running beside this one cannot be
  // handed the same port, as it could once a released port was reused.
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a = loopback(0);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ADD_FAILURE() << "closedPort: cannot bind";
    if (fd >= 0) ::close(fd);
    return 1;
  }
  return boundPort(fd);
}

SilentListener::SilentListener() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = loopback(0);
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd_, 0) != 0) {
    ADD_FAILURE() << "SilentListener: cannot listen";
    return;
  }
  port_ = boundPort(listenFd_);
  // With backlog 0 Linux queues one connection; a few more fillers make sure
  // the queue is full, after which the kernel drops further SYNs silently.
  sockaddr_in to = loopback(port_);
  // The sockets do not block, so connect returns at once even when the queue is already full. They
  // stay open until the destructor closes them.
  for (int i = 0; i < 4; ++i) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
    fillers_.push_back(fd);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the handshakes settle
}

SilentListener::~SilentListener() {
  for (int fd : fillers_) ::close(fd);
  if (listenFd_ >= 0) ::close(listenFd_);
}

}  // namespace testsup
