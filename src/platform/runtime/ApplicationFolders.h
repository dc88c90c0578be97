#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::runtime {

// The two folders of the installed game and their URL forms: "app:/" names a file of
// the application folder (built content, read-only), "app-storage:/" one of the storage
// folder (the player's data and the content kept there). One set is current for the
// process; the executable installs it at start, tests install temporary folders.
class ApplicationFolders {
public:
    static constexpr std::string_view APP_SCHEME = "app:/";
    static constexpr std::string_view STORAGE_SCHEME = "app-storage:/";

    ApplicationFolders(std::filesystem::path application, std::filesystem::path storage);

    // "app" beside the executable.
    static std::filesystem::path defaultApplication();
    // $XDG_DATA_HOME/kestrova, else ~/.local/share/kestrova.
    static std::filesystem::path defaultStorage();

    static void install(ApplicationFolders folders);
    static const ApplicationFolders& current();

    const std::filesystem::path& application() const { return _application; }
    const std::filesystem::path& storage() const { return _storage; }

    // The file an "app:/" or "app-storage:/" URL names; none for any other URL.
    std::optional<std::filesystem::path> resolve(std::string_view url) const;

    // Creates the storage folder, for its owner only, when it is not there. Its content
    // comes from the asset server's packs.
    void createStorage() const;

private:
    std::filesystem::path _application;
    std::filesystem::path _storage;
};

}  // namespace platform::runtime
