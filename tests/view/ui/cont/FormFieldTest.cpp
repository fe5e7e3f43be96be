/*
 * Checks how a form field shares its width between a caption and a native text input, and how that
 * input tracks its group. Each test puts a field into the scene through the fixture and reads the
 * native field's geometry, text and visibility; where a move or removal must show, it first runs
 * the clock so a frame can pass.
 */
#include <gtest/gtest.h>

#include "engine/host/Runtime.h"
#include "tests/view/ui/ComponentTest.h"
#include "view/ui/cont/FormField.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

class FormFieldTest : public ComponentTest {};

TEST_F(FormFieldTest, CaptionAtRatioTwoSplitsTheUsableWidth) {
  // Of the 430 width, 30 is the gap, leaving 400 usable. Ratio 2 gives the caption 400 / 2 = 200
  // and the field the other 200.
  auto& f = put(std::make_unique<FormField>(app, 430, nullptr, "userInput", "left", "Имя", true, 2), 40, 300);
  ASSERT_TRUE(f.captionTxt());
  ASSERT_TRUE(f.field());
  EXPECT_DOUBLE_EQ(*f.captionTxt()->boxW, 200);
  EXPECT_EQ(f.captionTxt()->isCenter, HAlign::Right);
  EXPECT_DOUBLE_EQ(f.field()->width(), 200);
  EXPECT_DOUBLE_EQ(f.slot().x - 200, 30) << "30 apart";
  EXPECT_DOUBLE_EQ(f.field()->height(), 100);
  EXPECT_EQ(f.field()->placeholder(), "Имя");
  EXPECT_EQ(f.field()->inputType(), eng::InputType::Default) << "userInput is the default keyboard";
  // The field is 100 high at y 300, so its middle is 350.
  EXPECT_NEAR(box(*f.captionTxt()).yMin + box(*f.captionTxt()).height() / 2, 350, 0.5)
      << "centred on the field";
}

TEST_F(FormFieldTest, BesideACaptionTheFieldIsLeftAlignedWhateverItWasGiven) {
  const std::pair<const char*, eng::TextAlign> cases[] = {{"center", eng::TextAlign::Center},
                                                          {"right", eng::TextAlign::Right}};
  for (auto& [align, alone] : cases) {
    // The same alignment is given with and without a caption; only without one does it reach the
    // native field.
    auto& with = put(std::make_unique<FormField>(app, 430, nullptr, "userInput", align, "Имя", true));
    EXPECT_EQ(with.field()->align(), eng::TextAlign::Left) << align;
    auto& without = put(std::make_unique<FormField>(app, 430, nullptr, "userInput", align, "Имя"));
    EXPECT_EQ(without.field()->align(), alone) << align;
  }
}

TEST_F(FormFieldTest, WithoutCaptionTheFieldTakesTheUsableWidthAndFollowsTheGroup) {
  auto& f = put(std::make_unique<FormField>(app, 430, nullptr, "number", "right", "Телефон"), 40, 300);
  run.run(40);  // placed after construction: the field follows on the next frame
  EXPECT_EQ(f.captionTxt(), nullptr);
  EXPECT_DOUBLE_EQ(f.field()->width(), 400);
  EXPECT_EQ(f.field()->inputType(), eng::InputType::Number);
  EXPECT_DOUBLE_EQ(f.field()->x, 40);
  EXPECT_DOUBLE_EQ(f.field()->y, 300);
  // The native field copies the group's position and visibility on a frame, so each change needs a
  // run before it is read.
  f.y = 500;
  run.run(50);
  EXPECT_DOUBLE_EQ(f.field()->y, 500);
  f.isVisible = false;
  run.run(50);
  EXPECT_FALSE(f.field()->isVisible);
}

TEST_F(FormFieldTest, TextAndListenerAndTheFieldGoesWithTheGroup) {
  std::vector<std::string> seen;
  auto& f =
      put(std::make_unique<FormField>(app, 430, [&](const eng::FieldEvent& e) { seen.push_back(e.text); }));
  f.setText("Ольга");
  EXPECT_EQ(f.getText(), "Ольга");
  run.rt->native.keyboard().setFocus(f.field());
  ASSERT_TRUE(run.rt->native.keyboard().typeText("!"));
  EXPECT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), "Ольга!");
  // Held weakly because the field should be destroyed along with the group.
  eng::Weak<eng::NativeField> field(f.field());
  f.removeSelf();
  run.run(50);
  EXPECT_FALSE(field);
}

}  // namespace
}  // namespace app::test
