/*
 * Drives the input fields through the runtime's keyboard and checks what the user's actions leave
 * behind. Focus, typing and submitting go in through kb(); the results are read from the field
 * itself and from the listener that recorder() builds, which logs phases in reports and contents
 * in texts. Each test gets its own UiRun, and its fields are made on that run's app.
 */
#include "view/ui/text/TextField.h"

#include <gtest/gtest.h>

#include "tests/view/ui/UiRun.h"

namespace app::test {
namespace {

class TextFieldTest : public ::testing::Test {
 protected:
  // The listener captures this and writes into the fixture, so it is of use only while the fixture
  // lives. Both vectors grow in the same call, so reports[i] and texts[i] describe the same event.
  FieldListener recorder() {
    return [this](const eng::FieldEvent& e, const std::string& phase) {
      reports.push_back(phase);
      texts.push_back(e.text);
    };
  }
  eng::Keyboard& kb() { return run.rt->native.keyboard(); }

  UiRun run;
  // Refers into run, so run must stay declared above it: members are initialised in declaration
  // order.
  App& app = *run.app;
  std::vector<std::string> reports, texts;
};

TEST_F(TextFieldTest, SettingsOfAField) {
  auto& f = TextField(app, "исходный", 600, 100, 40, "Логин");
  EXPECT_EQ(f.text(), "исходный");
  EXPECT_EQ(f.placeholder(), "Логин");
  // The type name is a C string, so it is compared by content and not by pointer.
  EXPECT_STREQ(eng::inputTypeName(f.inputType()), "default");
  EXPECT_EQ(f.align(), eng::TextAlign::Center);
  EXPECT_DOUBLE_EQ(f.fontSize(), 40);
  EXPECT_DOUBLE_EQ(f.width(), 600);
  EXPECT_DOUBLE_EQ(f.x, 0);
  EXPECT_TRUE(f.isEditable);
  EXPECT_FALSE(f.isSecure());
  EXPECT_FALSE(f.isMultiline());

  auto& n = TextField(app, 5, 300, 80, 30, "Сумма", {.inputType = "number", .align = "left", .name = "sum"});
  EXPECT_EQ(n.text(), "5");
  EXPECT_STREQ(eng::inputTypeName(n.inputType()), "number");
  EXPECT_EQ(n.align(), eng::TextAlign::Left);
  EXPECT_EQ(kb().findByName("sum"), &n);

  auto& box = TextBox(app, "", 600, 300, 30, "Комментарий");
  EXPECT_TRUE(box.isMultiline());
  EXPECT_STREQ(eng::inputTypeName(box.inputType()), "userInput");
}

TEST_F(TextFieldTest, OneBeganAndOneEndedPerEdit) {
  auto& f = TextField(app, "", 600, 100, 40, "Логин", {.listener = recorder()});
  auto& other = TextField(app, "", 600, 100, 40, "Другое");
  kb().setFocus(&f);
  ASSERT_TRUE(kb().typeText("demo").ok());
  ASSERT_TRUE(kb().submit().ok());  // submitted ...
  kb().setFocus(&other);            // ... and then ended: one report
  // The submit has already reported "ended"; the loss of focus that follows must not add a third
  // entry.
  EXPECT_EQ(reports, (std::vector<std::string>{"began", "ended"}));
  EXPECT_EQ(texts.back(), "demo");

  kb().setFocus(&f);  // a second edit, left without submitting
  ASSERT_TRUE(kb().typeText("x").ok());
  kb().setFocus(nullptr);
  EXPECT_EQ(reports, (std::vector<std::string>{"began", "ended", "began", "ended"}));

  // This round adds two pairs, one for each submit, and nothing for the final loss of focus.
  kb().setFocus(&f);  // submit, type on while still focused, leave
  ASSERT_TRUE(kb().submit().ok());
  ASSERT_TRUE(kb().typeText("y").ok());
  ASSERT_TRUE(kb().submit().ok());
  kb().setFocus(nullptr);
  EXPECT_EQ(reports, (std::vector<std::string>{"began", "ended", "began", "ended", "began", "ended", "began",
                                               "ended"}));
}

TEST_F(TextFieldTest, BoxReportsTheSameWay) {
  auto& box = TextBox(app, "", 600, 300, 30, "Комментарий", {.listener = recorder()});
  kb().setFocus(&box);
  ASSERT_TRUE(kb().typeText("строка").ok());
  ASSERT_TRUE(kb().submit().ok());  // a line break in a box
  kb().setFocus(nullptr);
  // Submitting in a box adds "\n" to the text, yet the edit as a whole still gives one pair.
  EXPECT_EQ(reports, (std::vector<std::string>{"began", "ended"}));
  EXPECT_EQ(box.text(), "строка\n");
}

TEST_F(TextFieldTest, PasswordFieldIsSecureAndNothingTypedReachesTheConsole) {
  auto& pass = TextField(app, "", 600, 100, 60, "Пароль", {.listener = recorder(), .secure = true});
  EXPECT_TRUE(pass.isSecure());
  kb().setFocus(&pass);
  ASSERT_TRUE(kb().typeText("s3cretWord").ok());
  ASSERT_TRUE(kb().submit().ok());
  kb().setFocus(nullptr);
  EXPECT_EQ(pass.text(), "s3cretWord");
  // text() keeps the whole word, while the shown text, the dumped field state and the trace must
  // not contain it. Searching for its first six letters also catches a partial copy.
  EXPECT_EQ(pass.shownText().find("s3cret"), std::string::npos);
  EXPECT_EQ(run.rt->native.fieldsState().dump().find("s3cret"), std::string::npos);
  for (auto& e : run.rt->trace.events()) EXPECT_EQ(e.dump().find("s3cret"), std::string::npos) << e.dump();
}

TEST_F(TextFieldTest, FieldGoesWithItsOwner) {
  auto owner = std::make_unique<eng::Group>();
  TextField(app, "", 600, 100, 40, "Владелец", {.owner = owner.get()});
  ASSERT_NE(kb().findByPlaceholder("Владелец"), nullptr);
  owner.reset();
  run.run(100);
  // The field is looked up by its placeholder because a reference kept from before the reset could
  // dangle.
  EXPECT_EQ(kb().findByPlaceholder("Владелец"), nullptr);
}

}  // namespace
}  // namespace app::test
