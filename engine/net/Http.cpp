/*
 * Runs HTTP requests and downloads on one libcurl multi handle, and offers a separate TCP
 * reachability test. A started transfer sits in the active map; once it completes or fails it
 * moves to the ready list, and poll() calls its handlers from there. Failures found before curl
 * starts take the same list, so a caller gets its reply the same way in both cases. Core holds
 * this state behind a shared pointer, while cancel handles refer to it weakly. The TCP test blocks
 * its caller up to a deadline and uses plain sockets instead of curl.
 */
#include "engine/net/Http.h"

// Calls go through a table of pointers, which the option type checks of the header cannot follow.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/SharedLibrary.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

const char* const kOffText = "Network is unreachable";
// Loopback never goes through a proxy from the environment.
const char* const kNoProxy = "localhost,127.0.0.1,::1";

// The curl functions reached through the table; one that is not named here cannot be called
// through cu().
#define CURL_FUNCTIONS(X) X(curl_easy_cleanup) X(curl_easy_getinfo) X(curl_easy_init) X(curl_easy_perform) \
  X(curl_easy_setopt) X(curl_easy_strerror) X(curl_global_init) X(curl_multi_add_handle) X(curl_multi_cleanup) \
  X(curl_multi_info_read) X(curl_multi_init) X(curl_multi_perform) X(curl_multi_poll) X(curl_multi_remove_handle) \
  X(curl_share_cleanup) X(curl_share_init) X(curl_share_setopt) X(curl_slist_append) X(curl_slist_free_all)
ENG_LIBRARY_TABLE(CurlApi, CURL_FUNCTIONS)

// libcurl, with its TLS and resolver libraries, is opened at the first
// transfer, not at start.
LazyLibrary<CurlApi> g_curl(LIVENTA_SONAME_CURL);

// The library, set up once; nullptr when it cannot be loaded.
const CurlApi* curlLib() {
  // The static runs the load once. A failed load is remembered as nullptr and not tried again.
  static const CurlApi* api = [] {
    const CurlApi* c = g_curl.get();
    if (c) c->curl_global_init(CURL_GLOBAL_DEFAULT);
    return c;
  }();
  return api;
}
// Only where the library is known to be loaded: a handle of it exists.
const CurlApi& cu() { return *curlLib(); }

// Tests method and header names against the HTTP token characters: "X-Id" passes, while an empty
// name, a space, a colon or a line break fails.
bool isToken(const std::string& s) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (!(std::isalnum(c) || std::strchr("!#$%&'*+-.^_`|~", c))) return false;
  return true;
}

bool hasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// The colon admits bare IPv6 text. "::1" passes but "[::1]" does not, so brackets must be taken
// off first, as splitHostPort does.
bool isHostText(const std::string& h) {
  if (h.empty()) return false;
  for (unsigned char c : h)
    if (!(std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == ':')) return false;
  return true;
}

bool alive(bool hasOwner, const std::weak_ptr<void>& owner) { return !hasOwner || !owner.expired(); }

// Tells a weak_ptr that was never given an owner from one whose owner has died; expired() is true
// for both. Comparing ownership in both directions finds only the first kind equal to an empty
// pointer. Without this, a request made without an owner would be treated as orphaned.
bool isEmptyWeak(const std::weak_ptr<void>& w) {
  std::weak_ptr<void> none;
  return !w.owner_before(none) && !none.owner_before(w);
}

}  // namespace

