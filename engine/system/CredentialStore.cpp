/*
 * Keeps one password per login, either in an encrypted file under a root folder or in the desktop
 * keyring; makeCredentialStore picks between the two. The file side first gets its key from a
 * separate file, then decrypts the whole JSON table, so changing one entry means sealing and
 * writing the full table again. The keyring side makes one libsecret call per operation, through a
 * library handle shared with the availability probe.
 */
#include "engine/system/CredentialStore.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/SharedLibrary.h"
#include "engine/data/Json.h"
#include "engine/data/Random.h"
#include "engine/fs/Fs.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// The keyring's library, and the D-Bus calls of GIO under it, are opened when
// the keyring is first asked, not at start.
#define SECRET_FUNCTIONS(X)                                                                             \
  X(secret_password_store_sync) X(secret_password_lookup_sync) X(secret_password_clear_sync)            \
  X(secret_password_free) X(g_bus_get_sync) X(g_dbus_connection_call_sync)
ENG_LIBRARY_TABLE(SecretApi, SECRET_FUNCTIONS)
LazyLibrary<SecretApi> g_secret(LIVENTA_SONAME_SECRET);

// A sealed store is magic, nonce, ciphertext, tag. With the 4-byte magic that adds 4 + 12 + 16 =
// 32 bytes, so a table of 100 bytes makes a file of 132.
constexpr size_t kKeyLen = 32, kNonceLen = 12, kTagLen = 16;
const std::string kMagic = "LVC1";  // also the authenticated header of the store

// Wipes a secret's bytes when it goes out of scope.
struct Wiped {
  std::string s;
  ~Wiped() {
    if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
  }
};

// Gives nullopt when the file cannot be opened or is not a regular file, but an empty string for
// an empty file. O_NOFOLLOW makes the open fail when the last path component is a link.
std::optional<std::string> readPrivate(const fs::path& p) {
  int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // Mode 0644 & 077 leaves 044, so it is cut to 0600; a file already at 0600 leaves 0 and is not
  // touched.
  if ((st.st_mode & 077) != 0) ::fchmod(fd, 0600);  // tighten a key or store that others could read
  std::string out;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  // The stack buffer still holds the last chunk read, which may be the key itself.
  OPENSSL_cleanse(buf, sizeof buf);
  ::close(fd);
  return out;
}

Result<void> writePrivate(const fs::path& p, const std::string& bytes) {
  if (auto d = makePrivateDir(p.parent_path()); !d) return d;
  return writeFileAtomic(p, bytes, 0600);
}

// Encrypts with AES-256-GCM under a fresh random nonce for each call; using a nonce twice with one
// key would break the cipher. The key must be 32 bytes, since OpenSSL reads that many without
// seeing a length; loadKey returns no other size.
std::optional<std::string> seal(const std::string& key, const std::string& plain) {
  std::string nonce = secureRandomBytes(kNonceLen);
  if (nonce.size() != kNonceLen) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  auto u = [](const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); };
  std::string out = kMagic + nonce;
  std::string ct(plain.size() + 16, '\0');
  int len = 0, fin = 0;
  // The update with a null output feeds the magic in as authenticated but unencrypted data, and
  // has to come before the plaintext. Its len is overwritten by the next update, so len + fin
  // counts ciphertext only. No nonce length is set because GCM's default is 12, equal to
  // kNonceLen.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, u(key), u(nonce)) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, u(kMagic), static_cast<int>(kMagic.size())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(ct.data()), &len, u(plain),
                        static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(ct.data()) + len, &fin) != 1)
    return std::nullopt;
  ct.resize(static_cast<size_t>(len + fin));
  unsigned char tag[kTagLen];
  // The tag exists only once EncryptFinal has succeeded.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagLen, tag) != 1) return std::nullopt;
  out += ct;
  out.append(reinterpret_cast<char*>(tag), kTagLen);
  return out;
}

