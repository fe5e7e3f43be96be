#pragma once
// The protected credential store: one password per login.
//
// Two forms: the desktop keyring (Secret Service, through libsecret) where
// one answers on the session bus, and otherwise an encrypted file
// (AES-256-GCM) whose 32-byte key lives in its own owner-only file, apart
// from the store and outside the documents directory. Passwords never reach
// the trace or the console, and never touch the disk in the clear.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "engine/core/Trace.h"

namespace eng {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  virtual Result<void> save(const std::string& login, const std::string& password) = 0;
  virtual std::optional<std::string> load(const std::string& login) = 0;  // nothing when none is kept
  virtual Result<void> remove(const std::string& login) = 0;
  virtual const char* kind() const = 0;  // "keyring" or "file"
};

// <sandboxRoot>/store/credentials.bin, keyed by <sandboxRoot>/keys/credentials.key.
class FileCredentialStore : public CredentialStore {
 public:
  FileCredentialStore(Trace& trace, std::filesystem::path storeFile, std::filesystem::path keyFile);
  static std::filesystem::path defaultStoreFile(const std::filesystem::path& sandboxRoot);
  static std::filesystem::path defaultKeyFile(const std::filesystem::path& sandboxRoot);

  Result<void> save(const std::string& login, const std::string& password) override;
  std::optional<std::string> load(const std::string& login) override;
  Result<void> remove(const std::string& login) override;
  const char* kind() const override { return "file"; }

 private:
  Trace& trace_;
  std::filesystem::path storeFile_, keyFile_;
};

class KeyringCredentialStore : public CredentialStore {
 public:
  explicit KeyringCredentialStore(Trace& trace) : trace_(trace) {}
  Result<void> save(const std::string& login, const std::string& password) override;
  std::optional<std::string> load(const std::string& login) override;
  Result<void> remove(const std::string& login) override;
  const char* kind() const override { return "keyring"; }

 private:
  Trace& trace_;
};

// True when a Secret Service owns its name on the session bus. Answers false
// at once when there is no session bus, and waits at most timeoutMs.
bool secretServiceAvailable(int timeoutMs = 500);

enum class CredentialBackend { Auto, Keyring, File };
std::unique_ptr<CredentialStore> makeCredentialStore(CredentialBackend backend, Trace& trace,
                                                     const std::filesystem::path& sandboxRoot);

}  // namespace eng