// State of one request or download, shared by the active map or ready list and local copies. curl
// keeps raw pointers to this object and its errbuf, so it must stay alive and in place until
// Core::release has freed the easy handle.
struct Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errbuf[CURL_ERROR_SIZE] = {0};
  std::string response;

  Http::ReplyFn done;
  Http::ProgressFn progress;
  std::weak_ptr<void> owner;
  bool hasOwner = false;
  bool cancelled = false;

  bool isDownload = false;
  fs::path target, tmp;
  FILE* file = nullptr;
  // Set by onBody when a write to disk fails, so that finish() can name the real cause instead of
  // curl's general write error.
  int writeErrno = 0;

  // `reported` starts below `received`, so a download that has 0 bytes so far still gets a first
  // progress event.
  int64_t received = 0, total = -1, reported = -1;
  HttpReply reply;

  // Asked right before each callback, because an earlier callback in the same round may have
  // cancelled this transfer or destroyed its owner.
  bool wanted() const { return !cancelled && alive(hasOwner, owner); }
};

struct Http::Core {
  explicit Core(Trace& t) : trace(t) {}
  ~Core() {
    // Easy handles go first, then the multi handle they are attached to, then the cookie share
    // they use. Waiting replies are dropped without a call.
    for (auto& [id, t] : active) release(*t);
    if (multi) cu().curl_multi_cleanup(multi);
    if (cookies) cu().curl_share_cleanup(cookies);
  }

