/*
 * Loads an article by its id and fills the scroll box with its header and body, leaving the list
 * open for further entries unless told to close it.
 */
#include "view/ui/layer/LayerFile.h"

#include "run/App.h"
#include "model/load/Article.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextLines.h"

namespace app {

LayerFile::LayerFile(App& app, const std::string& textId, double alpha, const std::string& gradId,
                     const std::string& closeId, bool layOutNow)
    : Layer(app, "LayerFile", alpha, gradId, false, closeId) {
  const Article article(app.env, textId);
  scrollBox.add(std::make_unique<Text>(app, article.header, scrollBox.boxW, "basicTextHeader", HAlign::Center),
                "header");
  // The body gets 0.9 of the box width: 540 in a box 600 wide.
  TextLines(app, article.text, 0.9 * scrollBox.boxW, "basicText", scrollBox, 50, 40);
  if (layOutNow) ok();
}

}  // namespace app
