// The text, article and question layers and the text-size panel over a
// fixture screen, driven through the harness.
#include <gtest/gtest.h>

#include "engine/host/Runtime.h"
#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/Shortcuts.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/cont/FormField.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/LayerFile.h"
#include "view/ui/layer/LayerInput.h"
#include "view/ui/layer/LayerText.h"
#include "view/ui/panel/TextPanel.h"
#include "view/ui/text/InputFieldController.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// Creates the folder as well, so a "shot" command can be given the path straight away.
std::string shotPath(const std::string& name) {
  const auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "panels";
  std::filesystem::create_directories(dir);
  return (dir / (name + ".png")).string();
}

class TextLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run.rt->gotoScreen("companies", nlohmann::json::object()));
    run.app->LABELS = {{"saveYourQuestion", "Задайте свой вопрос"},
                       {"questionHint", "Напишите вопрос здесь"},
                       {"smallerTextLabel", "Мельче"},
                       {"biggerTextLabel", "Крупнее"}};
  }
  // Compares whole lines, so a longer message that merely contains the text doesn't count.
  bool console(const std::string& line) const {
    for (const auto& l : run.events("console", "line"))
      if (l == line) return true;
    return false;
  }
  LayerRun run;
};

// Covers the markup in one text: "//" for a sub-header, a plain line, "^" between a header and its
// body, and "[]" for pictures, one from the app's data and one with a web address.
const Value kTour = {{"header", "Тур выходного дня"},
                     {"text",
                      "//Маршрут\nСтарый город и набережная.\nВ пути^Три часа с остановками\n"
                      "[]data/img/icons/logo.png\n[]http://example.com/x.png"}};

TEST_F(TextLayersTest, TextLayerHasItsBandAndFadesInTwiceToOne) {
  auto& l = makeLayerText(*run.app, kTour);
  EXPECT_TRUE(console("@ makeLayerText"));
  EXPECT_EQ(l.kind, "LayerText");
  // Starts just above zero, unlike the article layer below, which starts at 0.
  EXPECT_DOUBLE_EQ(l.alpha, 0.01);
  auto* bg = dynamic_cast<eng::Rect*>(l.header().find("bg"));
  ASSERT_TRUE(bg);
  EXPECT_DOUBLE_EQ(bg->height(), 160);
  EXPECT_DOUBLE_EQ(l.header().y, 0);
  EXPECT_GT(l.indexOf(&l.header()), l.indexOf(&l.scrollBox)) << "the list scrolls beneath the band";
  EXPECT_DOUBLE_EQ(l.scrollBox.contents.front().spacer, 100);
  EXPECT_DOUBLE_EQ(l.scrollBox.contents[1].spacer, 40);
  // The list starts 60 lower than a plain layer's and still ends 30 above the close bar.
  EXPECT_DOUBLE_EQ(l.scrollBox.y, 90);
  EXPECT_DOUBLE_EQ(l.scrollBox.y + l.scrollBox.cont().viewHeight(), l.closeBut().y - 30);
  run.run(310);
  // The layer fades in twice, so the two runs together, 710 ms, must cover both fades before alpha
  // is compared with 1.
  run.run(400);
  EXPECT_DOUBLE_EQ(l.alpha, 1);
  run.line("expect text \"Тур выходного дня\"");
  run.line("shot " + shotPath("20-text-layer"));
  EXPECT_TRUE(run.events("http", "url").empty()) << "a picture from outside is never fetched";
  run.line("key back");
  run.run(600);
  EXPECT_EQ(run.overlay().find("LayerText"), nullptr);
}

TEST_F(TextLayersTest, ArticleFromTheLanguageFolderThroughTheShortcut) {
  auto& l = makeLayerFile(*run.app, "about");
  EXPECT_TRUE(console("@ makeInfoWindowFile"));
  EXPECT_TRUE(console("@ Article. textId=about"));
  EXPECT_DOUBLE_EQ(l.alpha, 0);
  // Also 710 ms, like the two runs of the text layer's test together.
  run.run(710);
  EXPECT_DOUBLE_EQ(l.alpha, 1);
  run.line("expect text \"О программе «Ливента»\"");
  EXPECT_EQ(l.scrollBox.contents.front().id, "header");
  EXPECT_DOUBLE_EQ(l.scrollBox.contents[1].spacer, 50);
  EXPECT_NE(l.scrollBox.contents.back().id, "bit") << "no bottom margin until ok()";
  // Added while the list is still open, that is before ok(); it becomes the last entry, with a
  // spacer of 30.
  l.add(std::make_unique<Text>(*run.app, "Ещё", 300.0, "basicText"), "more");
  EXPECT_DOUBLE_EQ(l.scrollBox.contents.back().spacer, 30);
  l.ok();
  EXPECT_EQ(l.scrollBox.contents.back().id, "bit");
  run.line("shot " + shotPath("21-article-layer"));
  // With the last argument true, the layer closes its own list, so "bit" is there without a call
  // to ok(). The name matches no article, and the layer is still built.
  auto& now = openLayer<LayerFile>(*run.app, "nothing-here", 1, "infoLayerBg", "crossLightboxGreen", true);
  EXPECT_EQ(now.scrollBox.contents.back().id, "bit") << "laid out at once";
}