  // Loads libcurl and makes the multi handle at the first transfer; an error when it cannot.
  Result<void> start() {
    // Later calls return here, so each transfer can call start() first. A missing cookie share is
    // tolerated: makeEasy then leaves cookies out.
    if (multi) return okResult();
    if (!curlLib()) return Error{g_curl.error()};
    multi = cu().curl_multi_init();
    if (!multi) return Error{"no multi handle"};
    // One cookie jar for the run, as a device's HTTP stack keeps one: a
    // service's session cookie from a login goes with the later calls.
    cookies = cu().curl_share_init();
    if (cookies) cu().curl_share_setopt(cookies, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    return okResult();
  }

  Trace& trace;
  CURLM* multi = nullptr;
  CURLSH* cookies = nullptr;  // used from the event thread only, so it needs no locks
  std::map<uint64_t, std::shared_ptr<Transfer>> active;
  std::vector<std::shared_ptr<Transfer>> ready;
  uint64_t nextId = 1;
  bool networkOn = true;
  int timeoutMs = Http::kDefaultTimeoutMs;

  // Frees the curl side of a transfer; a download's unfinished file goes too.
  void release(Transfer& t) {
    // Each resource is cleared as it is freed, so a second release does nothing. The easy handle
    // leaves the multi handle before its cleanup, as libcurl requires, and the header list is
    // freed after it because curl does not copy that list.
    if (t.easy) {
      cu().curl_multi_remove_handle(multi, t.easy);
      cu().curl_easy_cleanup(t.easy);
      t.easy = nullptr;
    }
    if (t.headers) cu().curl_slist_free_all(std::exchange(t.headers, nullptr));
    if (t.file) std::fclose(std::exchange(t.file, nullptr));
    // An empty name means that no temporary file was made or that it has already been renamed into
    // place.
    if (!t.tmp.empty()) {
      ::unlink(t.tmp.c_str());
      t.tmp.clear();
    }
  }

  // Only queues the error. The handler runs in a later deliver(), not inside the call that failed,
  // so the caller has its Handle before the reply comes.
  void failNow(std::shared_ptr<Transfer> t, const std::string& text) {
    t->reply = HttpReply{true, 0, {}, text};
    ready.push_back(std::move(t));
  }

  void finish(CURL* easy, CURLcode code) {
    // The private pointer carries the transfer's id, not an address, so a transfer no longer in
    // the map is simply not found.
    char* priv = nullptr;
    cu().curl_easy_getinfo(easy, CURLINFO_PRIVATE, &priv);
    auto it = active.find(reinterpret_cast<uintptr_t>(priv));
    if (it == active.end()) return;
    auto t = it->second;
    active.erase(it);

    long status = 0;
    cu().curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    HttpReply& r = t->reply;
    r.status = static_cast<int>(status);
    if (code != CURLE_OK) {
      r.isError = true;
      if (t->writeErrno) r.errorText = "cannot write " + t->target.string() + ": " + std::strerror(t->writeErrno);
      else r.errorText = t->errbuf[0] ? t->errbuf : cu().curl_easy_strerror(code);
    } else if (!t->isDownload) {
      r.body = std::move(t->response);
    } else {
      // Flushed to the disk before the rename, so a crash cannot leave a torn file in place.
      bool flushed = std::fflush(t->file) == 0 && ::fsync(fileno(t->file)) == 0;
      // fclose stands first in the condition so that the file is closed even if flushing failed; a
      // failing close also counts as a failed write.
      flushed = std::fclose(std::exchange(t->file, nullptr)) == 0 && flushed;
      // For a download, a 404 is an error, with status 404 kept in the reply, and release()
      // deletes the error page that was written to the temporary file. A plain request with a 404
      // is not an error and delivers its body.
      if (status < 200 || status > 299) {
        r.isError = true;
        r.errorText = "HTTP status " + std::to_string(status);
      } else if (!flushed) {
        r.isError = true;
        r.errorText = "cannot write " + t->target.string();
      } else if (std::rename(t->tmp.c_str(), t->target.c_str()) != 0) {
        r.isError = true;
        r.errorText = "cannot save " + t->target.string() + ": " + std::strerror(errno);
      } else {
        t->tmp.clear();  // renamed into place: nothing to remove
      }
    }
    release(*t);
    ready.push_back(std::move(t));
  }

  void perform() {
    if (!multi) return;
    int running = 0;
    cu().curl_multi_perform(multi, &running);
    int left = 0;
    // The message is not touched after finish(), which removes the easy handle and so makes the
    // message invalid. The next turn reads a new one.
    while (CURLMsg* m = cu().curl_multi_info_read(multi, &left))
      if (m->msg == CURLMSG_DONE) finish(m->easy_handle, m->data.result);
  }

  void cancel(uint64_t id) {
    // Finds running transfers only. One already in the ready list is held back by its `cancelled`
    // flag, which the Handle sets itself.
    auto it = active.find(id);
    if (it == active.end()) return;
    auto t = it->second;
    active.erase(it);
    t->cancelled = true;
    release(*t);
  }

  void deliver() {
    // Progress first, then replies; work on copies, since a callback may
    // start, cancel or finish other transfers.
    std::vector<std::shared_ptr<Transfer>> moving;
    for (auto& [id, t] : active)
      if (t->progress && t->received != t->reported) moving.push_back(t);
    // Emptying the list first means that a request which fails at once inside a callback is queued
    // for the next poll() and not for this loop.
    auto done = std::exchange(ready, {});
    // A download that just finished still gets its last byte count before its reply; a failed one
    // does not.
    for (auto& t : done)
      if (t->progress && t->received != t->reported && !t->reply.isError) moving.push_back(t);
    for (auto& t : moving) {
      if (!t->wanted()) continue;
      t->reported = t->received;
      guarded([&] { t->progress(t->received, t->total); });
    }
    for (auto& t : done) {
      if (!t->wanted() || !t->done) continue;
      // The handler is moved out, so it can run once at most, and what it captured is released
      // after the call.
      auto fn = std::move(t->done);
      guarded([&] { fn(t->reply); });
    }
  }

  template <class F>
  void guarded(F&& f) {
    // An exception ends here, so one failing handler neither escapes poll() nor keeps the
    // remaining handlers from running.
    try {
      f();
    } catch (const std::exception& e) {
      trace.console(std::string("@ http: a reply handler failed: ") + e.what());
    } catch (...) {
      trace.console("@ http: a reply handler failed");
    }
  }
};

namespace {

size_t onBody(char* data, size_t size, size_t n, void* user) {
  // Downloads stream to the file while other bodies gather in memory. curl takes any return value
  // other than `len` as a failure and ends the transfer.
  auto* t = static_cast<Transfer*>(user);
  size_t len = size * n;
  if (t->file) {
    if (std::fwrite(data, 1, len, t->file) != len) {
      t->writeErrno = errno ? errno : EIO;
      return 0;  // aborts the transfer with a write error
    }
  } else {
    t->response.append(data, len);
  }
  return len;
}

int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // Only records the numbers; deliver() calls the user's handler later, outside curl. curl gives 0
  // for an unknown size, which becomes -1. Returning 0 lets the transfer go on.
  t->received = dlnow;
  t->total = dltotal > 0 ? dltotal : -1;
  return 0;
}

// Sets the options that requests and downloads share. The result is not yet attached to the multi
// handle, and the callers add their own method and time limits.
CURL* makeEasy(Transfer& t, const std::string& url, int timeoutMs, CURLSH* cookies) {
  CURL* e = cu().curl_easy_init();
  if (!e) return nullptr;
  if (cookies) {
    cu().curl_easy_setopt(e, CURLOPT_SHARE, cookies);
    cu().curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");  // the cookie engine on, in memory only
  }
  cu().curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  cu().curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<uintptr_t>(t.id)));
  cu().curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errbuf);
  // Keeps curl from using signals for its timeouts, which do not mix with a program that has
  // several threads.
  cu().curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  cu().curl_easy_setopt(e, CURLOPT_NOPROXY, kNoProxy);
  cu().curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Applies the same limit to redirects, so a server cannot send the transfer on to another scheme
  // such as file.
  cu().curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  cu().curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  cu().curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  cu().curl_easy_setopt(e, CURLOPT_USERAGENT, "liventa");
  cu().curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
  cu().curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
  cu().curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  return e;
}

}  // namespace

