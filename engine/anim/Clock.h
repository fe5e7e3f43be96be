#pragma once
// The one clock of a run: real in the window, virtual (advanced by hand or by
// the harness) in headless runs and tests.
#include <chrono>

namespace eng {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;  // ms since the run began
};

class ManualClock : public Clock {
 public:
  double now() const override { return t_; }
  void advance(double ms) { t_ += ms; }
  void set(double t) { t_ = t; }

 private:
  double t_ = 0;
};

class RealClock : public Clock {
 public:
  double now() const override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace eng
