/*
 * Feeds JSON values to the record wrappers and compares what they read: lists, ids, shown texts
 * and the flags worked out from a tariff. Much of the input is absent or of the wrong type, since
 * the wrappers must then answer with an empty default. The tests share no state, so they can run
 * in any order.
 */
#include "model/terminal/Records.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Records, MissingListsReadAsEmpty) {
  // A reply with a wrong "companies" also lacks "tariffs", and the other way round, so each list
  // function meets both a wrong type and an absent member.
  for (const Value& reply : {Value(nullptr), Value::object(), Value{{"companies", "x"}}, Value{{"tariffs", 3}}}) {
    EXPECT_EQ(Company::list(reply), Value::array());
    EXPECT_EQ(Tariff::list(reply), Value::array());
  }
  EXPECT_EQ(Company(Value{{"name", "A"}}).terminals(), Value::array());
  EXPECT_EQ(Company(Value("nonsense")).name(), "");
  Value reply{{"companies", {{{"name", "A"}, {"terminals", {{{"id", 12}, {"name", "Бар"}}}}}}},
              {"user", {{"email", "demo@liventa.ru"}}}};
  auto list = Company::list(reply);
  ASSERT_EQ(list.size(), 1u);
  Company c(list[0]);
  EXPECT_EQ(c.name(), "A");
  // The id is stored as the number 12 and read back as text.
  EXPECT_EQ(Terminal(c.terminals()[0]).id(), "12");
  EXPECT_EQ(Company::userEmail(reply), "demo@liventa.ru");
  EXPECT_EQ(Company::userEmail(Value{{"user", nullptr}}), "");
}

TEST(Records, TariffRules) {
  struct Case {
    Value t;
    bool asksSum, sendsSum, pass;
    double discount;
  };
  // The rows show that asking for a sum and sending it are separate rules: 7.5 without a type asks
  // but does not send, while 0 with the type sends but does not ask.
  const std::vector<Case> cases = {
      {{{"discount", 15}, {"discountType", "discount"}}, true, true, false, 15},
      {{{"discount", "15"}, {"discountType", "discount"}}, true, true, false, 15},  // numeric text
      {{{"discount", " 7.5 "}}, true, false, false, 7.5},
      {{{"discount", "много"}}, false, false, false, 0},
      {{{"discount", 10}, {"pass", "1"}}, false, false, true, 10},  // a pass skips the sum
      {{{"discount", 10}, {"pass", 1}}, true, false, false, 10},    // the number 1 is no pass
      {{{"discount", 0}, {"discountType", "discount"}}, false, true, false, 0},
      {Value::object(), false, false, false, 0},
  };
  for (auto& c : cases) {
    Tariff t(c.t);
    // The rows share the same checks, so a failure needs the row's JSON to tell which one it was.
    SCOPED_TRACE(dumpJson(c.t));
    EXPECT_EQ(t.asksSum(), c.asksSum);
    EXPECT_EQ(t.sendsSum(), c.sendsSum);
    EXPECT_EQ(t.isPass(), c.pass);
    EXPECT_DOUBLE_EQ(t.discount(), c.discount);
  }
  EXPECT_TRUE(Tariff(Value{{"type", "group"}}).isGroup());
  EXPECT_EQ(Tariff(Value{{"price", 250}}).priceText(), "250 ₽");
  EXPECT_EQ(Tariff(Value{{"price", "99.5"}}).priceText(), "99.5 ₽");
  EXPECT_EQ(Tariff(Value{{"id", 5.0}}).id(), "5");
}

TEST(Records, NfcCodeKeepsLeadingZeros) {
  // Each byte must give two digits: 04 0A FF without padding would read "4AFF".
  EXPECT_EQ(nfcCode(std::string("\x04\x0a\xff", 3)), "040AFF");
  EXPECT_EQ(nfcCode(std::string("\x04\xa1\x0f", 3)), "04A10F");
  EXPECT_EQ(nfcCode(""), "");
}

TEST(Records, ListsAreTheReplysOwnMembersNotCopies) {
  Value reply{{"companies", {{{"name", "A"}, {"terminals", {{{"id", 1}}}}}}}, {"tariffs", {{{"id", 7}}}}};
  // The addresses are compared, because an equal copy would pass a comparison by value.
  EXPECT_EQ(&Company::list(reply), &reply["companies"]);
  EXPECT_EQ(&Tariff::list(reply), &reply["tariffs"]);
  Company c(reply["companies"][0]);
  EXPECT_EQ(&c.terminals(), &c.record["terminals"]);
}

TEST(Records, ShownTextsAreBounded) {
  std::string huge;
  for (int i = 0; i < 5000; ++i) huge += "Ж";
  Value rec{{"name", huge}, {"price", huge}, {"id", std::string(5000, '7')}};
  const std::string shown = Company(rec).name();
  // "Ж" takes two bytes in UTF-8, so the 10000 bytes are cut to 1000 letters, 2000 bytes, plus the
  // three bytes of "…".
  EXPECT_EQ(shown.size(), 1000 * 2 + std::string("…").size());
  EXPECT_EQ(shown.substr(shown.size() - 3), "…");
  EXPECT_EQ(Terminal(rec).name(), shown);
  EXPECT_EQ(Tariff(rec).name(), shown);
  EXPECT_EQ(Tariff(rec).priceText(), shown + " ₽");
  // Ids are sent back to the service, never cut.
  EXPECT_EQ(Terminal(rec).id().size(), 5000u);
}

}  // namespace
}  // namespace app
