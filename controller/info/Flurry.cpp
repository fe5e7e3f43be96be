/*
 * Sends named events to the analytics plug-in after filtering their parameters. The constructor
 * starts the plug-in, whose "init" phase leads to checkFirstRun and from there to add. The filter
 * works by parameter names that look like credentials and by the texts the setSecrets function
 * returns; until one is set, only the names count.
 */
#include "controller/info/Flurry.h"

#include <algorithm>
#include <cctype>

#include "controller/file/LoadSave.h"
#include "main/Env.h"

namespace app {

namespace {

// A substring test on the lowered name: "accessToken" matches, and so does "passed".
bool looksSecret(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // Names of credentials only: "key" or "auth" alone name ordinary data
  // (a card key, an author).
  for (const char* w : {"pass", "pwd", "token", "secret"})
    if (name.find(w) != std::string::npos) return true;
  return false;
}

bool holdsSecret(const std::string& text, const std::vector<std::string>& secrets) {
  // An empty secret is skipped because it would be found in every text and so match everything.
  for (auto& s : secrets)
    if (!s.empty() && text.find(s) != std::string::npos) return true;
  return false;
}

}  // namespace

Flurry::Flurry(eng::Analytics& plugin, eng::Fs& fs, eng::Trace& trace, const std::string& analyticsKey,
               std::string platformName, bool isSimulator, std::string fallbackPlatform)
    : plugin_(plugin), fs_(fs), trace_(trace),
      platform_(platformName.empty() ? std::move(fallbackPlatform) : std::move(platformName)),
      simulator_(isSimulator) {
  if (simulator_) return;
  if (analyticsKey.empty()) {
    trace_.console("@ Flurry: no analytics key is configured; nothing is sent");
    return;
  }
  auto r = plugin_.init(analyticsKey, [this](const eng::AnalyticsStart& s) {
    if (s.phase == "init") checkFirstRun();
  }, lifeToken());
  if (!r) trace_.console("@ Flurry: " + r.error());
}

void Flurry::checkFirstRun() {
  LoadSave saver(Env{fs_, trace_});
  // Only the file's existence counts, not its content; if it cannot be written, the next start
  // reports an installation again.
  if (!fs_.exists(fs_.path(kFirstRunFile, eng::Dir::Documents))) {
    add("Первая установка");
    saver.saveTable(Value::object(), kFirstRunFile);
  } else {
    add("Запуск приложения");
  }
}

// A hit drops the whole entry: {"user": "a", "authToken": "x"} becomes {"user": "a"}. Nested
// records and lists go through the same filter.
Value Flurry::clean(const Value& v, const std::vector<std::string>& secrets) const {
  if (v.is_object()) {
    Value out = Value::object();
    for (auto& [k, x] : v.items()) {
      if (looksSecret(k) || holdsSecret(k, secrets)) continue;
      if (x.is_string() && holdsSecret(x.get<std::string>(), secrets)) continue;
      out[k] = clean(x, secrets);
    }
    return out;
  }
  if (v.is_array()) {
    Value out = Value::array();
    for (auto& x : v)
      if (!(x.is_string() && holdsSecret(x.get<std::string>(), secrets))) out.push_back(clean(x, secrets));
    return out;
  }
  return v;
}

bool Flurry::add(const std::string& event, const Value& params) {
  if (!started()) return false;
  auto secrets = secrets_ ? secrets_() : std::vector<std::string>{};
  if (holdsSecret(event, secrets)) {
    trace_.console("@ Flurry.add: an event name holding a credential is not sent");
    return false;
  }
  // A parameter that is no record (the rune screen sends a card id) goes as it is.
  Value p = params.is_null() ? Value::object() : clean(params, secrets);
  // clean returns a bare string unchanged, so it is tested here and replaced by an empty record.
  if (p.is_string() && holdsSecret(p.get<std::string>(), secrets)) p = Value::object();
  // Going through text turns the record into the JSON type passed to the plug-in.
  return plugin_.logEvent(platform_ + ": " + event, nlohmann::json::parse(dumpJson(p)));
}

}  // namespace app
