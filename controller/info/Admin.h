#pragma once
// Whether the current user may administer: only the deployment's `admin`
// setting (off by default) says so; nothing at run time switches it on.
namespace app {

class Admin {
 public:
  explicit Admin(bool adminSetting = false) : admin_(adminSetting) {}
  bool check() const { return admin_; }

 private:
  bool admin_;
};

}  // namespace app
