/*
 * Exercises native text fields through the on-screen keyboard object and the harness commands,
 * without a window. Typed text goes to the focused field, whose listener reports each step as a
 * phase and the text so far; most tests record these in order and compare them. What a field draws
 * is checked apart from what it holds, because the two differ for placeholders, secure entry and
 * values that are too long.
 */
#include "engine/native/NativeField.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/anim/Timers.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/native/NativeCommands.h"
#include "engine/native/NativeUi.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

using namespace eng;

namespace {

// ui is built from the stage, the trace and the timers, so these are declared before it and
// outlive it.
struct NativeFieldTest : ::testing::Test {
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Stage stage{800, 1200};
  NativeUi ui{stage, trace, timers};
  std::map<std::string, CommandFn> commands;
  std::vector<std::pair<std::string, std::string>> events;  // phase, text

  void SetUp() override {
    registerNativeCommands(ui, [this](std::string n, CommandFn f) { commands[n] = std::move(f); });
  }
  // at() throws for a name that was never registered, so a misspelt command fails the test;
  // operator[] would quietly add an empty entry.
  Result<void> run(const std::string& name, Words args) { return commands.at(name)(args); }
  NativeField& field(const std::string& placeholder, InputType type = InputType::Default) {
    auto& f = ui.createField(40, 100, 400, 80);
    f.setPlaceholder(placeholder);
    f.setInputType(type);
    // Set after the placeholder and the type, so the record begins with what the test itself does.
    f.listener = [this](const FieldEvent& e) { events.emplace_back(phaseName(e.phase), e.text); };
    return f;
  }
};

TEST_F(NativeFieldTest, TypingDeliversBeganOneEditingPerCharacterAndSubmitted) {
  field("Логин");
  // The command focuses the field by itself, which gives "began", and then enters one character at
  // a time. The field keeps the focus, so submit needs no target.
  ASSERT_TRUE(run("type", {"Логин", "Ян1"}).ok());
  ASSERT_TRUE(run("submit", {}).ok());
  std::vector<std::pair<std::string, std::string>> want{
      {"began", ""}, {"editing", "Я"}, {"editing", "Ян"}, {"editing", "Ян1"}, {"submitted", "Ян1"}};
  EXPECT_EQ(events, want);
}

// A value longer than its field: at rest it shows whole, smaller; while it
// is edited it keeps its size and its end (where typing happens) in view.
TEST_F(NativeFieldTest, ALongValueFitsAtRestAndScrollsWhileEdited) {
  auto& f = field("Телефон");
  f.setFont("", 60);
  f.setText("+7 900 123-45-67, добавочный 4711");
  // The reference is kept across the focus changes below, which alter the same text object in
  // place.
  const TextObject& t = f.drawnText();
  EXPECT_LT(t.xScale, 1);
  EXPECT_GE(t.x, 0);
  EXPECT_LE(t.x + t.xScale * t.width(), f.width() + 0.5);
  ui.keyboard().setFocus(&f);
  EXPECT_EQ(t.xScale, 1);
  EXPECT_LT(t.x, 0);
  // While edited, the text ends 8 units short of the field's right edge, which pushes its start
  // out to the left. In a field 400 wide, a text of 900 would stand at x = 400 - 8 - 900 = -508.
  EXPECT_NEAR(t.x + t.width(), f.width() - 8, 0.5);
  ui.keyboard().setFocus(nullptr);
  EXPECT_LT(t.xScale, 1);
}

TEST_F(NativeFieldTest, FocusMovesOneFieldAtATimeWithEndedAndBegan) {
  auto& a = field("a");
  auto& b = field("b");
  ui.keyboard().setFocus(&a);
  ui.keyboard().setFocus(&b);
  EXPECT_FALSE(a.isFocused());
  EXPECT_TRUE(b.isFocused());
  // The old field ends before the new one begins, so two fields are never in focus together.
  std::vector<std::pair<std::string, std::string>> want{{"began", ""}, {"ended", ""}, {"began", ""}};
  EXPECT_EQ(events, want);
  ui.keyboard().setFocus(nullptr);
  EXPECT_EQ(events.back().first, "ended");
  EXPECT_FALSE(ui.keyboard().typeText("x").ok());  // nowhere to type
}

TEST_F(NativeFieldTest, ATapFocusesTheFieldThroughHitTesting) {
  auto& f = field("tap me");
  // The point lies within the field placed at 40, 100 with a size of 400 by 80.
  auto hits = stage.hitTest(100, 130, true);
  ASSERT_FALSE(hits.empty());
  hits.front()->onTap(TapEvent{100, 130, 1});
  EXPECT_TRUE(f.isFocused());
}

struct TypeCase {
  InputType type;
  std::string typed, expected;
};

TEST_F(NativeFieldTest, InputTypesKeepOnlyWhatFits) {
  // Characters that do not fit are dropped while the typing itself succeeds. Decimal keeps only
  // the first separator, so "1,5.2x" loses the point and the x and becomes "1,52". Phone keeps its
  // signs, brackets and spaces but no letters, and Email drops the space.
  const TypeCase cases[] = {
      {InputType::Default, "a 1,b", "a 1,b"},
      {InputType::UserInput, "a 1,b", "a 1,b"},
      {InputType::Number, "12a3.4 -", "1234"},
      {InputType::Decimal, "1,5.2x", "1,52"},
      {InputType::Phone, "+7 (900) 12-34#x*", "+7 (900) 12-34#*"},
      {InputType::Email, "a b@c.d", "ab@c.d"},
  };
  for (auto& c : cases) {
    auto& f = field(std::string("type ") + inputTypeName(c.type), c.type);
    // The fields of all the cases lie in the same place, so the focus is set directly and not by a
    // tap.
    ui.keyboard().setFocus(&f);
    ASSERT_TRUE(ui.keyboard().typeText(c.typed).ok());
    EXPECT_EQ(f.text(), c.expected) << inputTypeName(c.type);
  }
}

TEST(InputTypeNames, EveryNameReadsBackAsItself) {
  for (const char* n : {"default", "userInput", "number", "decimal", "phone", "email", "url"})
    EXPECT_STREQ(inputTypeName(parseInputType(n)), n);
  // An unknown name is no error and falls back to Default.
  EXPECT_EQ(parseInputType("whatever"), InputType::Default);
}

TEST_F(NativeFieldTest, BackspaceRemovesAWholeCharacterAndClearEmpties) {
  auto& f = field("x");
  ui.keyboard().setFocus(&f);
  (void)ui.keyboard().typeText("дом");
  // Each of these letters takes two bytes in UTF-8. Removing a single byte would leave half a
  // letter at the end.
  ASSERT_TRUE(ui.keyboard().backspace().ok());
  EXPECT_EQ(f.text(), "до");
  ASSERT_TRUE(run("clear", {"x"}).ok());
  EXPECT_EQ(f.text(), "");
  // Clearing is reported to the listener as an edit with an empty text, so a program that follows
  // the events stays in step.
  EXPECT_EQ(events.back(), (std::pair<std::string, std::string>{"editing", ""}));
}

TEST_F(NativeFieldTest, SecureEntryNeverShowsItsText) {
  auto& f = field("Пароль");
  f.setSecure(true);
  ASSERT_TRUE(run("type", {"Пароль", "сек рет"}).ok());
  EXPECT_EQ(f.text(), "сек рет");  // the listener and the program get the real text
  // One dot stands for each character, the space included: seven characters, seven dots.
  EXPECT_EQ(f.drawnText().text(), "•••••••");
  EXPECT_EQ(fieldTextFor(ui, "Пароль", {}), "•••••••");
  auto state = ui.fieldsState().dump();
  EXPECT_EQ(state.find("сек"), std::string::npos);
  EXPECT_NE(state.find("•••••••"), std::string::npos);
  // Looks for the first three letters instead of the whole text, so that a part of it written
  // while typing was under way would be caught as well.
  for (auto& e : trace.events()) EXPECT_EQ(e.dump().find("сек"), std::string::npos) << e.dump();
}

TEST_F(NativeFieldTest, SecureEntryRendersExactlyLikeDotsAndNotLikeItsText) {
  RenderSystem rs;
  auto& secure = field("p1");
  secure.setSecure(true);
  ASSERT_TRUE(run("type", {"p1", "секрет"}).ok());
  ui.keyboard().setFocus(nullptr);  // no caret in any of the three pictures
  auto& dots = field("p2");
  // Six dots for the six letters of the secure field, so the two pictures can be equal.
  dots.setText("••••••");
  auto& plain = field("p3");
  plain.setText("секрет");
  auto a = Renderer::renderBitmap(secure), b = Renderer::renderBitmap(dots), c = Renderer::renderBitmap(plain);
  EXPECT_EQ(a.pixels, b.pixels);
  // Guards the comparison above: if nothing were drawn, all three pictures would be equal and the
  // first check would pass for no reason.
  EXPECT_NE(a.pixels, c.pixels);
}

TEST_F(NativeFieldTest, PlaceholderShowsGreyOnlyWhileEmpty) {
  auto& f = field("Сумма");
  // The same text object draws the placeholder and the value, and changes its colour along with
  // its text.
  EXPECT_EQ(f.drawnText().text(), "Сумма");
  EXPECT_EQ(f.drawnText().fill.color, f.placeholderColor);
  f.setText("12");
  EXPECT_EQ(f.drawnText().text(), "12");
  EXPECT_EQ(f.drawnText().fill.color, f.textColor);
}

TEST_F(NativeFieldTest, MultiLineBoxTakesLineBreaksOnSubmit) {
  auto& b = ui.createBox(0, 0, 400, 300);
  b.setPlaceholder("Заметки");
  ui.keyboard().setFocus(&b);
  (void)ui.keyboard().typeText("a");
  (void)ui.keyboard().submit();
  (void)ui.keyboard().typeText("b");
  // In a multi-line box submit adds a line break and leaves the focus where it is, so the second
  // letter lands on the next line.
  EXPECT_EQ(b.text(), "a\nb");
}

TEST_F(NativeFieldTest, HarnessTargetsResolveByPlaceholderNameOrPathAndRefuseHiddenFields) {
  auto& f = field("Имя");
  f.fieldName = "nameField";
  EXPECT_TRUE(run("type", {"@nameField", "A"}).ok());
  EXPECT_TRUE(run("type", {"Имя", "B"}).ok());
  // Typing adds to the end of what is there, so AB shows that the name and the placeholder led to
  // the same field.
  EXPECT_EQ(f.text(), "AB");
  EXPECT_FALSE(run("type", {"Нет такого", "x"}).ok());
  EXPECT_FALSE(run("type", {"@nowhere", "x"}).ok());
  // A hidden field can no longer be typed into by its placeholder and is also left out of the
  // reported state.
  f.isVisible = false;
  EXPECT_FALSE(run("type", {"Имя", "C"}).ok());
  EXPECT_TRUE(ui.fieldsState().empty());
}

TEST_F(NativeFieldTest, FieldsGoWithTheirOwnerAndFocusClears) {
  auto owner = std::make_unique<Group>();
  auto& f = ui.createField(0, 0, 100, 50, owner.get());
  ui.keyboard().setFocus(&f);
  // f is not used from here on, since the field goes away with its owner; the test looks only at
  // the keyboard.
  owner.reset();
  timers.update();  // the sweep runs on the frame
  flushRemoved();
  EXPECT_EQ(ui.keyboard().focused(), nullptr);
  EXPECT_TRUE(ui.keyboard().fields().empty());
  EXPECT_FALSE(ui.keyboard().typeText("x").ok());
}

TEST_F(NativeFieldTest, AListenerThatRemovesItsFieldStopsTheTyping) {
  auto& f = field("gone");
  int edits = 0;
  f.listener = [&](const FieldEvent& e) {
    // Removes the field from within its own event, at the first of three letters. The command
    // still succeeds, and the count stays at 1 because the other two letters are no longer
    // delivered.
    if (e.phase == FieldEvent::Phase::Editing && ++edits == 1) f.removeSelf();
  };
  ASSERT_TRUE(run("type", {"gone", "abc"}).ok());
  EXPECT_EQ(edits, 1);
  flushRemoved();
}

}  // namespace
