#include "view/screens/catalogue/PictureUpload.h"

#include "run/App.h"
#include "controller/file/Files.h"
#include "main/PicNames.h"
#include "model/catalogue/Connector.h"
#include "view/ui/content/Pic.h"
#include "view/ui/layer/CameraScreen.h"

namespace app {

std::string entryText(const Value& entry, const char* key) {
  auto it = entry.find(key);
  return it == entry.end() || it->is_null() ? "" : toText(*it);
}

std::string catalogueIcon(const Value& entry) {
  auto it = entry.find("icon");
  if (it == entry.end() || !it->is_array() || it->empty()) return Pic::kBlank;
  return toText((*it)[0]);
}

// An `icon` that is plain text or null gives way to a new list; in ["a", "b"] only "a" is replaced
// and "b" stays.
void setFirstIcon(Value& entry, const std::string& name) {
  auto it = entry.find("icon");
  if (it == entry.end() || !it->is_array() || it->empty())
    entry["icon"] = Value::array({name});
  else
    (*it)[0] = name;
}

void replacePicture(App& app, Pic* pic, std::function<void(const std::string& name)> named) {
  if (!pic) return;
  // The camera answers later: the card, and its picture, may have gone by then.
  eng::Weak<Pic> target = pic;
  App* a = &app;
  openLayer<CameraScreen>(app, generateId(), [a, target, named](const std::optional<std::string>& file) {
    auto* p = target.get();
    if (!p || !file) return;
    p->update(
        *file,
        [a](const std::string& f, std::function<void(const std::optional<std::string>&)> report,
            std::weak_ptr<void> owner) {
          // A photo the server did not take is of no use: it goes, also when
          // the card has closed meanwhile.
          auto done = [a, f, report = std::move(report), owner](const std::optional<std::string>& id) {
            if (!id) fileDelete(a->env, f);
            if (!(eng::boundToOwner(owner) && owner.expired())) report(id);
          };
          if (a->catalogue->connector)
            a->catalogue->connector->uploadPic(f, std::move(done));
          else
            done(std::nullopt);
        },
        named);
    p->setBorder(1, "white", 0.5);
  });
}

}  // namespace app
