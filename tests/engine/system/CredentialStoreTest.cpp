/*
 * Exercises the file-backed credential store inside a temporary sandbox: saving and loading per
 * login, file modes, damaged files and linked folders. The store keeps a key file and a sealed
 * store file in separate folders, and the tests read or damage these directly between calls.
 * Several tests also search the files, the trace or the captured console output for the passwords
 * they saved. The last test leaves the fixture and checks that automatic selection settles on the
 * file store when there is no session bus.
 */
#include "engine/system/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/data/Crypto.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/Files.h"

namespace {

namespace fs = std::filesystem;
using eng::FileCredentialStore;

// Returns only the permission bits; the mask drops the file type. The struct starts zeroed, so a
// missing file compares as mode 0 and fails the check.
unsigned modeOf(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 0777;
}

class CredentialStoreTest : public ::testing::Test {
 protected:
  // Each call makes a new object over the same sandbox, which lets a test show that data comes
  // from the files and not from memory.
  std::unique_ptr<eng::CredentialStore> makeStore() {
    return eng::makeCredentialStore(eng::CredentialBackend::File, trace, box.path());
  }
  void expectNoSecretAnywhere() {
    for (auto& e : trace.events()) {
      auto line = e.dump();
      for (auto& pw : passwords) {
        // An empty string is found at position 0 of any line, so searching for one would always
        // fail the check.
        if (!pw.empty()) {
          EXPECT_EQ(line.find(pw), std::string::npos) << line;
        }
      }
    }
  }
  // Must stay above the two paths below, whose initializers call box.path().
  testsup::TempSandbox box;
  eng::Trace trace;
  fs::path storeFile = FileCredentialStore::defaultStoreFile(box.path());
  fs::path keyFile = FileCredentialStore::defaultKeyFile(box.path());
  // Chosen to include non-ASCII letters, a space and both kinds of quotes.
  std::vector<std::string> passwords = {"Pa$$w0rd-Ливента", "second secret 'quoted\"", ""};
};

TEST_F(CredentialStoreTest, KeepsOnePasswordPerLogin) {
  auto store = makeStore();
  EXPECT_STREQ(store->kind(), "file");
  EXPECT_FALSE(store->load("a@b.ru")) << "nothing before the first save";
  ASSERT_TRUE(store->save("a@b.ru", passwords[0]));
  ASSERT_TRUE(store->save("c@d.ru", passwords[1]));
  ASSERT_TRUE(store->save("e@f.ru", passwords[2]));
  EXPECT_EQ(store->load("a@b.ru"), passwords[0]);
  EXPECT_EQ(store->load("c@d.ru"), passwords[1]);
  EXPECT_EQ(store->load("e@f.ru"), "") << "an empty password is kept as such";
  // A second save for the same login replaces the first; the other logins keep theirs, as the
  // check after the removal shows.
  ASSERT_TRUE(store->save("a@b.ru", "changed"));
  EXPECT_EQ(makeStore()->load("a@b.ru"), "changed") << "a new store object reads the same files";
  ASSERT_TRUE(store->remove("a@b.ru"));
  EXPECT_FALSE(store->load("a@b.ru"));
  EXPECT_EQ(store->load("c@d.ru"), passwords[1]);
  // Removing a login that was never saved counts as success.
  EXPECT_TRUE(store->remove("never@saved.ru"));
}

TEST_F(CredentialStoreTest, FilesAreOwnerOnlyAndHoldNoPassword) {
  auto store = makeStore();
  ASSERT_TRUE(store->save("a@b.ru", passwords[0]));
  ASSERT_TRUE(store->save("c@d.ru", passwords[1]));
  ASSERT_TRUE(fs::exists(keyFile));
  ASSERT_TRUE(fs::exists(storeFile));
  EXPECT_NE(keyFile.parent_path(), storeFile.parent_path()) << "the key lives apart from the store";
  EXPECT_EQ(fs::file_size(keyFile), 32u);
  EXPECT_EQ(modeOf(keyFile), 0600u);
  EXPECT_EQ(modeOf(storeFile), 0600u);
  EXPECT_EQ(modeOf(keyFile.parent_path()), 0700u);
  EXPECT_EQ(modeOf(storeFile.parent_path()), 0700u);
  std::string bytes = testsup::readFile(storeFile);
  for (auto& pw : {passwords[0], passwords[1]}) {
    EXPECT_EQ(bytes.find(pw), std::string::npos);
    // Base64 and hex are searched as well, since a password that was merely encoded would slip
    // past the plain search.
    EXPECT_EQ(bytes.find(eng::base64Encode(pw)), std::string::npos);
    EXPECT_EQ(bytes.find(eng::toHex(pw)), std::string::npos);
  }
  EXPECT_EQ(bytes.find("a@b.ru"), std::string::npos) << "logins are sealed too";
  // Each save seals with a fresh nonce: the same content never gives the same bytes.
  ASSERT_TRUE(store->save("c@d.ru", passwords[1]));
  EXPECT_NE(testsup::readFile(storeFile), bytes);
  // Walks the whole sandbox, so a temporary copy left behind by a save would be caught too.
  for (auto& e : fs::recursive_directory_iterator(box.path()))
    if (e.is_regular_file()) {
      EXPECT_EQ(testsup::readFile(e.path()).find(passwords[0]), std::string::npos) << e.path();
    }
}

TEST_F(CredentialStoreTest, NoPasswordReachesTheTraceOrTheConsole) {
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  // Echoing sends trace lines to the console, which is why both streams are captured before this
  // point.
  trace.setEchoConsole(true);
  auto store = makeStore();
  ASSERT_TRUE(store->save("a@b.ru", passwords[0]));
  store->load("a@b.ru");
  // Damage the store so that the failure paths speak as well.
  std::string bytes = testsup::readFile(storeFile);
  // Flips a single bit in the middle; the load below must then give nothing instead of altered
  // data.
  bytes[bytes.size() / 2] ^= 0x01;
  std::ofstream(storeFile, std::ios::binary) << bytes;
  EXPECT_FALSE(store->load("a@b.ru"));
  ASSERT_TRUE(store->save("a@b.ru", passwords[1]));
  std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  // Proves that the failure path did report something; otherwise finding no password in the output
  // would mean little.
  EXPECT_FALSE(trace.eventsOf("console").empty()) << "the damage was reported";
  for (auto& pw : {passwords[0], passwords[1]}) EXPECT_EQ(out.find(pw), std::string::npos) << out;
  expectNoSecretAnywhere();
}

TEST_F(CredentialStoreTest, ADamagedStoreOrALostKeyReadsAsNothingAndRecovers) {
  struct Case {
    const char* name;
    // Run after a good save. The cases spoil either the store or the key: "another key" has the
    // right length of 32 bytes but different content, so a check of the size alone would not
    // notice it.
    std::function<void()> damage;
  } cases[] = {
      {"a flipped byte", [&] {
         std::string b = testsup::readFile(storeFile);
         b[b.size() - 1] ^= 0x80;
         std::ofstream(storeFile, std::ios::binary) << b;
       }},
      {"a cut file", [&] { std::ofstream(storeFile, std::ios::binary) << "LVC1"; }},
      {"a lost key", [&] { fs::remove(keyFile); }},
      {"another key", [&] { std::ofstream(keyFile, std::ios::binary) << std::string(32, 'k'); }},
      {"a short key", [&] { std::ofstream(keyFile, std::ios::binary) << "short"; }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both folders go, so each case starts with a new key and store and no damage carries over
    // from the one before.
    fs::remove_all(storeFile.parent_path());
    fs::remove_all(keyFile.parent_path());
    auto store = makeStore();
    ASSERT_TRUE(store->save("a@b.ru", "old"));
    c.damage();
    EXPECT_FALSE(store->load("a@b.ru"));
    // Applies to the short key, 5 bytes instead of 32. Removing it leaves the save below without a
    // key file, as in the lost key case; the wrong key of full length stays in place and the save
    // has to cope with it.
    if (fs::exists(keyFile) && fs::file_size(keyFile) != 32) fs::remove(keyFile);
    ASSERT_TRUE(store->save("a@b.ru", "new")) << "a fresh save replaces what cannot be read";
    EXPECT_EQ(store->load("a@b.ru"), "new");
  }
}

TEST_F(CredentialStoreTest, ALooseKeyFileIsTightened) {
  auto store = makeStore();
  ASSERT_TRUE(store->save("a@b.ru", "pw"));
  ::chmod(keyFile.c_str(), 0644);
  // Loading is enough to repair the mode: the key that others could read is still used, and it is
  // back at 0600 afterwards.
  EXPECT_EQ(store->load("a@b.ru"), "pw");
  EXPECT_EQ(modeOf(keyFile), 0600u);
}

// The parameter is the name of the folder inside the sandbox that gets replaced by a link.
class CredentialFolderLinkTest : public CredentialStoreTest,
                                 public ::testing::WithParamInterface<const char*> {};

// A key or store folder replaced by a link to a folder elsewhere must not lead
// a login's secrets there: the store answers as an unreadable one.
TEST_P(CredentialFolderLinkTest, ALinkedFolderIsRefusedAndNothingIsWritten) {
  const fs::path elsewhere = box.path() / "elsewhere";
  fs::create_directories(elsewhere);
  // Made before the store exists, so the store meets the link on its first access and has no
  // folder of its own there yet.
  fs::create_directory_symlink(elsewhere, box.path() / GetParam());
  auto store = makeStore();
  EXPECT_FALSE(store->save("demo@liventa.ru", passwords[0]).ok());
  EXPECT_FALSE(store->load("demo@liventa.ru"));
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing written through the link";
  // A refusal must also be explained: at least one console line has to say that the folder is a
  // link.
  bool told = false;
  for (auto& e : trace.eventsOf("console"))
    told = told || e.value("line", "").find("is a link") != std::string::npos;
  EXPECT_TRUE(told);
  expectNoSecretAnywhere();
}

INSTANTIATE_TEST_SUITE_P(Folders, CredentialFolderLinkTest, ::testing::Values("keys", "store"));

TEST(SecretServiceTest, NoSessionBusMeansNoKeyringAndNoWait) {
  testsup::TempSandbox run;
  // Copies the value into a string, because the pointer from getenv() may become invalid once the
  // variable is changed.
  auto keep = [](const char* n) { const char* v = std::getenv(n); return v ? std::optional<std::string>(v) : std::nullopt; };
  auto bus = keep("DBUS_SESSION_BUS_ADDRESS"), rt = keep("XDG_RUNTIME_DIR");
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  // Points at an empty folder, because a session bus may also be found through a socket in the
  // runtime directory when its address is not set.
  setenv("XDG_RUNTIME_DIR", run.path().c_str(), 1);
  EXPECT_FALSE(eng::secretServiceAvailable(200));
  eng::Trace trace;
  EXPECT_STREQ(eng::makeCredentialStore(eng::CredentialBackend::Auto, trace, run.path())->kind(), "file");
  // The environment is shared by the whole test process, so both variables are put back. The bus
  // address was unset above and needs no else branch; the runtime directory was overwritten and
  // has to be unset if it did not exist before.
  if (bus) setenv("DBUS_SESSION_BUS_ADDRESS", bus->c_str(), 1);
  if (rt) setenv("XDG_RUNTIME_DIR", rt->c_str(), 1);
  else unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