Http::Http(Trace& trace) : core_(std::make_shared<Core>(trace)) {}

Http::~Http() = default;

Handle Http::request(HttpRequest req, ReplyFn done, std::weak_ptr<void> owner) {
  auto& c = *core_;
  auto t = std::make_shared<Transfer>();
  t->id = c.nextId++;
  t->done = std::move(done);
  // Must be read before the next line moves `owner` away.
  t->hasOwner = !isEmptyWeak(owner);
  t->owner = std::move(owner);
  c.trace.emit("http", {{"method", req.method}, {"url", traceableUrl(req.url)}});

  std::weak_ptr<Core> wc = core_;
  std::weak_ptr<Transfer> wt = t;
  // Made before the checks, so each early return can hand it out. Its weak pointers do not keep
  // the Core or the transfer alive. The flag is set first because cancel() does not find a
  // transfer that already waits in the ready list.
  Handle h([wc, wt, id = t->id] {
    if (auto tr = wt.lock()) tr->cancelled = true;
    if (auto core = wc.lock()) core->cancel(id);
  });

  if (!isToken(req.method)) {
    c.failNow(t, "bad request method");
    return h;
  }
  for (auto& [k, v] : req.headers)
    if (!isToken(k) || hasLineBreak(v)) {
      // A line break would let a value smuggle in further headers.
      c.failNow(t, "bad request header");
      return h;
    }
  // Tested before start(), so an offline run does not load libcurl for a request that must fail
  // anyway.
  if (!c.networkOn) {
    c.failNow(t, kOffText);
    return h;
  }
  if (auto s = c.start(); !s) {
    c.failNow(t, "cannot start a request (" + s.error() + ")");
    return h;
  }
  CURL* e = makeEasy(*t, req.url, c.timeoutMs, c.cookies);
  if (!e) {
    c.failNow(t, "cannot start a request");
    return h;
  }
  t->easy = e;
  // Limits the whole request, from connecting to the last byte; downloads get a stall limit
  // instead.
  cu().curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(c.timeoutMs));
  for (auto& [k, v] : req.headers) {
    // curl drops "Name:" with no value; "Name;" sends it empty.
    std::string line = v.empty() ? k + ";" : k + ": " + v;
    t->headers = cu().curl_slist_append(t->headers, line.c_str());
  }
  // Removes the "Expect: 100-continue" header that curl may add to larger bodies, and with it the
  // wait for the server's go-ahead.
  t->headers = cu().curl_slist_append(t->headers, "Expect:");
  cu().curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

  if (req.method == "HEAD") {
    // Tells curl that no body follows the headers; with only the method name changed it would wait
    // for one.
    cu().curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else if (req.method == "GET" && req.body.empty()) {
    cu().curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else {
    // The size must be set before the copy: curl then copies that many bytes, zero bytes included,
    // instead of stopping at the first one. The copy is needed because `req` ends with this call.
    // A GET with a body also comes here and gets its method name back below.
    cu().curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
    cu().curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, req.body.c_str());
    if (req.method != "POST") cu().curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, req.method.c_str());
  }
  // Entered in the map before curl gets the handle, so finish() can find it by id. Data moves only
  // in poll().
  c.active[t->id] = t;
  cu().curl_multi_add_handle(c.multi, e);
  return h;
}

