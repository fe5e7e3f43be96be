#include "view/screens/terminal/options.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "run/Navigation.h"
#include "run/Request.h"
#include "run/Startup.h"
#include "model/terminal/Protocol.h"
#include "view/screens/terminal/ScreenKit.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button2.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/screens/terminal/DiscountLayer.h"
#include "view/screens/terminal/NFCLayer.h"
#include "view/screens/terminal/LayerDTMF.h"
#include "view/ui/layer/TwoOptionsBox.h"
#include "view/ui/panel/TextBar.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeOptions(App& app) { return std::make_unique<Options>(app); }

void Options::create(eng::Group& view, const nlohmann::json&) {
  auto L = uikit::layoutOf(app_);
  double W = L.getScreenW(), H = L.getScreenH();
  App* a = &app_;

  uikit::add(view,
             std::make_unique<TextBar>(app_, W, 200, Terminal(app_.terminal->point).name(), "mainHeaderWhite",
                                       "optionsHeaderBgColor"),
             "header");

  auto& list = uikit::add(view, std::make_unique<ScrollBox>(app_, W, H - 200 - buttomBottomH), "scrollBox");
  list.y = 200;
  list_ = &list;

  auto& bBack = uikit::add(view,
                           std::make_unique<ButtonPic>(app_, "cancel", W, buttomBottomH,
                                                       [a](const Value&) { gotoScreen(*a, "points"); }),
                           "bBack");
  bBack.scale(0.7);
  bBack.y = H - buttomBottomH;

  requestTariffs();
}

void Options::requestTariffs() {
  App* a = &app_;
  std::string path = "process/tariffs/" + pathEncode(Terminal(app_.terminal->point).id());
  // The reply is the run's (its state, its notice); only the list is the screen's.
  doRequest(app_, path, Value(""), "GET",
            [a, fill = eng::live(this, &Options::fill)](const std::string& text) {
              auto reply = judgeReply(text);
              if (reply.success) {
                a->terminal->tariffs = Tariff::list(reply.body);
                fill();
              } else {
                if (a->Inf) a->Inf->say("Нет данных", "critic");
              }
            });
}

void Options::fill() {
  auto* list = list_.get();
  if (!list) return;
  auto L = uikit::layoutOf(app_);
  int i = 0;
  for (auto& tariff : app_.terminal->tariffs) {
    if (!tariff.is_object()) continue;
    Tariff t(tariff);
    std::string style = t.isGroup() ? "buttonListSmallChild" : "buttonListSmall";
    auto btn = std::make_unique<Button2>(app_, t.name(), t.priceText(), L.getContentW(), std::nullopt, style,
                                         eng::live(this, &Options::choose), tariff);
    ++i;
    list->add(std::move(btn), "but" + std::to_string(i), true, i == 1 ? 20 : 30);
  }
  list->ok();
}

void Options::choose(const Value& tariff) {
  app_.terminal->option = tariff;
  Tariff t(tariff);
  if (!t.asksSum()) {
    readCard();
    return;
  }
  double price = t.price().value_or(0);
  double discount = t.discount();
  openSumDialog(price, discount);
}

void Options::readCard() {
  if (isApple(app_)) {
    openLayer<TwoOptionsBox>(app_, std::vector<std::string>{"Сканировать код?", "QR", "Barcode"},
                             eng::live(this, [](Options& s, int choice) {
                               if (choice == 1) s.scan("qr");
                               if (choice == 2) s.scan("bar");
                             }));
    return;
  }
  openCardLayer();
}

void Options::scan(const std::string& type) {
  eng::ScanOptions opts;
  opts.topBarText = "Сканировать код";
  opts.code128Only = type == "bar";
  app_.rt.plugins.scanner().show(
      opts,
      [this, type](const eng::ScanResult& r) {
        if (r.isError) return;
        app_.playSound("check");
        app_.terminal->scanId = r.text;
        cardRead(r.text, type);
      },
      lifeToken());
}

void Options::cardRead(const std::string& code, const std::string& type) {
  // Checked when the card has been read, not when the tariff was tapped, so a connection lost in
  // between leads to the telephone.
  if (isOnline(app_)) {
    registerVisit(code, type);
    return;
  }
  openTelephone(code, type);
}

void Options::openSumDialog(double price, double discount) {
  openLayer<DiscountLayer>(app_, price, discount, eng::live(this, [](Options& s, double sum) {
                             s.keptSum_ = sum;
                             // After the sum the card reader opens on every platform.
                             s.openCardLayer();
                           }));
}

void Options::openCardLayer() { openLayer<NFCLayer>(app_, eng::live(this, &Options::cardRead)); }

void Options::openTelephone(const std::string& code, const std::string& type) {
  // The "?" step belongs to the online registration; the call carries the code as read.
  openLayer<LayerDTMF>(app_, type, code, Terminal(app_.terminal->point).id(), Tariff(app_.terminal->option).id(), app_.terminal->userToken,
                       [](int) {});
}


void Options::registerVisit(std::string code, const std::string& type) {
  // visitBody applies the "?" step to the code.
  if (app_.blockScreen) app_.blockScreen->block();
  Value body = visitBody(Tariff(app_.terminal->option), Terminal(app_.terminal->point), keptSum_, CardRead{std::move(code), type});
  App* a = &app_;
  auto refuse = [a](const std::string& text) {
    if (a->Inf) a->Inf->say(text, "critic");
    a->playSound("fail");
    if (a->blockScreen) a->blockScreen->unBlock();
  };
  doRequest(
      app_, "process/visit", body, "POST",
      // The visit is the run's: only forgetting the kept sum is the screen's.
      [a, forgetSum = eng::live(this, [](Options& s) { s.keptSum_ = 0; }), refuse](const std::string& text) {
        auto reply = judgeReply(text);
        if (reply.success) {
          a->playSound("ok");
          if (a->Inf) a->Inf->say("Заказ принят");
          if (auto* veils = a->blockScreen) {
            veils->unBlock();
            veils->thankYouScreen([a] {
              if (!a->blockScreen) return;
              a->blockScreen->thankYouScreenClear();
              a->blockScreen->unBlock();
            });
          }
          forgetSum();
        } else {
          if (refusedOutright(reply.body)) {
            refuse(visitRefusalText(reply));
          } else {
            a->console("@ Options.visit: unreadable reply");
            refuse("Нет данных");
          }
        }
      },
      [a] {
        liftVeilUnlessWaiting(*a);
        // The reply is lost: the visit may or may not be registered. Once the
        // no-connection veil lifts, say so as for an unreadable reply, so the
        // staff do not take the silence for an accepted visit.
        if (a->blockScreen)
          a->blockScreen->addOnBack([a] {
            if (a->Inf) a->Inf->say("Нет данных", "critic");
            a->playSound("fail");
          });
      });
}

}  // namespace app::screens
