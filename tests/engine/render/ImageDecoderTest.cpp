/*
 * Writes small PNG and JPEG files to a scratch directory and checks what the image decoder makes
 * of them, from plain decoding through caching to drawn pictures. `decode` answers pixels or an
 * error text; `load`, or `loadAhead` followed by `take`, answers a bitmap or null, works through
 * the decoder's cache and tells failures on the console trace. The cache checks compare pointers
 * and `decodeCount`, which tells a reused bitmap from an equal one decoded again. Tests that make
 * pictures need a living RenderSystem, because it installs the loader pictures use.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/Pixels.h"

using namespace eng;

namespace {

// A w x h PNG of one colour; alpha below 1 tests premultiplication.
std::filesystem::path writePng(const std::filesystem::path& file, int w, int h, double r, double g, double b,
                               double a) {
  // Cairo keeps ARGB32 pixels premultiplied but writes PNG with straight alpha. White at alpha 0.5
  // therefore sits in the file as full white with half alpha, and it is the decoder that must
  // multiply it down again.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, file.c_str());
  cairo_surface_destroy(s);
  return file;
}

// The green of 200 comes back only approximately, since JPEG is lossy even at quality 95; checks
// on this file need a tolerance. JPEG stores no alpha, so decoded pixels must be opaque.
std::filesystem::path writeJpeg(const std::filesystem::path& file, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 200, 0));
  IMG_SaveJPG(s, file.c_str(), 95);
  SDL_FreeSurface(s);
  return file;
}

}  // namespace

TEST(ImageDecoder, PngIsDecodedPremultiplied) {
  auto dir = rt::scratch();
  auto opaque = ImageDecoder::decode(writePng(dir / "red.png", 7, 5, 1, 0, 0, 1));
  ASSERT_TRUE(opaque) << opaque.error();
  EXPECT_EQ(opaque.value()->width, 7);
  EXPECT_EQ(opaque.value()->height, 5);
  ASSERT_EQ(opaque.value()->pixels.size(), 35u);
  // Index 34 is the last pixel, row 4 and column 6 of 7 x 5. With the size check above it shows
  // that rows are packed without padding and that the order is alpha, red, green, blue from the
  // top byte down.
  EXPECT_EQ(opaque.value()->pixels[34], 0xffff0000u);

  auto half = ImageDecoder::decode(writePng(dir / "half.png", 2, 2, 1, 1, 1, 0.5));
  ASSERT_TRUE(half);
  rt::Rgba p = rt::unpack(half.value()->pixels[0]);
  // Half of 255 is 127.5, which may be stored as 127 or 128, hence the tolerance of 1.
  EXPECT_NEAR(p.a, 128, 1);
  EXPECT_NEAR(p.r, 128, 1);  // white at half alpha: colour channels halved
  EXPECT_NEAR(p.g, 128, 1);
}

TEST(ImageDecoder, JpegIsDecoded) {
  auto dir = rt::scratch();
  auto jpg = ImageDecoder::decode(writeJpeg(dir / "green.jpg", 64, 48));
  ASSERT_TRUE(jpg) << jpg.error();
  EXPECT_EQ(jpg.value()->width, 64);
  EXPECT_EQ(jpg.value()->height, 48);
  // Row 24, column 32: the middle of the 64 x 48 picture.
  rt::Rgba p = rt::unpack(jpg.value()->pixels[64 * 24 + 32]);
  EXPECT_EQ(p.a, 255);
  EXPECT_NEAR(p.g, 200, 6);
  EXPECT_LT(p.r, 10);
}

TEST(ImageDecoder, CachesByPathUntilTheFileChanges) {
  auto dir = rt::scratch();
  auto file = writePng(dir / "pic.png", 10, 10, 0, 0, 1, 1);
  ImageDecoder dec;
  auto a = dec.load(file);
  // The same file spelled with an extra "." must meet the same cache entry, so the key cannot be
  // the path text as given.
  auto b = dec.load(dir / "." / "pic.png");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(dec.decodeCount(), 1);

  writePng(file, 20, 10, 0, 0, 1, 1);
  // The rewrite may fall within one step of the file system's clock and leave the time stamp as it
  // was. Moving it two seconds on makes the change visible however fast the test runs.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
  auto c = dec.load(file);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->width, 20);
  EXPECT_EQ(dec.decodeCount(), 2);
  EXPECT_EQ(a->width, 10);  // pictures holding the old bitmap keep it
}

TEST(ImageDecoder, CacheKeepsWithinItsBudget) {
  auto dir = rt::scratch();
  // Room for three bitmaps of 100 x 100 at 4 bytes a pixel, 120000 bytes. The six loaded below
  // would need 240000, so older ones have to go.
  ImageDecoder dec(3 * 100 * 100 * 4);
  for (int i = 0; i < 6; ++i)
    dec.load(writePng(dir / ("p" + std::to_string(i) + ".png"), 100, 100, 1, 0, 0, 1));
  EXPECT_LE(dec.cachedBytes(), 3u * 100 * 100 * 4);
  // Loading the last file again must not decode: the count stays at the six of the loop.
  dec.load(dir / "p5.png");
  EXPECT_EQ(dec.decodeCount(), 6) << "the newest stays cached";
}

TEST(ImageDecoder, TrimDropsOnlyWhatNoPictureHolds) {
  auto dir = rt::scratch();
  ImageDecoder dec;
  auto shown = dec.load(writePng(dir / "shown.png", 10, 10, 1, 0, 0, 1));
  // The result is not kept, so from here on the cache alone holds this bitmap.
  dec.load(writePng(dir / "gone.png", 20, 10, 1, 0, 0, 1));
  ASSERT_TRUE(shown);
  // Live bytes cover both bitmaps, the one held here and the one held by the cache: 300 pixels at
  // 4 bytes, 1200 in all.
  EXPECT_EQ(dec.liveBytes(), (100u + 200u) * 4);

  // The answer counts what the cache let go, 1200 bytes, not what memory was freed: 400 of them
  // live on through `shown`.
  EXPECT_EQ(dec.trim(), (100u + 200u) * 4);
  EXPECT_EQ(dec.cachedBytes(), 0u);
  EXPECT_EQ(dec.liveBytes(), 100u * 4) << "the shown picture keeps its bitmap";
  // The cache is empty now, yet the load answers the very bitmap still held here and decodes
  // nothing. The decoder must therefore find live bitmaps that its cache has dropped.
  EXPECT_EQ(dec.load(dir / "shown.png"), shown);
  EXPECT_EQ(dec.decodeCount(), 2);
  dec.load(dir / "gone.png");
  EXPECT_EQ(dec.decodeCount(), 3) << "a dropped bitmap is decoded afresh";
}

TEST(ImageDecoder, MissingOrBrokenFilesAnswerNullAndSaySo) {
  auto dir = rt::scratch();
  std::ofstream(dir / "bad.png") << "not a picture at all";
  Trace trace;
  ImageDecoder dec;
  dec.setTrace(&trace);
  EXPECT_EQ(dec.load(dir / "missing.png"), nullptr);
  EXPECT_EQ(dec.load(dir / "bad.png"), nullptr);
  // A directory exists but is no picture; it must fail like the other two, with one console line
  // of its own.
  EXPECT_EQ(dec.load(dir), nullptr);
  auto lines = trace.eventsOf("console");
  ASSERT_EQ(lines.size(), 3u);
  // `rfind` with start 0 matches at the front or nowhere, so this tests for a prefix.
  for (auto& l : lines) EXPECT_EQ(l["line"].get<std::string>().rfind("@ loadImage: ", 0), 0u);
}

// A decode begun ahead answers, at `take`, what `load` answers: the same pixels
// or null, the same console line, and the same cache entry afterwards.
TEST(ImageDecoder, LoadAheadAnswersWhatLoadWould) {
  auto dir = rt::scratch();
  std::ofstream(dir / "bad.png") << "not a picture at all";
  const std::vector<std::filesystem::path> files = {
      writeJpeg(dir / "pic.jpg", 33, 17), writePng(dir / "pic.png", 9, 5, 1, 0, 0, 0.5),
      std::filesystem::path(LIVENTA_SOURCE_DIR) / "data/img/splash.jpg", dir / "missing.png",
      dir / "bad.png"};
  for (auto& file : files) {
    SCOPED_TRACE(file.string());
    Trace loadTrace, aheadTrace;
    // Two decoders, so that the one working ahead cannot answer from a cache the plain load has
    // filled.
    ImageDecoder byLoad, ahead;
    byLoad.setTrace(&loadTrace);
    ahead.setTrace(&aheadTrace);
    auto want = byLoad.load(file);
    auto pending = ahead.loadAhead(file);
    EXPECT_TRUE(aheadTrace.eventsOf("console").empty()) << "failures are told at take";
    // The header's size is known before the pixels; a file without one has none.
    auto size = pending->size();
    // For these files a known size and a loadable picture go together: the missing and the broken
    // file have neither.
    ASSERT_EQ(size.has_value(), want != nullptr);
    if (want) EXPECT_EQ(std::pair(size->width, size->height), std::pair(want->width, want->height));
    auto got = pending->take();
    EXPECT_EQ(pending->size().has_value(), size.has_value()) << "still known once taken";
    auto lines = [](const Trace& t) {
      std::vector<std::string> out;
      for (auto& e : t.eventsOf("console")) out.push_back(e["line"]);
      return out;
    };
    EXPECT_EQ(lines(aheadTrace), lines(loadTrace));
    ASSERT_EQ(got == nullptr, want == nullptr);
    // Both sides failed alike and their console lines matched; there is no bitmap left to compare.
    if (!want) continue;
    EXPECT_EQ(got->width, want->width);
    EXPECT_EQ(got->height, want->height);
    // Comparing inside EXPECT_TRUE keeps the pixel values out of the message when they differ.
    EXPECT_TRUE(got->pixels == want->pixels);
    EXPECT_EQ(ahead.load(file), got) << "taken into the cache";
    EXPECT_EQ(pending->take(), got) << "a second take loads, from the cache";
    EXPECT_EQ(ahead.decodeCount(), 1);
  }
}

TEST(ImageDecoder, LoadAheadOfACachedFileOrDroppedUntakenDecodesNothingMore) {
  auto dir = rt::scratch();
  auto file = writePng(dir / "pic.png", 10, 10, 0, 0, 1, 1);
  Trace trace;
  ImageDecoder dec;
  dec.setTrace(&trace);
  auto cached = dec.load(file);
  ASSERT_TRUE(cached);
  // The cache already holds the file, so `take` must hand back the same pointer and leave the
  // count at 1.
  EXPECT_EQ(dec.loadAhead(file)->take(), cached);
  EXPECT_EQ(dec.decodeCount(), 1);

  // Dropped untaken, the decode ends with its owner and leaves the cache alone.
  dec.loadAhead(writePng(dir / "other.png", 4, 4, 0, 1, 0, 1));
  // The pending decode dies at the end of this statement without a `take`. As failures are told at
  // `take`, the missing file leaves no console line.
  dec.loadAhead(dir / "missing.png");
  EXPECT_EQ(dec.decodeCount(), 1);
  EXPECT_TRUE(trace.eventsOf("console").empty());
}

// Pictures of one file begun while its decode runs share it: one decode, one
// bitmap (a list of rows with the same icon holds it once).
TEST(ImageDecoder, DecodesBegunAheadOfOneFileAreOne) {
  auto file = writePng(rt::scratch() / "icon.png", 16, 16, 0, 1, 0, 1);
  ImageDecoder dec;
  auto first = dec.loadAhead(file);
  auto second = dec.loadAhead(file);
  // Taken in the reverse order of their start, so the shared result must not depend on the first
  // one being taken first.
  auto a = second->take();
  auto b = first->take();
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(dec.decodeCount(), 1);
  EXPECT_EQ(dec.loadAhead(file)->take(), a) << "and afterwards the cache answers";
  EXPECT_EQ(dec.decodeCount(), 1);
}

// A screen of many pictures starts no more decode threads than it is allowed;
// the rest decode where they are taken, and every one comes whole.
TEST(ImageDecoder, ManyDecodesAheadKeepWithinTheWorkers) {
  auto dir = rt::scratch();
  // At most two decodes may run ahead. The twelve bitmaps need about 52 million bytes, below the
  // budget of 64 MiB (about 67 million). `plain` supplies the expected pixels by ordinary loads.
  ImageDecoder dec(64u << 20, 2), plain;
  std::vector<std::filesystem::path> files;
  std::vector<std::unique_ptr<PendingBitmap>> pending;
  // Width and colour differ from file to file, so a bitmap handed to the wrong taker would show.
  for (int i = 0; i < 12; ++i)
    files.push_back(writePng(dir / ("pic" + std::to_string(i) + ".png"), 1200 + i, 900, 0.1 * i, 0, 1, 1));
  for (auto& file : files) {
    pending.push_back(dec.loadAhead(file));
    // Checked after each start, while earlier decodes may still be running; a check after the loop
    // could miss a moment with too many.
    EXPECT_LE(dec.decodingAhead(), 2);
  }
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].string());
    auto got = pending[i]->take(), want = plain.load(files[i]);
    ASSERT_TRUE(got && want);
    EXPECT_EQ(got->width, want->width);
    EXPECT_TRUE(got->pixels == want->pixels);
  }
  // Twelve files, twelve decodes, whether a worker ran them or the taker did.
  EXPECT_EQ(dec.decodeCount(), 12);
}

// A picture made from a decode still running stands at its header's size at
// once and shows the pixels from its first drawing; one whose body is broken
// behind a good header shows nothing and says so there.
TEST(ImageDecoder, APictureOfAPendingDecodeTakesItsPixelsWhereFirstDrawn) {
  auto dir = rt::scratch();
  auto good = writePng(dir / "good.png", 40, 30, 0, 0, 1, 1);
  std::string bytes;
  {
    std::ifstream in(writePng(dir / "whole.png", 40, 30, 1, 0, 0, 1), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A PNG opens with 8 bytes of signature and a 25-byte header chunk, 33 in all. Forty bytes thus
  // keep the size readable and break off inside the next chunk.
  std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, 40);  // the header and no pixels
  // Must exist before `loadFileAhead` is called below, which goes through the installed loader.
  RenderSystem rs;
  Trace trace;
  rs.images().setTrace(&trace);
  struct Case {
    std::filesystem::path file;
    bool shows;
  };
  for (const Case& c : {Case{good, true}, Case{dir / "cut.png", false}}) {
    SCOPED_TRACE(c.file.string());
    // Drops the lines of the case before, so that the count at the end of the loop belongs to this
    // file alone.
    trace.clearKept();
    auto pic = Picture::fromPending(BitmapLoader::loadFileAhead(c.file));
    // Holds for the cut file too: its header gives 40 x 30, and the broken body is not noticed
    // until drawing.
    ASSERT_TRUE(pic);
    EXPECT_TRUE(pic->decoding());
    EXPECT_EQ(pic->naturalWidth(), 40);
    EXPECT_EQ(pic->height(), 30);
    EXPECT_TRUE(trace.eventsOf("console").empty());
    Stage stage(100, 100);
    // White behind the picture, so a picture that shows nothing reads as white at the probed
    // pixel.
    stage.background = {1, 1, 1, 1};
    stage.sceneLayer().insert(std::move(pic));
    Renderer r(100, 100);
    r.render(stage);
    // The probe at (20, 15) is the middle of the 40 x 30 picture, which lies at the stage's
    // origin.
    EXPECT_TRUE(c.shows ? rt::isColour(rt::at(r, 20, 15), 0, 0, 255)
                        : rt::isColour(rt::at(r, 20, 15), 255, 255, 255));
    EXPECT_EQ(trace.eventsOf("console").size(), c.shows ? 0u : 1u);
  }
  // Without a readable header the picture is decided at once, as `fromFile` would.
  std::ofstream(dir / "bad.png") << "not a picture";
  trace.clearKept();
  EXPECT_EQ(Picture::fromPending(BitmapLoader::loadFileAhead(dir / "bad.png")), nullptr);
  EXPECT_EQ(trace.eventsOf("console").size(), 1u);
}

// A stopped decode ends with a failure instead of pixels, and never falls back
// to the other decoder.
TEST(ImageDecoder, AStoppedDecodeFails) {
  auto dir = rt::scratch();
  // The flag is raised before the decode starts, so the outcome hangs on no thread timing. `go`
  // stays false and shows that passing a flag does not by itself stop a decode.
  const std::atomic<bool> stop{true}, go{false};
  for (auto file : {writeJpeg(dir / "p.jpg", 64, 64), writePng(dir / "p.png", 8, 8, 0, 1, 0, 1)}) {
    SCOPED_TRACE(file.string());
    EXPECT_TRUE(ImageDecoder::decode(file, &go));
    auto stopped = ImageDecoder::decode(file, &stop);
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().rfind("stopped", 0), 0u) << stopped.error();
  }
}

TEST(ImageDecoder, RenderSystemInstallsItForPictures) {
  auto dir = rt::scratch();
  auto file = writePng(dir / "p.png", 200, 100, 0, 1, 0, 1);
  // Relies on no other RenderSystem being alive at this point; with one, the file would load.
  EXPECT_EQ(Picture::fromFile(file), nullptr) << "nothing installed yet";
  {
    RenderSystem rs;
    auto pic = Picture::fromFile(file);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width(), 200);
    EXPECT_EQ(pic->height(), 100);
    EXPECT_EQ(&rs.images(), BitmapLoader::installed());
  }
  EXPECT_EQ(BitmapLoader::installed(), nullptr);
}

TEST(ImageDecoder, OverlappingSystemsEndingInEitherOrderLeaveNoneGoneInstalled) {
  auto file = writePng(rt::scratch() / "p.png", 20, 10, 0, 0, 1, 1);
  // What was installed before is remembered rather than taken to be null, and must be back after
  // both systems have ended.
  BitmapLoader* loaderBefore = BitmapLoader::installed();
  TextMeasurer* measurerBefore = TextMeasurer::installed();
  {
    auto first = std::make_unique<RenderSystem>();
    auto second = std::make_unique<RenderSystem>();
    first.reset();  // the older run ends first
    EXPECT_EQ(BitmapLoader::installed(), &second->images());
    EXPECT_EQ(TextMeasurer::installed(), &TextLayouts::shared());
    EXPECT_TRUE(Picture::fromFile(file));
    // The second system began while the first one's loader was installed. Putting that loader back
    // now would leave a pointer to a destroyed object.
    second.reset();
    EXPECT_EQ(BitmapLoader::installed(), loaderBefore);
    EXPECT_EQ(TextMeasurer::installed(), measurerBefore);
  }
  {
    auto first = std::make_unique<RenderSystem>();
    auto second = std::make_unique<RenderSystem>();
    // The usual nesting: the newer system ends first, and the older one, still alive, must be
    // installed again.
    second.reset();
    EXPECT_EQ(BitmapLoader::installed(), &first->images());
    first.reset();
    EXPECT_EQ(BitmapLoader::installed(), loaderBefore);
  }
}

namespace {
// The same picture through SDL's own conversion to ARGB, premultiplied: what
// every layout of decoded surface must come out as.
std::vector<uint32_t> viaSdlConversion(const std::filesystem::path& file) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  std::vector<uint32_t> out;
  for (int y = 0; y < argb->h; ++y)
    for (int x = 0; x < argb->w; ++x) {
      // Rows are stepped by `pitch`, in bytes, because a surface may pad its rows; `out` receives
      // them without the padding.
      uint32_t p =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch)[x];
      uint32_t a = p >> 24;
      // Adding 127 before dividing rounds to the nearest value: 255 at alpha 128 gives 32767 / 255
      // = 128. The decoder must round alike, as the results are compared exactly.
      auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
      out.push_back((a << 24) | (mul((p >> 16) & 255) << 16) | (mul((p >> 8) & 255) << 8) | mul(p & 255));
    }
  SDL_FreeSurface(argb);
  return out;
}

// A w x h picture whose red, green, blue and alpha differ per pixel, so a
// swapped channel shows.
SDL_Surface* gradient(int w, int h, uint32_t format, bool alpha) {
  // Drawn first as ARGB and converted at the end, so that every layout starts from the same
  // colours. The casts wrap past 255: red at x = 7 is 259, stored as 3. Colours are not
  // premultiplied. The caller frees the result.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
          SDL_MapRGBA(s->format, uint8_t(x * 37), uint8_t(y * 53), uint8_t(x * 11 + y * 7),
                      alpha ? uint8_t(x * 29 + y * 3) : 255);
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, format, 0);
  SDL_FreeSurface(s);
  return c;
}
}  // namespace

TEST(ImageDecoder, EveryStoredLayoutComesOutAsSdlWouldConvertIt) {
  auto dir = rt::scratch();
  struct Case {
    const char* name;
    uint32_t format;
    bool alpha, jpeg;
  } cases[] = {
      {"rgb.png", SDL_PIXELFORMAT_RGB24, false, false},
      {"rgba.png", SDL_PIXELFORMAT_ABGR8888, true, false},
      {"argb.png", SDL_PIXELFORMAT_ARGB8888, true, false},
      {"photo.jpg", SDL_PIXELFORMAT_RGB24, false, true},
      {"odd-photo.jpg", SDL_PIXELFORMAT_RGB24, false, true},  // partial blocks at the right and bottom edges
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool odd = std::string(c.name).starts_with("odd");
    SDL_Surface* s = gradient(odd ? 37 : 9, odd ? 23 : 7, c.format, c.alpha);
    auto file = dir / c.name;
    // SDL_image's save functions answer 0 on success.
    ASSERT_EQ(c.jpeg ? IMG_SaveJPG(s, file.c_str(), 90) : IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    auto got = ImageDecoder::decode(file);
    ASSERT_TRUE(got) << got.error();
    // Equality is exact even for JPEG: both sides read the same saved file, so what was lost in
    // saving is lost for both.
    EXPECT_EQ(got.value()->pixels, viaSdlConversion(file));
  }
  // The shipped photos, decoded by the same codec either way.
  for (const char* name : {"splash.jpg", "about.jpg"}) {
    SCOPED_TRACE(name);
    auto file = std::filesystem::path(LIVENTA_SOURCE_DIR) / "data" / "img" / name;
    auto got = ImageDecoder::decode(file);
    ASSERT_TRUE(got) << got.error();
    EXPECT_TRUE(got.value()->pixels == viaSdlConversion(file));
  }
}