// Reverses seal; nullopt for a box that is too short, has another magic or fails authentication.
// In this namespace the plain name now means this function, so the system call has to be written
// ::open.
std::optional<std::string> open(const std::string& key, const std::string& box) {
  if (box.size() < kMagic.size() + kNonceLen + kTagLen || box.compare(0, kMagic.size(), kMagic) != 0)
    return std::nullopt;
  const auto* b = reinterpret_cast<const unsigned char*>(box.data());
  const unsigned char* nonce = b + kMagic.size();
  const unsigned char* ct = nonce + kNonceLen;
  // The length check above keeps this unsigned subtraction from wrapping: 132 bytes give 100 of
  // ciphertext, and the minimum of 32 gives 0.
  size_t ctLen = box.size() - kMagic.size() - kNonceLen - kTagLen;
  std::string tag = box.substr(box.size() - kTagLen);
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string plain(ctLen + 16, '\0');
  int len = 0, fin = 0;
  // The magic goes in exactly as it did in seal, or the tag cannot match. The expected tag must be
  // set before DecryptFinal, the step that compares it; until that succeeds the bytes in plain are
  // unverified.
  if (!ctx ||
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                         nonce) != 1 ||
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kMagic.data()),
                        static_cast<int>(kMagic.size())) != 1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, ct,
                        static_cast<int>(ctLen)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagLen, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &fin) != 1) {
    OPENSSL_cleanse(plain.data(), plain.size());
    return std::nullopt;  // wrong key or a changed file: the tag does not match
  }
  plain.resize(static_cast<size_t>(len + fin));
  return plain;
}

// The folder of a key or store must be this user's own real folder: through a
// link the secrets would be read from and written to somewhere else.
bool folderRefused(Trace& trace, const fs::path& file) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link counts as existing and goes on to
  // checkRealDir instead of passing for a folder not yet made.
  if (!fs::exists(fs::symlink_status(file.parent_path(), ec))) return false;  // made on the first save
  auto r = checkRealDir(file.parent_path());
  if (r) return false;
  trace.console("@ credentials: " + r.error() + "; the store is not used");
  return true;
}

// The key, made on first use.
std::optional<std::string> loadKey(Trace& trace, const fs::path& keyFile, bool create) {
  if (folderRefused(trace, keyFile)) return std::nullopt;
  if (auto k = readPrivate(keyFile)) {
    // A key of the wrong length is reported and left in place even when create is set, so save
    // fails too until the file is dealt with.
    if (k->size() == kKeyLen) return k;
    OPENSSL_cleanse(k->data(), k->size());
    trace.console("@ credentials: the key file is damaged");
    return std::nullopt;
  }
  // load and remove pass false, so merely looking up a login never creates a key.
  if (!create) return std::nullopt;
  std::string key = secureRandomBytes(kKeyLen);
  if (key.size() != kKeyLen) {
    trace.console("@ credentials: no secure random source");
    return std::nullopt;
  }
  // The key is written before it is handed out; a store sealed with a key that was not kept could
  // never be opened again.
  if (auto w = writePrivate(keyFile, key); !w) {
    OPENSSL_cleanse(key.data(), key.size());
    trace.console("@ credentials: cannot keep the key: " + w.error());
    return std::nullopt;
  }
  return key;
}

// The stored logins and passwords; an empty table when there is no store.
std::optional<Json> loadTable(Trace& trace, const fs::path& storeFile, const std::string& key) {
  if (folderRefused(trace, storeFile)) return std::nullopt;
  auto box = readPrivate(storeFile);
  // No store to read counts as an empty table, whereas nullopt means refused, undecryptable or not
  // a JSON object. Callers rely on the difference: save starts afresh on nullopt, remove reports
  // an error.
  if (!box) return Json::object();
  auto plain = open(key, *box);
  if (!plain) {
    trace.console("@ credentials: the store cannot be read");
    return std::nullopt;
  }
  Wiped w{std::move(*plain)};
  auto j = jsonDecode(w.s);
  if (!j || !j->is_object()) {
    trace.console("@ credentials: the store cannot be read");
    return std::nullopt;
  }
  return j;
}

