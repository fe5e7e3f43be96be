#pragma once
// What the city and tour layers share: the footer bar, the scrolling list
// over the rest of the screen, the title panel, and the pictures of their
// entries loaded one after another from baseUrl (each asked for once the one
// before has arrived; the first that fails ends the chain). A tap on an entry
// writes "i'm <uid>" and calls `callback` with the uid.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "model/leisure/Tours.h"
#include "view/screens/leisure/LeisureLayer.h"

namespace eng {
class Picture;
}

namespace app {

class Descr;
class ScrollBox;

class TourList : public LeisureLayer {
 public:
  static constexpr double kFooterH = 130;

  // As built it only writes "callback"; a caller may replace it.
  std::function<void(const std::string& uid)> callback;

  ScrollBox& list() const { return *list_; }
  Descr* descr() const { return descr_; }
  eng::Group& footer() const { return *footer_; }
  // Whether a picture is being fetched.
  bool loading() const { return load_.active(); }

 protected:
  TourList(App& app, std::string kind, double bgAlpha, const std::string& gradId, bool closeAtOnce);

  // How the entries look: the city's entries or the tour's route points.
  struct EntryLook {
    bool preview = false;  // the "_preview" picture instead of "_view"
    std::string font, bandColor;
    double bandAlpha = 0.9;
    bool rightAligned = false;
    double firstGap = 40, gap = 30;
    std::string stepLine;  // a console line before each picture is asked for
  };

  // The footer, touch-swallowing, at the bottom (its buttons are the layer's).
  eng::Group& makeFooter();
  // The list of the screen's width over the screen less the footer.
  ScrollBox& makeList();
  // Loads the "_view" picture of the path; `done` gets it, unless it fails
  // or the layer has gone first.
  void loadPicture(const std::string& path, bool preview,
                   std::function<void(std::unique_ptr<eng::Picture>)> done);
  // Adds a picture scaled to the width as "img" and fades it in over 1500 ms.
  void addMainPicture(std::unique_ptr<eng::Picture> pic);
  void loadEntries(std::vector<leisure::TourEntry> entries, EntryLook look);

  Descr* descr_ = nullptr;

 private:
  void loadEntry(size_t i);
  std::unique_ptr<eng::Group> makeEntry(const leisure::TourEntry& e, std::unique_ptr<eng::Picture> pic);

  ScrollBox* list_ = nullptr;
  eng::Group* footer_ = nullptr;
  eng::Handle load_;
  std::vector<leisure::TourEntry> entries_;
  EntryLook look_;
};

}  // namespace app
