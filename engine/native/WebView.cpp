/*
 * Loads one address at a time and paints its title, address and a status line on a plain panel. A
 * load starts by clearing the old state and taking a new generation number, then gets its body
 * from disk or from the host's fetcher. Both ways end in the same finishing step, which updates
 * state and text before it tells the listener. The generation number ties a late network reply to
 * the load that asked for it.
 */
#include "engine/native/WebView.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"

namespace eng {
namespace {
// Works byte by byte and keeps the length, so titleOf can search the lowered copy and cut the
// original at the same offsets.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Turns "a%20b" into "a b". A '%' without two hex digits after it, as in "50%" or "%zz", is copied
// as it stands, so stoi gets valid digits only.
std::string percentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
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
}  // namespace

WebView::WebView(double width, double height, PageFetcher fetcher) : w_(width), h_(height), fetch_(std::move(fetcher)) {
  auto& bg = insert(std::make_unique<Rect>(w_, h_), "bg");
  bg.fill = Paint::solid({1, 1, 1, 1});
  bg.stroke = Paint::solid({0.8, 0.8, 0.8, 1});
  bg.strokeWidth = 1;
  // The page takes the touches that land on it, as a real web view would.
  bg.onTouch = [](const TouchEvent&) { return true; };
  bg.onTap = [](const TapEvent&) { return true; };
  // A panel narrower than the two pads still gets a positive text width: 30 wide gives 1, not -10.
  double pad = 20, tw = std::max(1.0, w_ - 2 * pad);
  titleText_ = &insert(std::make_unique<TextObject>(TextStyle{{}, {}, true, 32, tw, TextAlign::Left}), "title");
  addressText_ = &insert(std::make_unique<TextObject>(TextStyle{{}, {}, false, 22, tw, TextAlign::Left}), "address");
  statusText_ = &insert(std::make_unique<TextObject>(TextStyle{{}, {}, false, 24, tw, TextAlign::Left}), "status");
  addressText_->fill = Paint::solid({0.2, 0.4, 0.7, 1});
  statusText_->fill = Paint::solid({0.5, 0.5, 0.5, 1});
  clipWidth = w_;
  clipHeight = h_;
  // Must come after the three inserts, since show() writes through the text pointers.
  show("");
}

std::string WebView::titleOf(const std::string& html) {
  std::string l = lower(html);
  auto a = l.find("<title");
  if (a == std::string::npos) return {};
  a = l.find('>', a);
  if (a == std::string::npos) return {};
  auto b = l.find("</title", a);
  if (b == std::string::npos) return {};
  // For "<title>Hi</title>", a is 6 and b is 9, so two characters are taken from offset 7.
  std::string t = html.substr(a + 1, b - a - 1);
  // Collapse the blanks a page's source spreads over its title.
  std::string out;
  bool blank = false;
  for (char c : t) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // A run of blanks is only noted here and written as one space before the next visible
      // character, so leading and trailing blanks vanish.
      blank = !out.empty();
    } else {
      if (blank) out += ' ';
      out += c;
      blank = false;
    }
  }
  return out;
}

void WebView::show(const std::string& status) {
  double pad = 20;
  titleText_->setText(title_);
  titleText_->x = pad;
  titleText_->y = pad;
  addressText_->setText(url_);
  addressText_->x = pad;
  // Heights are read after setText, so the lines stack by their new text; an empty title or
  // address takes no room.
  addressText_->y = pad + (title_.empty() ? 0 : titleText_->height() + 10);
  statusText_->setText(status);
  statusText_->x = pad;
  statusText_->y = addressText_->y + (url_.empty() ? 0 : addressText_->height() + 20);
  markDirty();
}

void WebView::request(const std::string& url) {
  int gen = ++generation_;
  url_ = url;
  title_.clear();
  error_.clear();
  loading_ = true;
  show("…");
  std::string l = lower(url);
  if (l.rfind("file://", 0) == 0) {
    // The scheme is matched in lower case, but the path is cut from the original url to keep its
    // case. This branch finishes before request() returns, so the listener runs inside the call.
    std::filesystem::path p = percentDecode(url.substr(7));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) {
      finish(url, Error{"The file cannot be found: " + p.string()});
      return;
    }
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    finish(url, WebPage{200, ss.str()});
    return;
  }
  if (l.rfind("http://", 0) != 0 && l.rfind("https://", 0) != 0) {
    finish(url, Error{"Unsupported address: " + url});
    return;
  }
  if (!fetch_) {
    finish(url, Error{"No network connection"});
    return;
  }
  fetch_(url, live(this, [gen, url](WebView& v, Result<WebPage> r) {
           if (v.generation_ != gen) return;  // another page was asked for since
           v.finish(url, std::move(r));
         }));
}

void WebView::stop() {
  // Makes a reply still under way fail the generation test in request(). No event is sent for the
  // stopped load.
  ++generation_;
  loading_ = false;
  show("");
}

void WebView::finish(const std::string& url, Result<WebPage> r) {
  loading_ = false;
  WebEvent e;
  e.url = url;
  if (r.ok()) {
    title_ = titleOf(r.value().body);
    e.type = "loaded";
    show("");
  } else {
    error_ = r.error();
    e.type = "error";
    e.errorMessage = error_;
    show(error_);
  }
  if (listener) {
    // Called through a copy, so a listener that replaces or clears `listener` does not destroy the
    // function while it runs.
    auto l = listener;
    l(e);
  }
}

}  // namespace eng
