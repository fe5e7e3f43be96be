// The floor for the start-up figure (docs/performance.md): a process that
// links what the terminal links, sets up fonts and draws one text on a
// 720 x 1280 frame, then ends. `liventa --headless` with a script that quits
// at once is timed against it, in paired alternating runs.
#include "engine/display/Stage.h"
#include "engine/display/TextObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

int main() {
  eng::RenderSystem fonts;
  eng::ContentArea area = eng::ContentArea::forPixels(720, 1280);
  eng::Stage stage(area.width, area.height);
  eng::TextStyle style;
  style.text = "Ливента";
  style.size = 40;
  stage.sceneLayer().make<eng::TextObject>(style);
  eng::Renderer frame(720, 1280);
  frame.render(stage);
  return frame.pixel(0, 0) == 0 ? 1 : 0;
}