Handle Http::download(const std::string& url, fs::path target, ProgressFn progress, ReplyFn done,
                      std::weak_ptr<void> owner) {
  auto& c = *core_;
  auto t = std::make_shared<Transfer>();
  t->id = c.nextId++;
  t->done = std::move(done);
  t->progress = std::move(progress);
  t->hasOwner = !isEmptyWeak(owner);
  t->owner = std::move(owner);
  t->isDownload = true;
  t->target = std::move(target);
  c.trace.emit("http", {{"method", "GET"}, {"url", traceableUrl(url)}});

  std::weak_ptr<Core> wc = core_;
  std::weak_ptr<Transfer> wt = t;
  Handle h([wc, wt, id = t->id] {
    if (auto tr = wt.lock()) tr->cancelled = true;
    if (auto core = wc.lock()) core->cancel(id);
  });

  if (!c.networkOn) {
    c.failNow(t, kOffText);
    return h;
  }
  if (auto s = c.start(); !s) {
    c.failNow(t, "cannot start a download (" + s.error() + ")");
    return h;
  }
  // The temporary file sits beside the target so that the rename stays on
  // one file system and is atomic.
  std::string tmpl = (t->target.parent_path() / ("." + t->target.filename().string() + ".part-XXXXXX")).string();
  // mkstemp fills in the X characters in place, so it needs a writable, zero-ended buffer. A
  // target "/data/a.zip" gives the pattern "/data/.a.zip.part-XXXXXX".
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) {
    c.failNow(t, "cannot write " + t->target.string() + ": " + std::strerror(errno));
    return h;
  }
  // Recorded at once, so that release() deletes the file if a later step fails.
  t->tmp = name.data();
  t->file = ::fdopen(fd, "wb");
  CURL* e = t->file ? makeEasy(*t, url, c.timeoutMs, c.cookies) : nullptr;
  if (!e) {
    // After a successful fdopen the descriptor belongs to the FILE and release() closes it; only
    // when fdopen failed must it be closed here.
    if (!t->file) ::close(fd);
    c.release(*t);
    c.failNow(t, "cannot start a download");
    return h;
  }
  t->easy = e;
  cu().curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  // Large files may take long: limit stalls, not the whole transfer.
  cu().curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Ends a download that stays below 1 byte per second for this long. Whole seconds are needed, so
  // the limit is rounded up: 1500 ms gives 2.
  cu().curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>((c.timeoutMs + 999) / 1000)));
  // curl calls the progress function only when this is switched to 0.
  cu().curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  cu().curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
  cu().curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  c.active[t->id] = t;
  cu().curl_multi_add_handle(c.multi, e);
  return h;
}

// Counts the ready list too, so a request that failed at once still keeps a host polling until its
// reply is delivered.
bool Http::inFlight() const { return !core_->active.empty() || !core_->ready.empty(); }

