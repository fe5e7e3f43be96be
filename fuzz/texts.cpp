// The information and rune texts of the language folder and the rune
// dictionary and layouts: an article, a rune card, and a draw of a layout
// from a dictionary and layouts file. Parts split at 0x00: the text, the
// dictionary, the layouts, the layout number.
#include <cstdlib>
#include <filesystem>

#include "engine/core/Trace.h"
#include "engine/fs/Fs.h"
#include "fuzz/FuzzInput.h"
#include "main/Value.h"
#include "model/leisure/Stone.h"
#include "model/leisure/Stones.h"
#include "model/load/Article.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path none =
      std::filesystem::temp_directory_path() / "liventa-fuzz-texts-none";
  static eng::Fs fs(none, none);
  static eng::Trace trace;
  static bool quiet = (trace.setKeep(false), true);
  (void)quiet;
  const app::Env env{fs, trace};

  const auto p = fuzz::parts(fuzz::text(data, size), 4);
  (void)app::Article::parse(p[0]);
  (void)app::Stone::parse("_a", p[0]);
  (void)app::twinOf(p[0].substr(0, 16));

  const auto dictionary = app::parseJson(p[1]);
  const auto layouts = app::parseJson(p[2]);
  if (!dictionary || !layouts) return 0;
  const auto runes = app::dictionaryIds(env, *dictionary);
  const int n = std::atoi(p[3].substr(0, 8).c_str());
  // A fixed draw: the generator's randomness is not what is under test.
  app::StoneDraws fixed{[](std::vector<std::string>&) {}, [](size_t count) { return count / 2; }};
  (void)app::drawStones(env, runes, app::layoutsOf(*layouts), n, fixed);
  return 0;
}
