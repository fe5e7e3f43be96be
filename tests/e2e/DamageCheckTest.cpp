// The terminal's main screens drawn frame by frame as the window draws them,
// each partial frame compared with a whole one (the run ends at the first
// frame that differs): the lobby's refusal banner, the veil's spinner while a
// request is out, the companies, a list dragged, a visit thanked.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/e2e/TerminalRun.h"

namespace app::e2e {
namespace {

struct CheckedFrames {
  CheckedFrames() { setenv("LIVENTA_CHECK_DAMAGE", "1", 1); }
  ~CheckedFrames() { unsetenv("LIVENTA_CHECK_DAMAGE"); }
};

TEST(DamageCheck, MainScreensDrawnInPartsEqualWholeFrames) {
  CheckedFrames checked;
  TerminalRun run;
  ASSERT_TRUE(run.rt->checkingDamage());
  // The banner slides in and out over the lobby; the veil's spinner turns meanwhile.
  ASSERT_TRUE(run.script({R"(type "Логин" "demo@liventa.ru")", R"(type "Пароль" "wrong")", R"(tap "Войти")",
                          "wait 100", "wait 100", "wait 700", R"(expect notice "Неверный пароль" critic)",
                          "wait 3000"}));
  ASSERT_TRUE(run.loginDemo());
  ASSERT_TRUE(run.script({"drag 400 900 400 500 300", "wait 500", "drag 400 500 400 1000 300", "wait 500"}));
  ASSERT_TRUE(run.toOptions("Кафе «Ливента»", "Зал у окна"));
  ASSERT_TRUE(run.script({R"(tap "Проход по карте")", "wait 700", "nfc 04A10F3B", "wait 700",
                          R"(expect text "Проходите!")", "tap 400 1100", "wait 500"}));
}

}  // namespace
}  // namespace app::e2e
