/*
 * Maps the game's two URL schemes to folders on disk and holds the process's current pair. The
 * pair is either installed explicitly or built from the defaults the first time current() is
 * called.
 */
#include "platform/runtime/ApplicationFolders.h"

#include <cstdlib>
#include <memory>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/runtime/PrivateFolder.h"

namespace platform::runtime {

namespace fs = std::filesystem;

namespace {

// A local static is built on first use, so it works even when called during the start-up of other
// statics.
std::unique_ptr<ApplicationFolders>& installed() {
    static std::unique_ptr<ApplicationFolders> folders;
    return folders;
}

}  // namespace

ApplicationFolders::ApplicationFolders(fs::path application, fs::path storage)
    : _application(std::move(application)), _storage(std::move(storage)) {}

fs::path ApplicationFolders::defaultApplication() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // On Linux this link names the running executable. If it cannot be read, "app" is looked for
    // in the working directory.
    return (error ? fs::current_path() : exe.parent_path()) / "app";
}

fs::path ApplicationFolders::defaultStorage() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return fs::path(xdg) / "kestrova";
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset; without HOME the path starts at the working directory.
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "kestrova";
}

void ApplicationFolders::install(ApplicationFolders folders) {
    // Replaces the previous object, so references obtained from current() before this call are no
    // longer valid.
    installed() = std::make_unique<ApplicationFolders>(std::move(folders));
}

const ApplicationFolders& ApplicationFolders::current() {
    auto& folders = installed();
    if (!folders) folders = std::make_unique<ApplicationFolders>(defaultApplication(), defaultStorage());
    return *folders;
}

std::optional<fs::path> ApplicationFolders::resolve(std::string_view url) const {
    // Neither scheme is a prefix of the other, so the order of the tests does not matter.
    if (url.substr(0, STORAGE_SCHEME.size()) == STORAGE_SCHEME)
        return _storage / url.substr(STORAGE_SCHEME.size());
    if (url.substr(0, APP_SCHEME.size()) == APP_SCHEME) return _application / url.substr(APP_SCHEME.size());
    return std::nullopt;
}

void ApplicationFolders::createStorage() const {
    std::error_code error;
    createPrivateFolder(_storage, error);
    if (error)
        core::Log::error("storage folder " + _storage.string() + " cannot be created: " + error.message());
}

}  // namespace platform::runtime
