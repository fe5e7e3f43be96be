// The checkout screen and the order mail against the loopback mail relay.
#include <gtest/gtest.h>

#include "controller/db/Settings.h"
#include "model/catalogue/Basket.h"
#include "tests/e2e/CatalogueRun.h"
#include "view/screens/catalogue/checkout.h"
#include "view/ui/button/Button.h"

namespace app::e2e {
namespace {

// Each checkout test builds its own run, drives the screen with script commands and then reads the
// button state, the relay's mails, the trace and the saved settings. This fixture puts two lines
// in the basket before the screen opens, 150 × 2 and 250 × 1, so the totals and mail subjects
// expect 550. The usual order is open, wait, fill, send, wait, because the screen has to be up
// before its fields can be typed into and the relay's answer needs time to arrive. The order
// button is looked up afresh on the current screen, so a lookup made after leaving would search
// another view.
struct CheckoutRun : CatalogueRun {
  CheckoutRun() {
    app->catalogue->orders->add("rec21", "Цезарь", {"rec21.jpg"}, 150, 2, 12);
    app->catalogue->orders->add("rec11", "Борщ", {"rec11.jpg"}, "250", 1, 1);
  }
  // Null when the current screen has no bottom bar, or the bar has no button named "order", so the
  // first test asserts the pointer before reading from it.
  Button* order() {
    auto* bar = dynamic_cast<eng::Group*>(rt->scenes.current()->view()->find("bottomBar"));
    return bar ? dynamic_cast<Button*>(bar->find("order")) : nullptr;
  }
  ::testing::AssertionResult fill(const std::string& name, const std::string& phone,
                                  const std::string& address) {
    // Each field is cleared first, so text already there is replaced instead of extended, and
    // submitted before the next one. The values go between double quotes without escaping, so they
    // must not contain a double quote. The last wait gives the button time to follow the fields.
    return script({"clear @name", "type @name \"" + name + "\"", "submit", "clear @phone",
                   "type @phone \"" + phone + "\"", "submit", "clear @address",
                   "type @address \"" + address + "\"", "submit", "wait 300"});
  }
};

TEST(Checkout, FirstOpeningShowsPlaceholdersAndTheButtonOff) {
  CheckoutRun run;
  // The fields must read as empty text even while placeholders show. The first line costs 150 × 2
  // = 300, and with the second line's 250 the total is 550, although that price was given as a
  // string.
  ASSERT_TRUE(
      run.script({"open checkout", "wait 800", "expect screen checkout", "expect field @name \"\"",
                  "expect field @phone \"\"", "expect text \"Заказ\"", "expect text \"Итого: 550 руб.\"",
                  "expect text \"Цезарь, 2 250гр\"", "expect text \"300 руб.\""}));
  ASSERT_TRUE(run.order());
  EXPECT_TRUE(run.order()->disabled);
}

// Only the telephone differs between the cases; the name and address are filled with accepted
// values, so the button's state can be put down to the number alone.
TEST(Checkout, TheButtonFollowsTheTelephoneLength) {
  struct Case {
    const char* phone;
    bool on;
  };
  // An 8 with ten more digits passes (11 characters), and so does +7 with ten digits (12
  // characters). One digit short (10) or two digits too many (14 characters with the plus) must
  // leave the button off.
  for (const Case c : {Case{"89161234567", true}, Case{"+79161234567", true}, Case{"8916123456", false},
                       Case{"+7916123456789", false}}) {
    SCOPED_TRACE(c.phone);
    // A new run for each number, so the fields and the button start from their opening state.
    CheckoutRun run;
    ASSERT_TRUE(run.script({"open checkout", "wait 800"}));
    ASSERT_TRUE(run.fill("Анна", c.phone, "Невский 1"));
    EXPECT_EQ(!run.order()->disabled, c.on);
  }
  // A field that stops passing turns the button off again.
  CheckoutRun run;
  ASSERT_TRUE(run.script({"open checkout", "wait 800"}));
  ASSERT_TRUE(run.fill("Анна", "89161234567", "Невский 1"));
  ASSERT_FALSE(run.order()->disabled);
  // The name and address stay as they were, so the shortened number alone must switch the button
  // off.
  ASSERT_TRUE(run.script({"clear @phone", "type @phone \"8916123456\"", "submit", "wait 300"}));
  EXPECT_TRUE(run.order()->disabled);
}

TEST(Checkout, AnEmptyBasketKeepsTheButtonOff) {
  // The plain catalogue run adds no basket lines. All three fields get values that pass in the
  // other tests, which leaves the empty basket as the only reason for the button to stay off.
  CatalogueRun run;
  ASSERT_TRUE(run.script({"open checkout", "wait 800"}));
  // The bar is looked up once and used after the typing; that works because the script does not
  // leave this screen.
  auto* bar = dynamic_cast<eng::Group*>(run.rt->scenes.current()->view()->find("bottomBar"));
  ASSERT_TRUE(run.script({"type @name \"Анна\"", "submit", "type @phone \"89161234567\"", "submit",
                          "type @address \"Невский 1\"", "submit", "wait 300"}));
  EXPECT_TRUE(dynamic_cast<Button*>(bar->find("order"))->disabled);
}

TEST(Checkout, EitherSuccessReplyOfTheRelayThanks) {
  // The third reply only contains the success words after other text, so the screen has to find
  // them inside a longer answer, not compare the whole reply.
  for (const char* reply : {"OK", "Message sent!", "Заказ 12: Message sent!"}) {
    SCOPED_TRACE(reply);
    CheckoutRun run;
    run.relay.setSuccessReply(reply);
    ASSERT_TRUE(run.script({"open checkout", "wait 800"}));
    ASSERT_TRUE(run.fill("Анна", "89161234567", "Невский 1"));
    ASSERT_TRUE(run.script({"tap \"ЗАКАЗАТЬ\"", "wait 1500", "expect screen checkout"}));
    // The thanks are looked for in the trace, which lists the names of the veils shown during the
    // run, so the check does not depend on the veil still being up after the wait.
    auto veils = testsup::traced(*run.rt, "veil", "name");
    EXPECT_NE(std::find(veils.begin(), veils.end(), "thankYouScreen"), veils.end());
    EXPECT_FALSE(run.rt->native.alerts().top());
  }
}

TEST(Checkout, ASentOrderThanksAndTheMailCarriesTheEscapedDetails) {
  CheckoutRun run;
  ASSERT_TRUE(run.script({"open checkout", "wait 800"}));
  // Markup in the name lets the test tell the raw form from the escaped one in the subject, the
  // body and the saved settings.
  ASSERT_TRUE(run.fill("<i>Анна</i>", "89161234567", "Невский 1"));
  ASSERT_TRUE(run.script({"tap \"ЗАКАЗАТЬ\"", "wait 1500"}));
  auto veils = testsup::traced(*run.rt, "veil", "name");
  EXPECT_NE(std::find(veils.begin(), veils.end(), "thankYouScreen"), veils.end());
  auto mails = run.relay.mails();
  ASSERT_EQ(mails.size(), 1u);
  // The subject is plain text and carries the name unescaped; the escaping belongs to the HTML
  // body alone.
  EXPECT_EQ(mails[0].subject, "<i>Анна</i> | Невский 1 | 550 руб.");
  // Both checks are needed: the escaped name must be present, and the raw one must be absent, or a
  // body holding both forms would pass.
  EXPECT_NE(mails[0].body.find("&lt;i&gt;Анна&lt;/i&gt;"), std::string::npos);
  EXPECT_EQ(mails[0].body.find("<i>Анна"), std::string::npos);
  EXPECT_NE(mails[0].body.find("<a href='tel:89161234567'>89161234567</a>"), std::string::npos);
  // The expected fragment is produced by the basket itself after sending, which works because
  // sending does not empty it.
  EXPECT_NE(mails[0].body.find(run.app->catalogue->orders->getHTML()), std::string::npos);
  // The basket keeps its lines; the details are kept for the next time.
  EXPECT_EQ(run.app->catalogue->orders->records.size(), 2u);
  // A separate settings object on the same file system and databases reads the details back, so
  // they must have been stored and not merely held by the screen.
  db::Settings saved(run.rt->fs, *run.app->dbs, run.rt->trace);
  // The name is saved as typed. Saving the escaped form would show the entities in the field at
  // the next opening.
  EXPECT_EQ(saved.get("userName"), "<i>Анна</i>");
  EXPECT_EQ(saved.get("order"), "Имя: <i>Анна</i>\nТелефон: 89161234567\nНевский 1");
  EXPECT_TRUE(run.rt->fs.exists(run.documents("basket.json")));
}

TEST(Checkout, ASecondOpeningShowsTheSavedDetailsAndTheButtonOn) {
  CheckoutRun run;
  ASSERT_TRUE(run.script({"open checkout", "wait 800"}));
  ASSERT_TRUE(run.fill("Анна", "89161234567", "Невский 1"));
  ASSERT_TRUE(
      run.script({"tap \"ЗАКАЗАТЬ\"", "wait 1500", "open basket", "wait 800", "expect text \"550 руб.\"",
                  "open checkout", "wait 800", "expect field @name \"Анна\"",
                  "expect field @phone \"89161234567\"", "expect field @address \"Невский 1\""}));
  EXPECT_FALSE(run.order()->disabled);
}

TEST(Checkout, ADoubleTapSendsOneMail) {
  CheckoutRun run;
  ASSERT_TRUE(run.script({"open checkout", "wait 800"}));
  ASSERT_TRUE(run.fill("Анна", "89161234567", "Невский 1"));
  auto* s = dynamic_cast<screens::CheckoutScreen*>(run.rt->scenes.current());
  ASSERT_TRUE(s);
  // Both calls go straight to the screen, past the button, with no time running between them. The
  // second must therefore be stopped by send() itself while the first request is still out.
  s->send();
  s->send();
  EXPECT_TRUE(run.order()->disabled);
  // Time runs on before counting, so that a second mail, had one been sent, would have reached the
  // relay too.
  run.run(1500);
  EXPECT_EQ(run.relay.mails().size(), 1u);
}

TEST(Checkout, AnUnreachableRelayAlertsAndKeepsTheDetails) {
  CheckoutRun run;
  // The address is changed before the screen opens and points at a local port with no listener, so
  // the connection fails without any outside network.
  run.app->settings.mailRelayUrl = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/";
  ASSERT_TRUE(run.script({"open checkout", "wait 800"}));
  ASSERT_TRUE(run.fill("Анна", "89161234567", "Невский 1"));
  ASSERT_TRUE(run.script({"tap \"ЗАКАЗАТЬ\"", "wait 1500"}));
  auto* a = run.rt->native.alerts().top();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->title, "Нет связи");
  EXPECT_EQ(a->message, "Проверьте подключение и повторите заказ");
  auto veils = testsup::traced(*run.rt, "veil", "name");
  EXPECT_NE(std::find(veils.begin(), veils.end(), "noConnectScreen"), veils.end());
  // The button is back for another try.
  EXPECT_FALSE(run.order()->disabled);
}

TEST(Checkout, OtherRepliesChangeNothing) {
  CheckoutRun run;
  // The relay takes the mail but answers with words that are not among the success replies, so
  // neither the thanks nor an alert may appear.
  run.relay.setSuccessReply("Queued");
  ASSERT_TRUE(run.script({"open checkout", "wait 800"}));
  ASSERT_TRUE(run.fill("Анна", "89161234567", "Невский 1"));
  ASSERT_TRUE(run.script({"tap \"ЗАКАЗАТЬ\"", "wait 1500", "expect screen checkout"}));
  const auto veils = testsup::traced(*run.rt, "veil", "name");
  EXPECT_EQ(std::find(veils.begin(), veils.end(), "thankYouScreen"), veils.end());
  EXPECT_FALSE(run.rt->native.alerts().top());
}

TEST(Checkout, AnOrderSentJustBeforeLeavingStillGoesAndIsTold) {
  // A slow relay, and the user leaves at once: "open" replaces the screen in
  // the same instant; the back button acts after its press, by which time
  // the loopback answer has come to the screen still shown.
  struct Case {
    const char* leave;
    bool veil;
  };
  for (const Case c : {Case{"open basket", false}, Case{"tap @bottomBar.back", true}}) {
    SCOPED_TRACE(c.leave);
    CheckoutRun run;
    // The answer is held back for 500 ms, so it is still pending when the leaving step starts, yet
    // it arrives well within the 1500 ms wait.
    run.relay.setReplyDelay(std::chrono::milliseconds(500));
    ASSERT_TRUE(run.script({"open checkout", "wait 800"}));
    ASSERT_TRUE(run.fill("Анна", "89161234567", "Невский 1"));
    ASSERT_TRUE(run.script({"tap \"ЗАКАЗАТЬ\"", c.leave, "wait 1500", "expect screen basket"}));
    ASSERT_EQ(run.relay.mails().size(), 1u);
    EXPECT_EQ(run.relay.mails()[0].subject, "Анна | Невский 1 | 550 руб.");
    // A screen that is gone gets no veil: the notice tells instead.
    auto veils = testsup::traced(*run.rt, "veil", "name");
    // The search result is turned into a bool and compared with the case, so one line checks both
    // presence and absence. The notice below must be the exact opposite: the user is told once, by
    // the veil or by the notice.
    EXPECT_EQ(std::find(veils.begin(), veils.end(), "thankYouScreen") != veils.end(), c.veil);
    auto notices = run.notices();
    EXPECT_EQ(std::find(notices.begin(), notices.end(), "Заказ отправлен") != notices.end(), !c.veil);
  }
}

TEST(Checkout, AnOrderLostAfterLeavingStillAlerts) {
  CheckoutRun run;
  run.app->settings.mailRelayUrl = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/";
  ASSERT_TRUE(run.script({"open checkout", "wait 800"}));
  ASSERT_TRUE(run.fill("Анна", "89161234567", "Невский 1"));
  // No wait stands between the tap and the new screen, so the failure is reported after the
  // checkout screen has been replaced. The alert must still come, but not the veil, which belongs
  // to that screen.
  ASSERT_TRUE(run.script({"tap \"ЗАКАЗАТЬ\"", "open basket", "wait 1500", "expect screen basket"}));
  auto* a = run.rt->native.alerts().top();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->title, "Нет связи");
  auto veils = testsup::traced(*run.rt, "veil", "name");
  EXPECT_EQ(std::find(veils.begin(), veils.end(), "noConnectScreen"), veils.end());
}

TEST(OrderMail, SubjectKeepsToOneLine) {
  // Each line-break character becomes one space: "\n" gives a single space, while "\r\n" gives
  // two, hence the double space before the 1. A break left in a subject would split the mail
  // header.
  EXPECT_EQ(screens::CheckoutScreen::mailSubject("Анна\nМария", "Невский\r\n1", 550),
            "Анна Мария | Невский  1 | 550 руб.");
}

}  // namespace
}  // namespace app::e2e
