#pragma once

#include <memory>
#include <string>

namespace platform::runtime {
class LocalStore;
}

namespace game {

// The pack check's entries of the local store "rur3", each write flushed at once:
// "loaded", a map from a pack's `src` to whether the pack is stored, plus
// "first_loaded" once a check has fetched its whole queue; "canPlayOffline", whether
// the game may start from the stored packs without a connection; and
// "firstCaseFinished", whether the deferred packs are wanted. A flag is true only when
// it holds the Boolean true.
class PreloaderStore {
public:
    static constexpr const char* LOADED = "loaded";
    static constexpr const char* FIRST_LOADED = "first_loaded";
    // Set for good by the command that asks for the deferred packs.
    static constexpr const char* FIRST_CASE_FINISHED = "firstCaseFinished";

    PreloaderStore();
    explicit PreloaderStore(std::shared_ptr<platform::runtime::LocalStore> store);

    // Stores an empty "loaded" map when there is none (or the entry is not a map).
    void ensureLoadedMap();
    bool isLoaded(const std::string& src) const;
    void setLoaded(const std::string& src, bool loaded);
    void setFirstLoaded();

    bool canPlayOffline() const;
    void setCanPlayOffline(bool value);
    bool firstCaseFinished() const;

private:
    bool isTrue(const std::string& key) const;

    std::shared_ptr<platform::runtime::LocalStore> _store;
};

}  // namespace game