void Http::poll(int waitMs) {
  auto keep = core_;  // a handler may destroy this Http
  Core& c = *keep;
  // Transfers whose owner is gone are stopped, not just muted.
  std::vector<uint64_t> orphans;
  // Ids are gathered first because cancel() erases from the map this loop walks.
  for (auto& [id, t] : c.active)
    if (!alive(t->hasOwner, t->owner)) orphans.push_back(id);
  for (auto id : orphans) c.cancel(id);

  c.perform();
  // With waitMs 0, or a reply already waiting, transfers advance one step and nothing blocks.
  if (waitMs > 0 && c.ready.empty() && !c.active.empty()) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (c.multi && c.ready.empty() && !c.active.empty()) {
      // Worked out anew each turn, since curl_multi_poll returns on any socket activity and not
      // just on a completion. The loop ends at the first finished transfer, or when less than 1 ms
      // is left.
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      cu().curl_multi_poll(c.multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
      c.perform();
    }
  }
  c.deliver();
}

void Http::setNetworkOn(bool on) {
  Core& c = *core_;
  c.networkOn = on;
  if (on) return;
  // As in an outage, everything in flight fails; the replies come from poll().
  auto active = std::exchange(c.active, {});
  for (auto& [id, t] : active) {
    c.release(*t);
    c.failNow(t, kOffText);
  }
}

bool Http::networkOn() const { return core_->networkOn; }
// Kept at 1 or more, because curl reads a timeout of 0 as no limit. Applies to transfers started
// later, not to running ones.
void Http::setTimeoutMs(int ms) { core_->timeoutMs = std::max(1, ms); }
int Http::timeoutMs() const { return core_->timeoutMs; }

Result<void> Http::probe(const std::string& host, int port, int timeoutMs) const {
  if (!core_->networkOn) return Error{kOffText};
  return tcpProbe(host, port, timeoutMs);
}

namespace {

using SteadyClock = std::chrono::steady_clock;

int msLeft(SteadyClock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  // Never negative, since ::poll() takes a negative timeout as a wait without end.
  return left > 0 ? static_cast<int>(left) : 0;
}

// Frees the addresses with its last holder, which may be the caller or a lookup thread that
// outlived the wait.
struct AddrList {
  addrinfo* list = nullptr;
  ~AddrList() {
    if (list) ::freeaddrinfo(list);
  }
};

// The host's addresses. A name is looked up on its own thread, so that a
// resolver that does not answer cannot hold the caller past the deadline.
Result<std::shared_ptr<AddrList>> resolve(const std::string& host, int port, SteadyClock::time_point deadline,
                                          int timeoutMs) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  const std::string service = std::to_string(port);
  auto out = std::make_shared<AddrList>();
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &out->list) == 0) return out;
  // Shared by the caller and the lookup thread. After a timeout the caller drops its share, and
  // the detached thread can still store its result and free it later.
  struct Lookup {
    std::mutex mu;
    std::condition_variable cv;
    bool done = false;
    int rc = 0;
    std::shared_ptr<AddrList> addrs = std::make_shared<AddrList>();
  };
  auto job = std::make_shared<Lookup>();
  hints.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
  // Everything is captured by value, because the thread may run on after resolve() has returned.
  std::thread([job, host, service, hints] {
    addrinfo* found = nullptr;
    int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    std::lock_guard<std::mutex> l(job->mu);
    job->addrs->list = found;
    job->rc = rc;
    job->done = true;
    job->cv.notify_all();
  }).detach();
  std::unique_lock<std::mutex> l(job->mu);
  // The condition also covers a lookup that finished before the wait began, and wake-ups without a
  // result.
  if (!job->cv.wait_until(l, deadline, [&] { return job->done; }))
    return Error{"Resolving timed out after " + std::to_string(timeoutMs) + " milliseconds"};
  if (job->rc != 0 || !job->addrs->list) return Error{"Could not resolve host: " + host};
  return job->addrs;
}

