#pragma once
// One picture inside a fixed box, whatever its source: a resource ("data/..."),
// a documents file, a web address downloaded once into the documents
// directory, or a catalogue-server picture (remote). It always shows
// something: where the picture cannot be had, the blank picture.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"
#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"
#include "main/PicNames.h"

namespace app {

class App;

class Pic : public eng::Group {
 public:
  static constexpr const char* kBlank = "data/img/recs/blank.png";

  // height 0: square; inset: margin kept free on every side of the picture;
  // remote: `source` is a path below the catalogue server's storageUrl.
  Pic(App& app, const std::string& source, double width, double height = 0, double inset = 0,
      bool remote = false);
  ~Pic() override;

  // Sends a documents file somewhere and reports the id it was stored under,
  // or nothing when it failed; the report is dropped once `owner` expires.
  using Upload = std::function<void(const std::string& file,
                                    std::function<void(const std::optional<std::string>& id)> report,
                                    std::weak_ptr<void> owner)>;
  // Replaces the picture: the documents file `path` shows at once and goes to
  // `upload` under the busy layer; with the id back, the file is renamed to
  // the id and ".jpg", `name` becomes that name and `done` gets it. A failed
  // upload brings the old picture back and calls nothing.
  void update(const std::string& path, const Upload& upload,
              std::function<void(const std::string& name)> done);

  std::string name;  // the source up to its first "/"
  int deleteId = 0;
  double w = 0, h = 0;
  double space = 0;  // the inset
  std::string source;
  bool remote = false;

  // Tints the picture with a theme colour (also one that arrives later).
  void setColor(const std::string& colorId);
  // Fills `bg` with the theme colour (or gradient) and makes it opaque.
  void setBgColor(const std::string& id, bool gradient = false);
  // The outline of the box as the child `block`.
  void setBorder(double thickness, const std::string& colorId = "black", double alpha = 1);

  eng::Rect& bg() const { return *bg_; }
  // The picture shown; null while a download runs.
  eng::Picture* img() const;
  // True while a download for this box runs.
  bool loading() const { return loading_; }
  // The documents file the picture was taken from or saved to (empty for
  // resources and the blank picture).
  const std::string& fileName() const { return fileName_; }

  // The documents file a download of the address is kept in (safePictureName).
  static std::optional<std::string> safeFileName(const std::string& address) {
    return safePictureName(address);
  }

 private:
  void choose();
  void showFile(const std::string& absPath);
  void showBlank();
  bool showDocument(const std::string& file);  // false when missing or not a picture
  void startDownload(const std::string& url, const std::string& file);
  void setBusy(bool on);

  App& app_;
  std::weak_ptr<void> appLife_;  // a scene may outlive the run's state
  eng::Rect* bg_;
  eng::Weak<eng::Rect> block_;
  std::string fileName_;
  std::optional<std::string> tintId_;
  bool loading_ = false;
  bool busy_ = false;
  eng::Handle download_;
};

}  // namespace app
