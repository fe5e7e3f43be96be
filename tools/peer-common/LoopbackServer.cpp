/*
 * Listens on the loopback address, parses one HTTP request per connection, records it and sends
 * back the handler's reply. acceptLoop gives each client to a worker running serveConnection,
 * which builds the Request and calls serve; paths starting with "/__" go to inspection, the rest
 * to the handler. stop() puts a byte in the wake pipe that no thread reads, so each poll on it
 * returns, then joins the threads. mutex_ guards the records, record path and logger, but
 * inspectors_ is read without a lock, so inspectors must be added before start().
 */
#include "tools/peer-common/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

// A small HTTP/1.1 server of our own rather than a library's: the peers must
// record requests exactly as sent, empty header values included, which the
// usual server libraries drop or rewrite. One thread accepts; each connection
// gets a thread that answers one request and closes.

namespace peers {

namespace {

constexpr int kIdleMs = 5000;                  // a silent client is dropped after this
constexpr size_t kMaxHead = 64 * 1024;         // request line and headers
constexpr size_t kMaxBody = 16 * 1024 * 1024;  // enough for any mail or catalogue

bool isLoopbackHost(const std::string& host) { return host == "127.0.0.1" || host == "localhost"; }

std::string lowerText(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// A status not listed gets a neutral phrase; clients go by the number.
const char* reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// Appends what the client sent next; false on its end, an error, a time-out
// or when the server is stopping (a byte on `wake`).
bool readMore(int fd, int wake, std::string& buf) {
  // The time-out starts anew with each call, so it limits one silence and not the whole request.
  pollfd p[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
  int r = poll(p, 2, kIdleMs);
  // The wake pipe is tested before reading, so a stop wins even when client data is waiting.
  if (r <= 0 || p[1].revents) return false;
  char chunk[16384];
  ssize_t n = recv(fd, chunk, sizeof chunk, 0);
  if (n <= 0) return false;
  buf.append(chunk, static_cast<size_t>(n));
  return true;
}

// A path's percent escapes; "+" stays a plus sign there.
std::string pathDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // An escape that is cut short or not hex is copied as it stands. Output is not decoded again:
    // "%2541" becomes "%41".
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

bool writeAll(int fd, const std::string& s) {
  size_t off = 0;
  while (off < s.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished client
    // into an error return instead of a SIGPIPE that would end the process.
    ssize_t n = send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
    if (n <= 0) return false;
    off += static_cast<size_t>(n);
  }
  return true;
}

void answer(int fd, const Reply& r) {
  std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) + "\r\n";
  head += "Content-Type: " + r.contentType + "\r\n";
  // A reply may declare a length that differs from its body; otherwise the body's own size is
  // sent.
  head += "Content-Length: " + std::to_string(r.declaredLength.value_or(r.body.size())) + "\r\n";
  for (const auto& [name, value] : r.headers) head += name + ": " + value + "\r\n";
  head += "Connection: close\r\n\r\n";
  writeAll(fd, head + r.body);
}

// Decodes a chunked body held whole in `in`; false while incomplete or when malformed.
bool unchunk(const std::string& in, std::string& out, bool& malformed) {
  // Each call decodes from the start again, since the caller retries with a longer input. For "4",
  // "Wiki", "0" and an empty line, pos goes 3, 9, 12, and out is "Wiki".
  out.clear();
  size_t pos = 0;
  for (;;) {
    size_t eol = in.find("\r\n", pos);
    if (eol == std::string::npos) return false;
    size_t size = 0;
    try {
      // stoul stops at the first non-hex character, so an extension such as "4;x" still reads as
      // 4. Text with no number, or one out of range, throws and marks the body malformed.
      size = std::stoul(in.substr(pos, eol - pos), nullptr, 16);
    } catch (...) {
      malformed = true;
      return false;
    }
    pos = eol + 2;
    // The zero chunk alone is not the end: one more line break has to arrive first.
    if (size == 0) return in.find("\r\n", pos) != std::string::npos;
    if (in.size() < pos + size + 2) return false;
    out.append(in, pos, size);
    pos += size + 2;
    if (out.size() > kMaxBody) return malformed = true, false;
  }
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {}

LoopbackServer::~LoopbackServer() { stop(); }

// listenFd_ is set only once everything has succeeded, so after a failure the server still counts
// as stopped and start() can be tried again.
bool LoopbackServer::start(int port, const std::string& host) {
  if (listenFd_ >= 0) return error_ = "already started", false;
  if (!isLoopbackHost(host)) return error_ = "only 127.0.0.1 is served, not " + host, false;
  if (port < 0 || port > 65535) return error_ = "bad port", false;
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return error_ = std::string("socket: ") + std::strerror(errno), false;
  int one = 1;
  // Lets a restarted peer bind a fixed port while old connections linger in TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 64) != 0) {
    error_ = "cannot bind 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
    close(fd);
    return false;
  }
  // With port 0 the system picks a free port, and this reads back which one.
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  if (pipe2(wake_, O_CLOEXEC) != 0) {
    error_ = std::string("pipe: ") + std::strerror(errno);
    close(fd);
    return false;
  }
  // Both are set before the thread starts, because acceptLoop reads them at once.
  listenFd_ = fd;
  stopping_ = false;
  acceptor_ = std::thread([this] { acceptLoop(); });
  return true;
}

// Does nothing when not started, so the destructor may follow an explicit stop(). It must not be
// called from a handler, since a worker cannot join itself.
void LoopbackServer::stop() {
  if (listenFd_ < 0) return;
  // The flag ends loops that are between waits; the byte wakes threads blocked in poll.
  stopping_ = true;
  char c = 1;
  (void)!write(wake_[1], &c, 1);
  // The acceptor is joined first so that no worker is added after the list is taken.
  if (acceptor_.joinable()) acceptor_.join();
  std::vector<Worker> workers;
  {
    std::lock_guard<std::mutex> lock(workersMutex_);
    workers.swap(workers_);
  }
  // A handler is not interrupted, so this waits until running ones return.
  for (auto& w : workers) w.thread.join();
  // Descriptors are closed only after the joins, because the threads poll them until they end.
  close(listenFd_);
  close(wake_[0]);
  close(wake_[1]);
  listenFd_ = -1;
  wake_[0] = wake_[1] = -1;
}

bool LoopbackServer::running() const { return listenFd_ >= 0 && !stopping_; }

std::string LoopbackServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void LoopbackServer::acceptLoop() {
  while (!stopping_) {
    pollfd p[2] = {{listenFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(p, 2, -1) < 0) {
      // A signal may interrupt poll, which is no reason to stop accepting.
      if (errno == EINTR) continue;
      return;
    }
    if (p[1].revents) return;
    if (!(p[0].revents & POLLIN)) continue;
    int client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    std::lock_guard<std::mutex> lock(workersMutex_);
    // Join the connections that are done, so a long session keeps no dead threads.
    for (auto it = workers_.begin(); it != workers_.end();) {
      // done is set as the thread's last step, so this join hardly waits. Finished threads stay in
      // the list until the next connection or stop().
      if (*it->done) {
        it->thread.join();
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
    // The flag is shared by the thread and its list entry, so it outlives moves of the entry when
    // the vector grows.
    auto done = std::make_shared<std::atomic<bool>>(false);
    workers_.push_back({std::thread([this, client, done] {
                          serveConnection(client);
                          close(client);
                          *done = true;
                        }),
                        done});
  }
}

void LoopbackServer::serveConnection(int fd) {
  std::string buf;
  size_t headEnd;
  while ((headEnd = buf.find("\r\n\r\n")) == std::string::npos) {
    // A client that leaves, stays silent or sends too long a head gets no reply, and nothing is
    // recorded.
    if (buf.size() > kMaxHead || stopping_ || !readMore(fd, wake_[0], buf)) return;  // probes close without a word
  }
  Request r;
  std::string head = buf.substr(0, headEnd);
  std::string rest = buf.substr(headEnd + 4);
  size_t lineEnd = head.find("\r\n");
  std::string requestLine = head.substr(0, lineEnd);
  // In "GET /a HTTP/1.1" the spaces are at 3 and 6, giving method "GET" and target "/a".
  size_t sp1 = requestLine.find(' ');
  size_t sp2 = requestLine.find(' ', sp1 == std::string::npos ? 0 : sp1 + 1);
  if (sp1 == std::string::npos || sp2 == std::string::npos) return answer(fd, jsonReply(400, {{"error", "bad request line"}}));
  r.method = requestLine.substr(0, sp1);
  std::string target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
  // The query is split off before decoding, so an escaped "%3F" stays part of the path. The query
  // itself is kept as sent.
  if (auto q = target.find('?'); q != std::string::npos) {
    r.query = target.substr(q + 1);
    target.resize(q);
  }
  r.path = pathDecode(target);
  // lineEnd is npos when the request has no headers, and the loop is then skipped.
  for (size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2; pos < head.size();) {
    size_t e = head.find("\r\n", pos);
    if (e == std::string::npos) e = head.size();
    std::string line = head.substr(pos, e - pos);
    pos = e + 2;
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Repeated names are kept as separate entries in the order sent, and empty values are kept
    // too.
    r.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
  }

  // A client that sends this header may hold back its body until it sees the interim reply.
  if (lowerText(r.header("Expect").value_or("")) == "100-continue") writeAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
  // Chunked encoding takes precedence, so a Content-Length beside it is ignored.
  if (lowerText(r.header("Transfer-Encoding").value_or("")).find("chunked") != std::string::npos) {
    bool malformed = false;
    while (!unchunk(rest, r.body, malformed)) {
      if (malformed || rest.size() > kMaxBody + kMaxHead) return answer(fd, jsonReply(400, {{"error", "bad chunks"}}));
      if (stopping_ || !readMore(fd, wake_[0], rest)) return;
    }
  } else {
    size_t length = 0;
    if (auto cl = r.header("Content-Length")) {
      try {
        length = std::stoul(*cl);
      } catch (...) {
        return answer(fd, jsonReply(400, {{"error", "bad Content-Length"}}));
      }
    }
    // Checked before reading on, so an oversized body is refused by its declared length alone.
    if (length > kMaxBody) return answer(fd, jsonReply(413, {{"error", "body too large"}}));
    while (rest.size() < length)
      if (stopping_ || !readMore(fd, wake_[0], rest)) return;
    // Anything beyond the declared length is dropped, as a connection carries one request.
    r.body = rest.substr(0, length);
  }
  if (r.header("Content-Type").value_or("").find("application/x-www-form-urlencoded") != std::string::npos)
    r.form = parseForm(r.body);

  Reply out;
  // An exception leaving a thread would end the whole process, so a throwing handler becomes a 500
  // with its message.
  try {
    serve(r, out);
  } catch (const std::exception& e) {
    out = jsonReply(500, {{"error", e.what()}});
  }
  answer(fd, out);
}

void LoopbackServer::addInspector(const std::string& name, Inspector inspector) {
  inspectors_[name] = std::move(inspector);
}

bool LoopbackServer::setRecordFile(const std::string& path) {
  // Opening in append mode creates the file when needed and keeps its content. On failure an
  // earlier record file stays in use.
  std::ofstream probe(path, std::ios::app);
  if (!probe) return error_ = "cannot write " + path, false;
  std::lock_guard<std::mutex> lock(mutex_);
  recordFile_ = path;
  return true;
}

void LoopbackServer::setLogger(std::function<void(const std::string&)> logger) {
  std::lock_guard<std::mutex> lock(mutex_);
  logger_ = std::move(logger);
}

void LoopbackServer::serve(const Request& r, Reply& out) {
  // Inspection calls return before the recording below, so they appear neither in the records nor
  // in the log.
  if (r.path.rfind("/__", 0) == 0) {
    const std::string name = r.path.substr(3);
    if (name == "requests" && r.method == "GET") {
      auto all = nlohmann::json::array();
      for (const auto& rec : requests()) all.push_back(rec.toJson());
      out = jsonReply(200, all);
    } else if (name == "requests" && r.method == "DELETE") {
      clearRequests();
      out = jsonReply(200, {{"cleared", true}});
    } else if (auto it = inspectors_.find(name); it != inspectors_.end() && r.method == "GET") {
      out = jsonReply(200, it->second());
    } else {
      out = jsonReply(404, {{"error", "no such test endpoint"}});
    }
    return;
  }
  std::function<void(const std::string&)> logger;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded before the handler runs, so a request whose handler throws is kept too, and
    // waitForRequests may return before the client has its reply.
    records_.push_back(r);
    if (!recordFile_.empty()) {
      // Opened and closed for each request under the lock, so lines do not mix and each is on file
      // before the handler runs.
      std::ofstream f(recordFile_, std::ios::app);
      f << r.toJson().dump() << '\n';
    }
    // Copied so that it is called without the lock and may itself call requests(). Several
    // connection threads can call it at once.
    logger = logger_;
  }
  arrived_.notify_all();
  out = handler_(r);
  if (logger) logger(r.method + " " + r.path + " " + std::to_string(out.status));
}

std::vector<Request> LoopbackServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return records_;
}

std::vector<Request> LoopbackServer::requests(const std::string& method, const std::string& path) const {
  std::vector<Request> out;
  // Works on a copy; path is compared in decoded form, without the query.
  for (auto& r : requests())
    if (r.method == method && r.path == path) out.push_back(r);
  return out;
}

void LoopbackServer::clearRequests() {
  std::lock_guard<std::mutex> lock(mutex_);
  records_.clear();
}

bool LoopbackServer::waitForRequests(size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(mutex_);
  // Counts the records held since the last clear, not new arrivals, so it returns true at once
  // when n are already there.
  return arrived_.wait_for(lock, timeout, [&] { return records_.size() >= n; });
}

}  // namespace peers