Result<void> saveTable(const fs::path& storeFile, const std::string& key, const Json& table) {
  Wiped plain{jsonEncode(table)};
  auto box = seal(key, plain.s);
  if (!box) return Error{"cannot encrypt the store"};
  return writePrivate(storeFile, *box);
}

// Overwrites the string values inside the table, not copies of them; the logins, being keys, stay.
// The table is of no use afterwards, so call this only after encoding it or copying out what is
// needed.
void wipeTable(Json& table) {
  for (auto& [k, v] : table.items())
    if (v.is_string()) {
      auto& s = v.get_ref<std::string&>();
      OPENSSL_cleanse(s.data(), s.size());
    }
}

const SecretSchema* schema() {
  // Static because libsecret gets a pointer to it. The null entry ends the attribute list. Lookups
  // match the schema name as well as the login, so renaming it would hide passwords already
  // stored.
  static const SecretSchema s = {"org.liventa.Credential",
                                 SECRET_SCHEMA_NONE,
                                 {{"login", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &s;
}

// Takes ownership of the error: the message is copied before the free, and the caller must not use
// err again. A null error gives "failed".
std::string takeError(GError* err) {
  std::string t = err && err->message ? err->message : "failed";
  if (err) g_error_free(err);
  return t;
}

}  // namespace

// ---- file store

FileCredentialStore::FileCredentialStore(Trace& trace, fs::path storeFile, fs::path keyFile)
    : trace_(trace), storeFile_(std::move(storeFile)), keyFile_(std::move(keyFile)) {}

fs::path FileCredentialStore::defaultStoreFile(const fs::path& root) { return root / "store" / "credentials.bin"; }
fs::path FileCredentialStore::defaultKeyFile(const fs::path& root) { return root / "keys" / "credentials.key"; }

Result<void> FileCredentialStore::save(const std::string& login, const std::string& password) {
  auto key = loadKey(trace_, keyFile_, true);
  if (!key) return Error{"no key for the credential store"};
  Wiped k{std::move(*key)};
  // An unreadable store (lost key, damage) is replaced rather than blocking every later login.
  Json table = loadTable(trace_, storeFile_, k.s).value_or(Json::object());
  // Adds the login or replaces its password; the other entries are carried over into the rewritten
  // file.
  table[login] = password;
  auto r = saveTable(storeFile_, k.s, table);
  wipeTable(table);
  if (!r) trace_.console("@ credentials: cannot save: " + r.error());
  return r;
}

std::optional<std::string> FileCredentialStore::load(const std::string& login) {
  auto key = loadKey(trace_, keyFile_, false);
  if (!key) return std::nullopt;
  Wiped k{std::move(*key)};
  auto table = loadTable(trace_, storeFile_, k.s);
  if (!table) return std::nullopt;
  std::optional<std::string> out;
  // The password is copied out before wipeTable blanks the original. A value that is not a string
  // counts as no password.
  if (auto it = table->find(login); it != table->end() && it->is_string()) out = it->get<std::string>();
  wipeTable(*table);
  return out;
}

Result<void> FileCredentialStore::remove(const std::string& login) {
  auto key = loadKey(trace_, keyFile_, false);
  if (!key) return {};  // no key: nothing was ever kept
  Wiped k{std::move(*key)};
  auto table = loadTable(trace_, storeFile_, k.s);
  if (!table) return Error{"the credential store cannot be read"};
  // An unknown login is a success and leaves the file unwritten.
  if (table->erase(login) == 0) return {};
  auto r = saveTable(storeFile_, k.s, *table);
  wipeTable(*table);
  return r;
}

// ---- keyring

// The keyring's functions, or nullptr after telling the console why it cannot be reached.
static const SecretApi* keyring(Trace& trace) {
  const SecretApi* k = g_secret.get();
  if (!k) trace.console("@ credentials: the keyring refused: " + g_secret.error());
  return k;
}

Result<void> KeyringCredentialStore::save(const std::string& login, const std::string& password) {
  const SecretApi* k = keyring(trace_);
  if (!k) return Error{g_secret.error()};
  GError* err = nullptr;
  std::string label = "Liventa: " + login;
  // The login attribute is what load and remove search by, while the label is only for display.
  // Storing again under the same login updates the existing item. The last nullptr ends the
  // variable argument list.
  if (!k->secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), nullptr, &err,
                                  "login", login.c_str(), nullptr)) {
    std::string t = takeError(err);
    trace_.console("@ credentials: the keyring refused: " + t);
    return Error{t};
  }
  return {};
}

