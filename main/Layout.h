#pragma once
// The layout metrics every screen shares, and the pure geometry of the list
// aligners and of fitting. W and H are the visible content width and height.
#include <optional>
#include <vector>

namespace app {

inline constexpr double HEADER_H = 100;
inline constexpr double FOOTER_H = 100;
inline constexpr double CONTENT_H_SPACE = 40;
inline constexpr double CONTENT_V_SPACE = 30;
inline constexpr double BACK_BUTTON_W = 100;
inline constexpr double BUTTON_BACK_W = 100;
inline constexpr double BUTTON_BACK_H = 100;
inline constexpr double BUTTON_CORNER = 8;
inline constexpr double SIDER_SPACER = 100;
inline constexpr double headerBigH = 160;
inline constexpr double buttomBottomH = 150;
inline constexpr double SCROLL_TWEEN_TIME = 600;
inline constexpr double CARO_SCROLL_TWEEN_TIME = 600;
inline constexpr const char* EASING = "inExpo";  // layer fades: exponential-in

struct Layout {
  double W = 800;
  double H = 1200;

  double getScreenW() const { return W; }
  double getScreenWidth() const { return W; }
  double getPureContentWidth() const { return W; }
  double getFooterW() const { return W; }
  double getHeaderW() const { return W; }
  double getScreenH() const { return H; }
  double getScreenHeight() const { return H; }
  double getCenterX() const { return W / 2; }
  double getCenterY() const { return H / 2; }
  double getContentHSpace() const { return CONTENT_H_SPACE; }
  double getContentX() const { return CONTENT_H_SPACE; }
  double getContentVSpace() const { return CONTENT_V_SPACE; }
  double getContentTopY() const { return CONTENT_V_SPACE; }
  double getCornersHSpace() const { return 30; }
  double getCornersVSpace() const { return 30; }
  double getContentPureX() const { return 0; }
  double getPureContentX() const { return 0; }
  double getFooterX() const { return 0; }
  double getHeaderH() const { return HEADER_H + CONTENT_V_SPACE; }
  double getContentPureY() const { return getHeaderH(); }
  double getPureContentY() const { return HEADER_H; }
  double getContentY() const { return getHeaderH() + CONTENT_V_SPACE; }
  double getFooterH() const { return FOOTER_H; }
  double getFooterHeight() const { return FOOTER_H; }
  double getFooterY() const { return H - FOOTER_H; }
  double getContentW() const { return W - 2 * CONTENT_H_SPACE; }
  double getContentWidth() const { return getContentW(); }
  double getContentH() const { return H - getContentPureY() - 2 * CONTENT_V_SPACE - FOOTER_H; }
  double getContentHeight() const { return H - 2 * CONTENT_V_SPACE; }
  double getContentBigH() const { return getContentHeight(); }
  double getContentHeightWithFooter() const { return H - 160; }
  double getPureContentHeight() const { return H - HEADER_H - FOOTER_H; }
  double getContentFullH() const { return H - 190; }
  double getContentFullHClean() const { return H - 130; }
  double getLowestY() const { return H - CONTENT_V_SPACE; }
  double getSiderSpace() const { return SIDER_SPACER; }
  double getSiderW() const { return W - SIDER_SPACER; }
  double getContentCenterYWithFooter() const { return (H - 160) / 2; }
  double getContentCenterX(double objectWidth) const { return W / 2 - objectWidth / 2; }
  double getContentCenterY(double objectHeight) const { return H / 2 - objectHeight / 2; }
};

struct Size {
  double width = 0, height = 0;
};
struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// Where alignGrid puts objects of these sizes: rows of `columns`, each new row
// one step down by its first object's height plus half the gap.
std::vector<Point> gridPositions(int columns, const std::vector<Size>& sizes, double gap = 1);
// The tops of alignList: from y down, each next one by its height plus the gap.
std::vector<double> listTops(double y, const std::vector<Size>& sizes, double gap = 1);
// The scale that fits an object into the box keeping its proportions; nothing
// when it may not grow and would, or when the object has no size.
std::optional<double> fitFactor(Size object, double width, double height, bool mayGrow = true);

}  // namespace app
