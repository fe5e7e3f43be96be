/*
 * Exercises a picture box that finds its image by the form of its source: a "data/" path, a plain
 * name in the documents folder, a web address, or a name joined to the storage address. Downloads
 * go to a local test peer that counts requests, and a good picture is kept in the documents folder
 * for later boxes. Whatever cannot be shown becomes a blank 256 x 256 picture, so the tests tell
 * results apart by natural size: 200 x 100 for wide, 60 x 30 for small. The last part replaces a
 * picture through a fake upload while a busy layer is up.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/fs/Fs.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/UiKit.h"
#include "view/ui/content/Pic.h"

namespace app::test {
namespace {

class PicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wide = readBytes(fixture("wide200x100.png"));
    small = readBytes(fixture("small60x30.png"));
    ASSERT_FALSE(wide.empty());
    ASSERT_FALSE(small.empty());
  }
  // The online test is pointed at a port where nothing listens. The peer itself stays up, so its
  // count still shows whether a request was made.
  void goOffline() {
    run.app->settings.onlineTestHost = "127.0.0.1:" + std::to_string(testsup::closedPort());
  }
  void keep(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(run.rt->fs.writeAtomic(run.docs(name), bytes).ok());
  }
  // The natural size of the picture shown, or 0 x 0 when none.
  std::pair<double, double> shown(const Pic& p) {
    auto* img = p.img();
    return img ? std::pair{img->naturalWidth(), img->naturalHeight()} : std::pair{0.0, 0.0};
  }
  static constexpr std::pair<double, double> kBlank{256, 256};

  UiRun run;
  // This reference is bound from run and so has to stay declared after it, because members are
  // initialised in the order of declaration.
  App& app = *run.app;
  std::string wide, small;
};

TEST_F(PicTest, BoxAndInset) {
  // With no height given the box is square.
  Pic square(app, "data/img/icons/nfc.png", 100);
  EXPECT_DOUBLE_EQ(square.w, 100);
  EXPECT_DOUBLE_EQ(square.h, 100);
  EXPECT_DOUBLE_EQ(square.bg().width(), 100);
  EXPECT_DOUBLE_EQ(square.bg().alpha, 0.01);
  ASSERT_NE(square.img(), nullptr);
  EXPECT_DOUBLE_EQ(square.img()->width(), 100);

  // The inset applies on both sides: 100 - 2 * 40 = 20 is left for the picture, which starts at
  // 40.
  Pic inset(app, "data/img/icons/nfc.png", 100, 0, 40);
  EXPECT_DOUBLE_EQ(inset.img()->width(), 20);
  EXPECT_DOUBLE_EQ(inset.img()->x, 40);
  EXPECT_DOUBLE_EQ(inset.img()->y, 40);

  // Proportions kept, centred on the box.
  Pic wideBox(app, "tests/view/ui/fixtures/wide200x100.png", 300, 300);
  EXPECT_EQ(wideBox.name, "tests");
  EXPECT_DOUBLE_EQ(wideBox.img()->width(), 300);  // not a "data/" source: blank, 256 x 256
  // The square icon is limited by the height of 100, and centring puts it at (300 - 100) / 2 =
  // 100.
  Pic oblong(app, "data/img/icons/nfc.png", 300, 100);
  EXPECT_DOUBLE_EQ(oblong.img()->width(), 100);
  EXPECT_DOUBLE_EQ(oblong.img()->x, 100);
}

TEST_F(PicTest, ResourceSourceBeatsADocumentsFileOfTheSameName) {
  keep("nfc.png", small);
  Pic p(app, "data/img/icons/nfc.png", 100);
  // A size of 60 x 30 here would mean that the documents file had been taken instead.
  EXPECT_EQ(shown(p), (std::pair<double, double>{256, 256}));
  EXPECT_EQ(p.name, "data");
  EXPECT_EQ(run.peer.count(), 0u);

  Pic plain(app, "nfc.png", 100);  // a plain name is the documents file
  EXPECT_EQ(shown(plain), (std::pair<double, double>{60, 30}));
  EXPECT_EQ(plain.name, "nfc.png");
}

TEST_F(PicTest, UnknownSourcesShowTheBlankPicture) {
  for (const char* src : {"nothing.png", "some/where/x.jpg", "", "ftp://h/x.png"}) {
    Pic p(app, src, 80);
    EXPECT_EQ(shown(p), kBlank) << src;
  }
  EXPECT_EQ(run.peer.count(), 0u);
}

TEST_F(PicTest, WebPictureIsDownloadedOnceAndKept) {
  run.peer.on("GET", "/pics/cat.png", {200, wide, "image/png"});
  const std::string url = run.peer.url("/pics/cat.png");
  Pic first(app, url, 100);
  EXPECT_TRUE(first.loading());
  EXPECT_EQ(first.img(), nullptr);  // only bg until it arrives
  // The one child is the background, which holds the box's place during the download.
  EXPECT_EQ(first.numChildren(), 1);
  run.settle();
  EXPECT_FALSE(first.loading());
  EXPECT_EQ(shown(first), (std::pair<double, double>{200, 100}));
  EXPECT_EQ(readBytes(run.docs("cat.png")), wide);
  EXPECT_EQ(first.fileName(), "cat.png");

  // Offline, the second box can show the picture only from the kept file. It does so while being
  // built, without a loading phase.
  goOffline();
  Pic second(app, url, 100);
  EXPECT_FALSE(second.loading());
  EXPECT_EQ(shown(second), (std::pair<double, double>{200, 100}));
  EXPECT_EQ(run.peer.count("GET", "/pics/cat.png"), 1u);
}

TEST_F(PicTest, FailedDownloadOfAPictureNeverKeptShowsBlank) {
  struct Case {
    const char* what;
    testsup::PeerReply reply;
  };
  // Status and content both have to be right: a 500 is refused although its body is a whole
  // picture, and a 200 is refused if the body is no picture or half of one.
  const Case cases[] = {
      {"not found", {404, "missing", "text/plain"}},
      {"server error with a picture body", {500, wide, "image/png"}},
      {"2xx that is no picture", {200, "<html>oops</html>", "text/html"}},
      {"2xx cut short", {200, wide.substr(0, wide.size() / 2), "image/png"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each case has its own file name, so none can find a file left by an earlier one.
    const std::string path = "/pics/p" + std::to_string(++n) + ".png";
    run.peer.on("GET", path, c.reply);
    Pic p(app, run.peer.url(path), 100);
    run.settle();
    EXPECT_EQ(shown(p), kBlank) << c.what;
    // Nothing may be kept after a failure, since a later box of that address would take the file
    // for the good copy.
    EXPECT_FALSE(run.rt->fs.exists(run.docs("p" + std::to_string(n) + ".png"))) << c.what;
  }
}

TEST_F(PicTest, FailedDownloadKeepsAndShowsTheCopyKeptMeanwhile) {
  // Two boxes of one address load at once; the later reply is garbage with
  // 200 and must neither replace the good copy nor hide it.
  std::atomic<int> calls{0};
  run.peer.handle("GET", "/pics/dup.png", [&](const testsup::PeerRequest&) {
    if (++calls == 1) return testsup::PeerReply(200, "not a picture", "image/png").withDelay(400);
    return testsup::PeerReply(200, wide, "image/png");
  });
  const std::string url = run.peer.url("/pics/dup.png");
  Pic a(app, url, 100);
  // The peer must have seen the request of box a before b is built, or b could get the delayed
  // garbage reply. The loop ends after 100 polls if no request comes, and the ASSERT then stops
  // the test.
  for (int i = 0; i < 100 && run.peer.count() < 1; ++i) run.rt->http.poll(20);
  ASSERT_EQ(run.peer.count(), 1u);
  Pic b(app, url, 100);
  run.settle();
  run.settle();
  EXPECT_EQ(calls.load(), 2);
  EXPECT_EQ(shown(b), (std::pair<double, double>{200, 100}));
  // Box a received the garbage reply, but by then b had stored dup.png, so a falls back to that
  // file instead of the blank picture.
  EXPECT_EQ(shown(a), (std::pair<double, double>{200, 100}));
  EXPECT_EQ(readBytes(run.docs("dup.png")), wide);
}

TEST_F(PicTest, OfflineWebPictureShowsBlankWithoutARequest) {
  goOffline();
  Pic p(app, run.peer.url("/pics/off.png"), 100);
  // Loading is over as soon as the box is built, as no request was started.
  EXPECT_FALSE(p.loading());
  EXPECT_EQ(shown(p), kBlank);
  EXPECT_EQ(run.peer.count(), 0u);
}

TEST_F(PicTest, RemotePictures) {
  run.peer.on("GET", "/storage/goods/tea.png", {200, small, "image/png"});
  Pic blank(app, "blank.png", 100, 0, 0, true);
  EXPECT_EQ(shown(blank), kBlank);
  EXPECT_EQ(run.peer.count(), 0u);  // never a download for "blank.png"

  // The last argument marks the source as remote: it is joined to the storage address, here giving
  // /storage/goods/tea.png on the peer.
  Pic tea(app, "goods/tea.png", 100, 0, 0, true);
  EXPECT_TRUE(tea.loading());
  run.settle();
  EXPECT_EQ(shown(tea), (std::pair<double, double>{60, 30}));
  EXPECT_EQ(run.peer.count("GET", "/storage/goods/tea.png"), 1u);

  goOffline();
  Pic again(app, "goods/tea.png", 100, 0, 0, true);
  EXPECT_EQ(shown(again), (std::pair<double, double>{60, 30}));
  Pic never(app, "goods/none.png", 100, 0, 0, true);
  EXPECT_EQ(shown(never), kBlank);
  // The count of 1 is still the first download of tea.png; neither offline box asked the peer.
  EXPECT_EQ(run.peer.count(), 1u);
}

TEST_F(PicTest, RemotePictureIsKeptUnderTheNameOfItsSource) {
  // A picture folder given as a query: the joined address names no file of its own.
  app.settings.storageUrl = run.peer.url("/get?f=");
  run.peer.on("GET", "/get", {200, small, "image/png"});
  Pic tea(app, "tea.png", 100, 0, 0, true);
  run.settle();
  EXPECT_EQ(shown(tea), (std::pair<double, double>{60, 30}));
  EXPECT_EQ(readBytes(run.docs("tea.png")), small);
}

TEST_F(PicTest, AddressesWithoutASafeNameShowBlankAndSaySo) {
  run.peer.on("GET", "/", {200, small, "image/png"});
  for (const std::string& src :
       {run.peer.url("/?x.png"), run.peer.url("/#a.png"), std::string("http://h/a.png/")}) {
    // A picture name that appears just in the query or the fragment, or that is followed by a
    // slash, does not count as the address's file name.
    Pic p(app, src, 100);
    run.settle();
    EXPECT_EQ(shown(p), kBlank) << src;
  }
  Pic remote(app, "?tea.png", 100, 0, 0, true);
  EXPECT_EQ(shown(remote), kBlank);
  EXPECT_EQ(run.peer.count(), 0u);
  int said = 0;
  for (auto& e : run.rt->trace.eventsOf("console"))
    said += e.value("line", "").rfind("@ Pic: no picture file name in", 0) == 0;
  // Three addresses from the loop and the remote "?tea.png" give one console line each.
  EXPECT_EQ(said, 4);
}

TEST(PicNames, OnlyPlainPictureNamesAreTakenFromAddresses) {
  struct Case {
    const char* address;
    std::optional<std::string> name;
  };
  // Query and fragment are cut off before the name is taken, and the extension may be in capitals.
  // Names without a picture extension, with a leading dot or with a backslash are refused, so a
  // download cannot land on another documents file.
  const Case cases[] = {
      {"http://h/a/b.png", "b.png"},
      {"https://h/x/photo.JPG?v=3#top", "photo.JPG"},
      {"goods/tea.jpeg", "tea.jpeg"},
      {"http://h/id", std::nullopt},  // would replace the saved login
      {"http://h/settings.db", std::nullopt},
      {"http://h/a/..", std::nullopt},
      {"http://h/a/../../id", std::nullopt},
      {"http://h/.png", std::nullopt},
      {"http://h/.hidden.png", std::nullopt},
      {"http://h/", std::nullopt},
      {"http://h/a\\..\\id.png", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Pic::safeFileName(c.address), c.name) << c.address;
}

TEST_F(PicTest, AnAddressNamingAnotherDocumentsFileIsNeverDownloaded) {
  keep("id", "[\"login\",\"\",\"token\"]");
  run.peer.on("GET", "/id", {200, wide, "image/png"});
  Pic p(app, run.peer.url("/id"), 100);
  run.settle();
  EXPECT_EQ(shown(p), kBlank);
  // The address is refused before the request, not after the reply, so the peer is never asked and
  // the stored file keeps its bytes.
  EXPECT_EQ(run.peer.count(), 0u);
  EXPECT_EQ(readBytes(run.docs("id")), "[\"login\",\"\",\"token\"]");
}

TEST_F(PicTest, DestroyedWhileDownloadingNothingRuns) {
  run.peer.on("GET", "/pics/slow.png", testsup::PeerReply(200, wide, "image/png").withDelay(300));
  auto& p = run.scene().insert(std::make_unique<Pic>(app, run.peer.url("/pics/slow.png"), 100));
  ASSERT_TRUE(p.loading());
  run.scene().removeChild(&p);
  // This runs well past the reply's delay of 300. The late picture must neither reach the removed
  // box nor be written to the documents folder.
  run.run(1000);
  run.settle();
  EXPECT_EQ(run.scene().numChildren(), 0);
  EXPECT_FALSE(run.rt->fs.exists(run.docs("slow.png")));
}

TEST_F(PicTest, TintBackgroundAndBorder) {
  run.peer.on("GET", "/pics/t.png", {200, wide, "image/png"});
  Pic p(app, run.peer.url("/pics/t.png"), 100);
  // There is no image to tint yet, so the box has to remember the colour and apply it on arrival.
  p.setColor("red");  // before the picture arrives
  p.setBgColor("white");
  EXPECT_DOUBLE_EQ(p.bg().alpha, 1);
  p.setBorder(3);
  // The second call replaces the first outline instead of adding another, which the count of
  // rectangles at the end confirms.
  p.setBorder(2, "green", 0.5);
  run.settle();
  ASSERT_NE(p.img(), nullptr);
  ASSERT_TRUE(p.img()->tint.has_value());
  EXPECT_EQ(*p.img()->tint, uikit::toEng(app.theme.getColor("red")));
  auto* block = p.findAs<eng::Rect>("block");
  ASSERT_NE(block, nullptr);
  EXPECT_DOUBLE_EQ(block->strokeWidth, 2);
  EXPECT_DOUBLE_EQ(block->alpha, 0.5);
  EXPECT_EQ(block->fill.kind, eng::Paint::Kind::None);
  EXPECT_EQ(p.indexOf(block), p.numChildren() - 1);  // the outline stays on top of the late picture
  int blocks = 0;
  for (int i = 0; i < p.numChildren(); ++i) blocks += dynamic_cast<eng::Rect*>(p.childAt(i)) ? 1 : 0;
  EXPECT_EQ(blocks, 2);  // bg and one outline
  p.setBgColor("btnBrand", true);
  EXPECT_EQ(p.bg().fill.kind, eng::Paint::Kind::Gradient);
}

}  // namespace
}  // namespace app::test

namespace app::test {
namespace {

// Records the on and off calls in order, so a test can see that the busy layer went up once and
// came down once.
class CountingBusy : public Busy {
 public:
  void setBusy(bool on) override { calls.push_back(on); }
  std::vector<bool> calls;
};

struct PicUpdate : PicTest {
  CountingBusy busy;
  std::vector<std::string> sent;
  std::function<void(const std::optional<std::string>&)> report;
  std::weak_ptr<void> owner;
  // This fake sends nothing. It stores the file name, the reply callback and the owner, and the
  // test plays the server by calling report with a name, or with nullopt for a failure.
  Pic::Upload upload = [this](const std::string& file, auto cb, std::weak_ptr<void> o) {
    sent.push_back(file);
    report = std::move(cb);
    owner = o;
  };
  void SetUp() override {
    // The base part must run first, because it reads the bytes of small and wide that keep writes
    // here.
    PicTest::SetUp();
    app.busy = &busy;
    keep("old.png", small);
    keep("photo_7.png", wide);
  }
  // The recorder is a member of this fixture and is destroyed before the app in the base class,
  // which must not be left pointing at it.
  void TearDown() override { app.busy = nullptr; }
};

TEST_F(PicUpdate, ShowsThePhotoAtOnceAndTakesTheServersName) {
  Pic pic(app, "old.png", 100);
  std::vector<std::string> names;
  pic.update("photo_7.png", upload, [&](const std::string& n) { names.push_back(n); });
  EXPECT_EQ(shown(pic), (std::pair<double, double>{200, 100}));
  EXPECT_EQ(sent, std::vector<std::string>{"photo_7.png"});
  EXPECT_EQ(busy.calls, std::vector<bool>{true});
  // The server's bare "pic9" becomes "pic9.jpg", and the local photo is renamed to match, so
  // photo_7.png is gone afterwards.
  report(std::string("pic9"));
  EXPECT_EQ(busy.calls, (std::vector<bool>{true, false}));
  EXPECT_EQ(names, std::vector<std::string>{"pic9.jpg"});
  EXPECT_EQ(pic.name, "pic9.jpg");
  EXPECT_TRUE(std::filesystem::exists(run.docs("pic9.jpg")));
  EXPECT_FALSE(std::filesystem::exists(run.docs("photo_7.png")));
  EXPECT_EQ(shown(pic), (std::pair<double, double>{200, 100}));
}

TEST_F(PicUpdate, AFailedUploadBringsTheOldPictureBack) {
  Pic pic(app, "old.png", 100);
  int called = 0;
  pic.update("photo_7.png", upload, [&](const std::string&) { ++called; });
  // On failure the photo shown in advance is taken back, the caller's callback stays silent and
  // the busy layer still comes down.
  report(std::nullopt);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(pic.name, "old.png");
  EXPECT_EQ(shown(pic), (std::pair<double, double>{60, 30}));
  EXPECT_EQ(busy.calls, (std::vector<bool>{true, false}));
}

TEST_F(PicUpdate, DestroyedWhileUploadingTakesTheBusyLayerDown) {
  auto pic = std::make_unique<Pic>(app, "old.png", 100);
  pic->update("photo_7.png", upload, [](const std::string&) { ADD_FAILURE() << "called after its end"; });
  pic.reset();
  EXPECT_EQ(busy.calls, (std::vector<bool>{true, false}));
  // An expired owner is how the uploading side can tell that the box is gone and the stored
  // callback must not be run.
  EXPECT_TRUE(owner.expired());
}

}  // namespace
}  // namespace app::test
