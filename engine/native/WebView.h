#pragma once
// The web view as an engine panel: it loads an address and shows the page's
// title and address (no HTML engine). http(s) pages are fetched through a
// PageFetcher that the host wires to the network; file:// pages are read from
// disk. An address that cannot be reached is reported as an "error" event.
#include <functional>
#include <string>

#include "engine/core/Result.h"
#include "engine/display/Group.h"

namespace eng {

class Rect;
class TextObject;

struct WebPage {
  int status = 0;
  std::string body;
};
// Fetches a page with GET; `reply` is called once, on the event thread.
using PageFetcher = std::function<void(const std::string& url, std::function<void(Result<WebPage>)> reply)>;

struct WebEvent {
  std::string type;  // "loaded" or "error"
  std::string url;
  std::string errorMessage;  // for "error"
};

class WebView : public Group {
 public:
  WebView(double width, double height, PageFetcher fetcher);

  // Loads an address; a reply of an earlier load that is still in flight is ignored.
  void request(const std::string& url);
  void stop();
  const std::string& url() const { return url_; }
  const std::string& title() const { return title_; }
  bool isLoading() const { return loading_; }
  const std::string& errorMessage() const { return error_; }
  std::function<void(const WebEvent&)> listener;

  double width() const override { return w_; }
  double height() const override { return h_; }

  // The text of the page's <title>, tags and entities of it left as they are.
  static std::string titleOf(const std::string& html);

 private:
  void finish(const std::string& url, Result<WebPage> r);
  void show(const std::string& status);

  double w_, h_;
  PageFetcher fetch_;
  std::string url_, title_, error_;
  bool loading_ = false;
  int generation_ = 0;
  TextObject* titleText_;
  TextObject* addressText_;
  TextObject* statusText_;
};

}  // namespace eng