TEST_F(TextLayersTest, QuestionLayerAnswersOnSubmitAndNotOnItsCloseBar) {
  std::string question = "Что меня ждёт?";
  std::vector<std::string> handed;
  // The first function supplies the text shown when the layer opens, the second receives the
  // answer. The second only records and never writes to question, so each layer opened below
  // starts from the same text.
  QuestionInput in{[&] { return question; }, [&](const std::string& t) { handed.push_back(t); }};
  auto& l = makeLayerInput(*run.app, in);
  EXPECT_TRUE(console("@ makeTextInput"));
  ASSERT_TRUE(l.textBox());
  EXPECT_EQ(l.textBox()->text(), question);
  EXPECT_EQ(run.rt->native.keyboard().focused(), l.textBox());
  run.line("expect text \"Задайте свой вопрос\"");
  run.line("shot " + shotPath("22-question-layer"));
  run.line("type @textBox \" Работа\"");
  // Hands the text on but leaves the layer open, which is why the submit that follows makes a
  // second entry in the list.
  l.save();
  EXPECT_EQ(handed, std::vector<std::string>{"Что меня ждёт? Работа"});
  run.line("submit");
  EXPECT_EQ(handed.size(), 2u);
  run.run(50);
  EXPECT_EQ(run.overlay().find("LayerInput"), nullptr) << "closed at once";

  auto& again = makeLayerInput(*run.app, in);
  // Empties the field first, so that a text handed on by the close bar would be a new entry and
  // not just pass unnoticed as no change.
  run.line("clear @textBox");
  run.line("tap @overlay.LayerInput.closeBut");
  run.run(400);
  EXPECT_EQ(handed.size(), 2u) << "the close bar hands nothing on";
  (void)again;
  makeLayerInput(*run.app, in);
  run.line("clear @textBox");
  run.line("submit");
  // Checked with ASSERT because back() needs an element to read.
  ASSERT_EQ(handed.size(), 3u);
  EXPECT_EQ(handed.back(), "") << "an empty question is handed on too";
}

TEST_F(TextLayersTest, TextSizePanelGradesTheLayersText) {
  // Fixes the starting grade, so that six taps must end at 5 + 6 = 11.
  run.app->grade.FONT_CUR_GRADE = 5;
  auto& l = makeLayerText(*run.app, kTour);
  run.run(800);
  // The entry after the header's gap holds a text. The pointer stays in use after the taps, so the
  // panel has to change this object's size in place and not replace it.
  auto* para = dynamic_cast<Text*>(l.scrollBox.contents[1].targ.get());
  ASSERT_TRUE(para);
  const double before = para->height();
  auto& panel = run.overlay().insert(std::make_unique<TextPanel>(*run.app, &l.scrollBox), "TextPanel");
  EXPECT_DOUBLE_EQ(panel.alpha, 0);
  run.run(320);
  EXPECT_DOUBLE_EQ(panel.alpha, 1);
  run.line("shot " + shotPath("23-text-size-panel"));
  for (int i = 0; i < 6; ++i) run.line("tap \"Крупнее\"");
  EXPECT_EQ(run.app->grade.FONT_CUR_GRADE, 11);
  EXPECT_GT(para->height(), before);
  run.line("tap 400 300");  // outside the bar
  run.run(250);
  EXPECT_EQ(run.overlay().find("TextPanel"), nullptr);
  // Closing the panel must also give up the stage focus, or later touches would still go to an
  // object that has been removed.
  EXPECT_EQ(run.rt->stage.focus(), nullptr);
}

TEST_F(TextLayersTest, ALiftedFieldReturnsOnATapOfTheVeil) {
  auto& view = *run.rt->currentView();
  // Declared before the fields' listeners, which keep a reference to it.
  InputFieldController lift(*run.app);
  std::vector<eng::DisplayObject*> fields;
  const char* names[] = {"Имя", "Телефон", "Почта"};
  for (int i = 0; i < 3; ++i) {
    auto& f =
        view.insert(std::make_unique<FormField>(*run.app, 720, nullptr, "userInput", "left", names[i], true));
    f.x = 40;
    // The fields stand at 600, 750 and 900; the last one is lifted to 50 and must come back to
    // exactly 900.
    f.y = 600 + 150 * i;
    // The form's field listener lifts the field when editing begins.
    f.field()->listener = [&lift, ff = &f](const eng::FieldEvent& e) {
      // Other phases of the field's events pass by without effect. The lambda holds the field's
      // address rather than the loop's reference, since it runs long after the loop has ended.
      if (e.phase == eng::FieldEvent::Phase::Began) lift.show(*ff);
    };
    fields.push_back(&f);
  }
  // Hands over all the fields, not just the one being edited: the others have to be hidden while
  // one is lifted.
  lift.setObjects(fields);
  run.run(50);
  // Typing begins the editing, so this line is also what triggers the lift.
  run.line("type \"Почта\" \"guest@liventa.ru\"");
  run.run(300);
  EXPECT_DOUBLE_EQ(fields[2]->y, 50);
  EXPECT_FALSE(fields[0]->isVisible);
  run.line("shot " + shotPath("24-field-lifted"));
  run.line("tap 400 1150");
  run.run(150);
  EXPECT_DOUBLE_EQ(fields[2]->y, 900);
  EXPECT_TRUE(fields[0]->isVisible);
  EXPECT_EQ(run.rt->native.keyboard().focused(), nullptr);
  // The typed text must survive the trip up and back.
  run.line("expect field \"Почта\" \"guest@liventa.ru\"");
}

}  // namespace
}  // namespace app::layertest
