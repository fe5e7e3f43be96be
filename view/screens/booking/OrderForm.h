#pragma once
// The booking form both booking kinds share: guests, prepayment, name,
// telephone and notes on the right, the menu table on the left, the charge
// and the buttons at the bottom; "@" sends the booking by mail or prints it.
// It edits the caller's record in place and reports (order, action, isNew);
// an open form's "save" carries no new flag.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "model/booking/Orders.h"
#include "view/screens/booking/Window.h"
#include "view/ui/text/TextField.h"

namespace app {
class InputFieldController;
class ScrollBox;
class Text;
class TextBar;
}  // namespace app

namespace app::booking {

struct Seat;

class OrderForm : public Window {
 public:
  using Done = std::function<void(const OrderPtr& order, const std::string& action, bool isNew)>;
  ~OrderForm() override;

  // Closes the form and reports the action ("" for the back button).
  void remove(const std::string& action = "");
  // Takes the fields into the record and reports "save".
  void takeFields();
  // "@": offline a failure notice; otherwise the choice of mail or printer.
  void send();
  // Opens the menu editor over the form.
  void editMenu();
  void showFields(bool on);
  const OrderPtr& order() const { return order_; }

 protected:
  // seat: the seat of a seat booking, null for a room booking.
  OrderForm(App& app, std::string kind, OrderPtr order, Done done, bool isNew, const Seat* seat);
  // Rows a form adds to the column above the guests and prepayment row and
  // below it; each answers the y under what it placed.
  virtual double topRows(double, double y, double) { return y; }
  virtual double middleRows(double, double y, double) { return y; }
  virtual void takeOwnFields() {}
  // Builds the whole form; the constructors of the two kinds call it. The
  // title is centred in the band's part from titleX, titleW wide (default:
  // the middle 60% of the screen).
  void build(const std::string& headerPaint, double headerAlpha, const std::string& headerTitle,
             const std::vector<std::string>& buttons, double titleX = -1, double titleW = 0);
  // build's steps, in the order the form is built.
  void buildHeader(const std::string& paint, double alpha, const std::string& text, double titleX,
                   double titleW);
  void buildFields();
  void buildMenu();
  void buildBottom(const std::vector<std::string>& buttons);
  // Repaints the header band and retitles it.
  void header(const std::string& paint, double alpha, const std::string& text);
  // Lifts the form's fields over the keyboard while one is edited.
  FieldListener liftOnEdit();
  eng::NativeField& field(const std::string& placeholder, const std::string& text, double w,
                          const std::string& type, const std::string& align, const std::string& name);
  // A control besides the fields that the field lifting hides (the event stepper).
  void control(eng::DisplayObject& obj) { controls_.push_back(&obj); }
  void rebuildTable();

  OrderPtr order_;
  Done done_;
  bool isNew_;
  const Seat* seat_;
  std::vector<eng::Weak<eng::NativeField>> fields_;
  std::vector<eng::Weak<eng::DisplayObject>> controls_;
  eng::Weak<eng::NativeField> count_, prepay_, name_, phone_, notes_;
  std::unique_ptr<InputFieldController> ifc_;
  ScrollBox* menuBox_ = nullptr;
  TextBar* menuBar_ = nullptr;
  Text* charge_ = nullptr;
  double panelH_ = 0;
};

}  // namespace app::booking
