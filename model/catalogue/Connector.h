#pragma once
// The catalogue upload client: the catalogue editor's calls to the catalogue
// server's "api.php" — the whole catalogue after each stored change, a new
// picture of an entry, the deletion of a picture. Each call is a JSON POST
// with a one-time `opid`, a fresh "DH" header and a "User-Agent" that proves
// the sender's role: MD5 of DH and the role word, "/", the version.
// The role word never reaches the console or the trace.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/net/Http.h"
#include "main/Value.h"

namespace app {

class RunContext;

// A server picture id that may become a file name: [A-Za-z0-9_-], 1 to 64.
bool plainPictureId(const std::string& id);
// The picture id of an "uploadPic" reply (`status.id`, a text or a number);
// nothing when the reply holds none.
std::optional<std::string> parsePicReply(const std::string& text);

class Connector : public eng::Tracked {
 public:
  static constexpr const char* kEndpoint = "api.php";
  // What the user sees when a picture did not reach the server.
  static constexpr const char* kPicFailed = "Фото не загружено, попробуйте ещё раз";

  // base: the catalogue server's base address (ends with "/"); roleWord: the
  // word of the role fixed for the run.
  Connector(RunContext& app, const std::string& base, std::string roleWord);

  // Sends the whole catalogue. One upload is in flight at a time; changes
  // made meanwhile send only the newest catalogue once it ends.
  void uploadData(const Value& catalogue);
  // The blocking overlay goes up, the documents file goes as Base64; `done`
  // gets the server's id, or nothing when the upload failed (the overlay is
  // down again and a failure notice shown). `done` is dropped once `owner` expires.
  using PicDone = std::function<void(const std::optional<std::string>& id)>;
  void uploadPic(const std::string& fileName, PicDone done, std::weak_ptr<void> owner = {});
  void delPic(const std::string& id);
  static std::string cryptoMe(const std::string& text);

  const std::string& endpoint() const { return url_; }
  bool uploading() const { return upload_.active(); }

 private:
  // Nothing when the secure source gives no id: then nothing is sent.
  std::optional<eng::HttpRequest> call(Value body) const;
  void sendData(const Value& catalogue);
  void picFailed(const PicDone& done, bool bound, const std::weak_ptr<void>& owner);

  RunContext& app_;
  std::string url_;
  std::string word_;
  eng::Handle upload_;
  std::optional<Value> next_;  // the newest catalogue waiting for the upload in flight
};

}  // namespace app
