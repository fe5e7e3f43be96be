#include "model/catalogue/DataProvider.h"

#include "engine/host/Runtime.h"
#include "main/RunContext.h"
#include "main/Encoding.h"
#include "model/catalogue/CatalogueSettings.h"
#include "model/catalogue/FoodReply.h"

namespace app {

DataProvider::DataProvider(RunContext& app, std::string base) : app_(app), base_(std::move(base)) {
  if (base_.empty()) base_ = CatalogueSettings::fromSettings(app.settings.raw).foodListingUrl;
  app_.console("DataProvider OK");
}

void DataProvider::login(Done done) {
  auto s = CatalogueSettings::fromSettings(app_.settings.raw);
  eng::HttpRequest req{
      "POST", base_ + "login", foodFormHeaders(),
      "email=" + urlEncode(s.foodListingEmail) + "&password=" + urlEncode(s.foodListingPassword)};
  // The life token goes with the request because the lambda holds a bare `this`.
  app_.rt.http
      .request(
          std::move(req),
          [this, done = std::move(done)](const eng::HttpReply& reply) {
            if (reply.isError) {
              app_.console("Network error!");
              return;
            }
            auto r = parseFoodReply(reply.body);
            app_.console("RESPONSE: " + (r ? r->type : std::string()));
            getListing(done);
          },
          lifeToken())
      .detach();
}

void DataProvider::getListing(Done done) {
  eng::HttpRequest req{"POST", base_ + "listing", foodFormHeaders(), ""};
  app_.rt.http
      .request(
          std::move(req),
          [this, done = std::move(done)](const eng::HttpReply& reply) {
            if (reply.isError) {
              app_.console("Network error!");
              return;
            }
            auto r = parseFoodReply(reply.body);
            if (r && r->ok()) {
              if (done) done(r->data);
              return;
            }
            app_.console("@ getListing: " +
                         (r ? r->type + " " + r->error.value_or("") : std::string("no reply")));
          },
          lifeToken())
      .detach();
}

}  // namespace app
