#pragma once
// The shell's own file functions: whole texts from the resources, small
// documents files, and downloads of outside files.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "main/Env.h"
#include "main/Value.h"

namespace app {

// The whole text, or nothing; the callback runs when it was read. Console
// "loadFile OK: <path>" or "loadFile is not loaded".
std::optional<std::string> loadFile(const Env& env, const std::string& path,
                                    eng::Dir dir = eng::Dir::Resource,
                                    const std::function<void()>& callback = {});
// Decodes the file and hands the content to the callback (not called when it
// cannot be read or is no JSON). Console "loadJson OK: <path>".
void loadJson(const Env& env, const std::string& path, const std::function<void(const Value&)>& callback,
              eng::Dir dir = eng::Dir::Resource);
bool fileExists(const Env& env, const std::string& fileName, eng::Dir dir = eng::Dir::Documents);
// As LFS::remove: the documents file, whatever dir says.
bool fileDelete(const Env& env, const std::string& fileName, eng::Dir dir = eng::Dir::Documents,
                const std::function<void()>& callback = {});
// Console "fileRename: old/new", then "\t1) fileRename OK" or "\t2) fileRename FAILED: <error>".
bool fileRename(const Env& env, const std::string& oldName, const std::string& newName,
                eng::Dir dir = eng::Dir::Documents, const std::function<void(bool)>& callback = {});
bool removeFile(const Env& env, const std::string& fileName);  // no report
// Moves a documents file that must not be written over to the first free
// name of fileName + ".bad", ".bad2", … ".bad100", so no earlier copy is
// lost. The name it now has, or nothing when it could not be moved; both
// with a console line "@ <who>: …".
std::optional<std::string> keepAside(const Env& env, const std::string& fileName, const std::string& who);
// Console "saveFile <name>"; replaces the documents file atomically.
bool saveFile(const Env& env, const std::string& text, const std::string& fileName);
// Console "log saved"; replaces the documents file "myfile.txt".
bool saveLog(const Env& env, const std::string& text);

// The run's downloader: GET url into dest (renamed into place only when
// complete) and report once. The run ties `done` to the caller's lifetime.
using Download = std::function<void(const std::string& url, const std::filesystem::path& dest,
                                    std::function<void(bool ok, const std::string& error)> done)>;
// Downloads into the temporary directory under the safe base name of the
// address and hands the file's text to the callback ("Load OK"); a failure
// writes "Network error - download failed: <error>" and calls nothing.
void loadUrl(const Env& env, const Download& download, const std::string& address,
             std::function<void(const std::string&)> callback);

}  // namespace app
