#include "tools/assets/Sounds.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <vector>

namespace assets {

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// Attack, then an exponential fall with the given time constant.
double envelope(double t, double attack, double decay) {
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// A tone whose frequency glides from f0 to f1, with harmonics (ratio, level).
void tone(Samples& out, double start, double length, double f0, double f1, double level, double attack, double decay,
          const std::vector<std::pair<double, double>>& partials = {{1, 1}}) {
  size_t from = static_cast<size_t>(start * kRate);
  size_t n = static_cast<size_t>(length * kRate);
  if (out.size() < from + n) out.resize(from + n, 0);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = f0 + (f1 - f0) * t / length;
    phase += 2 * kPi * f / kRate;
    double v = 0;
    for (auto [ratio, amp] : partials) v += amp * std::sin(phase * ratio);
    // A short fade at the very end so no tone stops with a click.
    double tail = std::min(1.0, (length - t) / 0.005);
    out[from + i] += level * v * envelope(t, attack, decay) * tail;
  }
}

bool writeWav(const std::string& path, const Samples& s) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (double v : s) {
    double c = std::max(-1.0, std::min(1.0, v));
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32000))));
  }
  return static_cast<bool>(f);
}

Samples ok() {
  Samples s;
  tone(s, 0.00, 0.14, 660, 660, 0.45, 0.006, 0.08, {{1, 1}, {2, 0.25}});
  tone(s, 0.11, 0.30, 990, 990, 0.45, 0.006, 0.12, {{1, 1}, {2, 0.25}});
  return s;
}

Samples fail() {
  Samples s;
  // Odd harmonics give the buzz; the glide downwards says "no".
  tone(s, 0, 0.42, 240, 150, 0.55, 0.01, 0.25, {{1, 1}, {3, 0.33}, {5, 0.2}, {7, 0.14}});
  return s;
}

Samples tap() {
  Samples s;
  tone(s, 0, 0.035, 2200, 1800, 0.5, 0.0008, 0.006, {{1, 1}, {2.7, 0.3}});
  return s;
}

Samples check() {
  Samples s;
  tone(s, 0, 0.09, 1320, 1400, 0.45, 0.003, 0.035, {{1, 1}, {2, 0.15}});
  return s;
}

Samples gong() {
  Samples s;
  // Inharmonic partials of a struck plate, the higher ones dying sooner.
  tone(s, 0, 2.6, 110, 108, 0.30, 0.004, 0.9, {{1, 1}});
  tone(s, 0, 2.0, 110 * 2.0, 110 * 2.0, 0.18, 0.004, 0.6, {{1, 1}});
  tone(s, 0, 1.6, 110 * 2.76, 110 * 2.76, 0.14, 0.003, 0.45, {{1, 1}});
  tone(s, 0, 1.0, 110 * 5.4, 110 * 5.4, 0.08, 0.002, 0.25, {{1, 1}});
  tone(s, 0, 0.6, 110 * 8.93, 110 * 8.93, 0.05, 0.001, 0.12, {{1, 1}});
  return s;
}

}  // namespace

bool writeSounds(const std::string& dataDir) {
  const std::string dir = dataDir + "/sound/";
  return writeWav(dir + "ok.wav", ok()) && writeWav(dir + "fail.wav", fail()) && writeWav(dir + "tap.wav", tap()) &&
         writeWav(dir + "check.wav", check()) && writeWav(dir + "gong.wav", gong());
}

}  // namespace assets
