#include "model/catalogue/Listing.h"

#include "engine/host/Runtime.h"
#include "main/RunContext.h"
#include "main/Encoding.h"
#include "main/Records.h"
#include "model/catalogue/BoundedJson.h"
#include "model/catalogue/CatalogueSettings.h"

namespace app {

namespace {

std::string textOf(const Value& rec, const char* key) {
  auto it = rec.find(key);
  return it == rec.end() ? std::string() : toText(*it);
}

// An absent member and one that is null in the reply both come out as null.
Value member(const Value& rec, const char* key) {
  auto it = rec.find(key);
  return it == rec.end() ? Value() : *it;
}

Value listOf(const Value& rec, const char* key) {
  auto it = rec.find(key);
  return it != rec.end() && it->is_array() ? *it : Value::array();
}

}  // namespace

std::optional<std::vector<ListingEntry>> parseListing(const std::string& text) {
  auto v = parseBoundedJson(text);
  if (!v || !v->is_object() || textOf(*v, "type") != "ok") return std::nullopt;
  std::vector<ListingEntry> out;
  auto data = v->find("data");
  // An "ok" reply without a `data` list is an empty listing, not a failure, so `Listing` still
  // calls its callback.
  if (data == v->end() || !data->is_array()) return out;
  for (const auto& el : *data) {
    if (!el.is_object()) continue;
    auto h = el.find("header");
    if (h == el.end() || !h->is_object()) continue;
    // Static, so that `cont` can refer to it for an element without a container; the lookups below
    // then find nothing and give null or empty lists.
    static const Value kNone = Value::object();
    auto c = el.find("container");
    const Value& cont = c != el.end() && c->is_object() ? *c : kNone;
    ListingEntry e;
    e.id = textOf(*h, "uid");
    e.type = textOf(*h, "type");
    e.title = textOf(*h, "title");
    e.isActive = member(*h, "active");
    e.parentId = member(*h, "parent");
    e.desc = member(*h, "description");
    e.images = listOf(cont, "images");
    // The type decides which optionals are set at all. An item without a price holds a null price,
    // which the dump writes as null, while a group has no price and the dump leaves the key out.
    // An entry of another type gets none of the four.
    if (e.type == "group") e.recs = listOf(cont, "items");
    if (e.type == "item") {
      e.price = member(cont, "price");
      e.priority = member(cont, "priority");
      e.ingridients = listOf(cont, "ingridients");
    }
    out.push_back(std::move(e));
  }
  return out;
}

Listing::Listing(RunContext& app, const std::string& parentId, std::function<void()> done)
    : app_(app), done_(std::move(done)) {
  eng::HttpRequest req;
  req.method = "POST";
  req.url = CatalogueSettings::fromSettings(app.settings.raw).clientListingUrl;
  req.body = parentId.empty() ? "" : "parent=" + urlEncode(parentId);
  app_.rt.http
      .request(
          std::move(req),
          [this](const eng::HttpReply& reply) {
            if (reply.isError) {
              app_.console("Network error!");
              return;
            }
            app_.console("IN");
            auto entries = parseListing(reply.body);
            if (!entries) return;
            Value dump = Value::array();
            for (const auto& e : *entries) {
              Value j = {{"id", e.id},
                         {"type", e.type},
                         {"title", e.title},
                         {"isActive", e.isActive},
                         {"parentId", e.parentId},
                         {"desc", e.desc},
                         {"images", e.images}};
              if (e.recs) j["recs"] = *e.recs;
              if (e.price) j["price"] = *e.price;
              if (e.priority) j["priority"] = *e.priority;
              if (e.ingridients) j["ingridients"] = *e.ingridients;
              printr(app_.rt.trace, j, "entry");
              dump.push_back(std::move(j));
            }
            printr(app_.rt.trace, dump, "listing");
            entries_ = std::move(*entries);
            if (done_) done_();
          },
          lifeToken())
      .detach();
}

}  // namespace app