std::optional<std::string> KeyringCredentialStore::load(const std::string& login) {
  const SecretApi* k = keyring(trace_);
  if (!k) return std::nullopt;
  GError* err = nullptr;
  gchar* pw = k->secret_password_lookup_sync(schema(), nullptr, &err, "login", login.c_str(), nullptr);
  if (err) {
    trace_.console("@ credentials: the keyring refused: " + takeError(err));
    return std::nullopt;
  }
  // Null without an error means the keyring has no such login, which is not worth a console line.
  if (!pw) return std::nullopt;
  std::string out = pw;
  k->secret_password_free(pw);  // wipes as it frees
  return out;
}

Result<void> KeyringCredentialStore::remove(const std::string& login) {
  const SecretApi* k = keyring(trace_);
  if (!k) return Error{g_secret.error()};
  GError* err = nullptr;
  // The result is ignored because it is also false when nothing matched; only err tells a real
  // failure, so removing an unknown login succeeds.
  k->secret_password_clear_sync(schema(), nullptr, &err, "login", login.c_str(), nullptr);
  if (err) return Error{takeError(err)};
  return {};
}

// Asks the session bus whether some process owns the secrets name right now. A service that could
// be started but is not running gives false, as does any failure on the way. The timeout covers
// the bus query, not the connecting.
bool secretServiceAvailable(int timeoutMs) {
  // Without a session bus address GIO would try to autolaunch one; don't.
  const char* addr = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!addr || !*addr) {
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (!run || !fs::exists(fs::path(run) / "bus", ec)) return false;
  }
  const SecretApi* k = g_secret.get();
  if (!k) return false;  // no keyring library: the file store serves
  GError* err = nullptr;
  GDBusConnection* bus = k->g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &err);
  if (!bus) {
    if (err) g_error_free(err);
    return false;
  }
  // The call takes over the floating argument variant, so only the reply needs an unref.
  GVariant* reply = k->g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "NameHasOwner",
                                                g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"),
                                                G_DBUS_CALL_FLAGS_NO_AUTO_START, timeoutMs, nullptr, &err);
  bool owned = false;
  if (reply) {
    // The "(b)" format writes a gboolean, which is as wide as an int; a C++ bool here would be
    // overrun.
    gboolean b = FALSE;
    g_variant_get(reply, "(b)", &b);
    owned = b;
    g_variant_unref(reply);
  }
  if (err) g_error_free(err);
  g_object_unref(bus);
  return owned;
}

// Auto probes once, here, and the choice then holds for the life of the store. An explicit Keyring
// skips the probe and has no fallback to the file: if the keyring cannot be reached, its
// operations fail one by one.
std::unique_ptr<CredentialStore> makeCredentialStore(CredentialBackend backend, Trace& trace, const fs::path& root) {
  if (backend == CredentialBackend::Keyring || (backend == CredentialBackend::Auto && secretServiceAvailable()))
    return std::make_unique<KeyringCredentialStore>(trace);
  return std::make_unique<FileCredentialStore>(trace, FileCredentialStore::defaultStoreFile(root),
                                               FileCredentialStore::defaultKeyFile(root));
}

}  // namespace eng