// One connect attempt, given up at the deadline: 0, or the errno.
int connectOnce(const addrinfo& a, SteadyClock::time_point deadline) {
  // Non-blocking, so connect() returns at once with EINPROGRESS and the wait in poll() can be
  // bounded.
  int fd = ::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
  if (fd < 0) return errno;
  int err = 0;
  if (::connect(fd, a.ai_addr, a.ai_addrlen) != 0) {
    err = errno;
    // An interrupted connect() goes on in the background, so both cases wait for the socket
    // instead of calling connect() again.
    while (err == EINPROGRESS || err == EINTR) {
      pollfd p{fd, POLLOUT, 0};
      int n = ::poll(&p, 1, msLeft(deadline));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        err = ETIMEDOUT;
        break;
      }
      socklen_t len = sizeof err;
      // A socket becomes writable after a failed connect as well as a good one; SO_ERROR tells
      // which, with 0 for connected.
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
      break;
    }
  }
  ::close(fd);
  return err;
}

}  // namespace

// A plain socket connect: the online test runs before the first screen, and
// needs nothing of an HTTP library.
Result<void> tcpProbe(const std::string& host, int port, int timeoutMs) {
  if (!isHostText(host)) return Error{"bad host: " + host};
  if (port < 1 || port > 65535) return Error{"bad port: " + std::to_string(port)};
  timeoutMs = std::max(1, timeoutMs);
  const auto start = SteadyClock::now();
  // One deadline covers the name lookup and all connect attempts together, so more addresses do
  // not lengthen the wait.
  const auto deadline = start + std::chrono::milliseconds(timeoutMs);
  auto addrs = resolve(host, port, deadline, timeoutMs);
  if (!addrs) return Error{addrs.error()};
  int err = ECONNREFUSED;
  for (const addrinfo* a = addrs.value()->list; a; a = a->ai_next) {
    err = connectOnce(*a, deadline);
    if (err == 0) return {};
    // A refused address leads on to the next one, for instance from IPv6 to IPv4, while a spent
    // deadline ends the search and is reported as a timeout.
    if (err == ETIMEDOUT || msLeft(deadline) == 0) {
      err = ETIMEDOUT;
      break;
    }
  }
  if (err == ETIMEDOUT) return Error{"Connection timed out after " + std::to_string(timeoutMs) + " milliseconds"};
  auto took = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count();
  return Error{"Failed to connect to " + host + " port " + std::to_string(port) + " after " + std::to_string(took) +
               " ms: " + std::strerror(err)};
}

// "[::1]:8080" gives "::1" and 8080, "host:81" gives "host" and 81, and a bare "::1" keeps the
// default port. A port that is not a number becomes 0 through atoi, which tcpProbe rejects.
std::pair<std::string, int> splitHostPort(const std::string& hostPort, int defaultPort) {
  if (!hostPort.empty() && hostPort[0] == '[') {
    auto close = hostPort.find(']');
    if (close == std::string::npos) return {hostPort, defaultPort};
    std::string host = hostPort.substr(1, close - 1);
    if (close + 1 < hostPort.size() && hostPort[close + 1] == ':')
      return {host, std::atoi(hostPort.c_str() + close + 2)};
    return {host, defaultPort};
  }
  auto colon = hostPort.rfind(':');
  // More than one colon without brackets: a bare IPv6 address.
  if (colon == std::string::npos || hostPort.find(':') != colon) return {hostPort, defaultPort};
  return {hostPort.substr(0, colon), std::atoi(hostPort.c_str() + colon + 1)};
}

std::string traceableUrl(const std::string& url) {
  auto scheme = url.find("://");
  if (scheme == std::string::npos) return url;
  auto start = scheme + 3;
  auto end = url.find_first_of("/?#", start);
  auto at = url.rfind('@', end == std::string::npos ? url.size() : end);
  if (at == std::string::npos || at < start) return url;
  return url.substr(0, start) + url.substr(at + 1);
}

}  // namespace eng
