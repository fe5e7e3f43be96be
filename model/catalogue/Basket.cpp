#include "model/catalogue/Basket.h"

#include <cmath>

#include "controller/db/DbRegistry.h"
#include "controller/db/Settings.h"
#include "controller/file/LoadSave.h"
#include "engine/host/Runtime.h"
#include "main/Encoding.h"
#include "main/Records.h"
#include "main/RunContext.h"
#include "model/catalogue/CatalogueSettings.h"
#include "model/catalogue/itemObjects.h"

namespace app {

double BasketRecord::sum() const { return toNumber(price).value_or(0) * count; }

Basket::Basket(RunContext& app, DbRegistry* dbs, DateTriple made) : app_(app), made_(made) {
  // Made at start-up: the new file's syncs run beside the rest of it.
  if (dbs) db_ = std::make_unique<db::Settings>(app.rt.fs, *dbs, app.rt.trace, db::Settings::Table::Beside);
}

Basket::~Basket() = default;

void Basket::add(const std::string& id, const std::string& name, const std::vector<std::string>& icon,
                 const Value& price, int count, int item) {
  auto line = std::make_shared<BasketRecord>();
  line->id = id;
  line->name = name;
  line->icon = icon;
  line->price = price;
  line->count = count;
  line->item = item;
  records.push_back(std::move(line));
}

std::vector<std::pair<std::string, double>> Basket::getTable() const {
  std::vector<std::pair<std::string, double>> out;
  for (const auto& l : records)
    out.emplace_back(l->name + ", " + std::to_string(l->count) + " " + itemWord(itemObjects(), l->item),
                     l->sum());
  return out;
}

double Basket::getTotal() const {
  double total = 0;
  for (const auto& l : records) total += l->sum();
  return total;
}

std::string Basket::getHTML() const {
  auto words = CatalogueSettings::fromSettings(app_.settings.raw);
  std::string h = "<table width='100%' border='0' cellpadding='10' cellspacing='2'>";
  h += "<tr><td bgcolor='#d0cece' width='1'>Фото</td><td bgcolor='#d0cece'>Товар</td>"
       "<td bgcolor='#d0cece' width='1'>Кол-во</td><td bgcolor='#d0cece' width='100'>Цена</td></tr>";
  long long units = 0;
  for (const auto& l : records) {
    units += l->count;
    std::string pic = l->icon.empty() ? "" : l->icon[0];
    h += "<tr><td width='1' bgcolor='#eeeeee'><img src='" +
         htmlEscape(app_.settings.baseUrl + "/upload/" + pic) +
         "' width='200' height='200'></td><td valign='top' bgcolor='#eeeeee'><b>" + htmlEscape(l->name) +
         "</b></td><td width='1' valign='top' bgcolor='#eeeeee'>" + std::to_string(l->count) + " " +
         itemWord(itemObjects(), l->item) + "</td><td width='100' valign='top' bgcolor='#eeeeee'>" +
         numberText(l->sum()) + "&nbsp;руб.</td></tr>";
  }
  h += "<tr><td bgcolor='#a5fea5' width='1'><b>Итого:</b></td><td bgcolor='#a5fea5'>" +
       std::to_string(records.size()) + "&nbsp;тов.&nbsp;поз.</td><td bgcolor='#a5fea5' width='1'>" +
       std::to_string(units) + "&nbsp;ед.</td><td bgcolor='#a5fea5' width='100'><b>" +
       numberText(getTotal()) +
       "&nbsp;руб.</b></td></tr></table><br><br>Сообщение отправлено из мобильного приложения.<br>По всем "
       "вопросам - ";
  h += "<a href='mailto:" + htmlEscape(words.basketContactMail) +
       "?subject=Мобильное Приложение'>почта</a>, <a href='" + htmlEscape(words.basketContactSite) +
       "'>сайт</a>.";
  return h;
}

std::string Basket::dateText(const DateTriple& d) {
  static const char* months[] = {"Января", "Февраля", "Марта",    "Апреля",  "Мая",    "Июня",
                                 "Июля",   "Августа", "Сентября", "Октября", "Ноября", "Декабря"};
  std::string month = d.month >= 1 && d.month <= 12 ? months[d.month - 1] : "";
  return std::to_string(d.day) + " " + month + " " + std::to_string(d.year);
}

void Basket::save() {
  if (db_) db_->set("date", dateText(made_));
  Value table = Value::array();
  for (const auto& [text, sum] : getTable()) {
    // A whole sum is written as a whole number (500, not 500.0).
    Value number = sum;
    if (std::floor(sum) == sum && std::fabs(sum) < 9e15) number = static_cast<long long>(sum);
    table.push_back(Value::array({text, number}));
  }
  LoadSave(app_.env).saveTable(table, kFile);
}

std::optional<Value> Basket::load() const { return LoadSave(app_.env).loadTable(kFile); }

BasketLine Basket::getOrder(const std::string& id) const {
  for (const auto& l : records)
    if (l->id == id) return l;
  return nullptr;
}

void Basket::del(const std::string& id) {
  for (auto it = records.begin(); it != records.end(); ++it)
    if ((*it)->id == id) {
      records.erase(it);
      return;
    }
}

void Basket::updateCount(const std::string& id, int count) {
  for (auto& l : records)
    if (l->id == id) l->count = count;
}

void Basket::test() const {
  for (const auto& l : records) {
    Value v = {{"id", l->id},       {"name", l->name}, {"icon", l->icon},         {"price", l->price},
               {"count", l->count}, {"item", l->item}, {"isActive", l->isActive}, {"idPos", l->idPos}};
    printr(app_.rt.trace, v);
  }
}

}  // namespace app
