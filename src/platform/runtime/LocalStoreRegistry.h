#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Clock.h"

namespace platform::runtime {

class LocalStore;

// The local stores of the process, by name, over one storage folder. Every `open` of a
// name gives the same live store. The registry keeps each store it opened until it is
// destroyed, and flushes them all then: a clean exit loses nothing.
//
// One registry is installed for the process (main does it, tests install their own), so
// that a store can be opened by name from anywhere: `LocalStoreRegistry::current()`.
class LocalStoreRegistry {
public:
    LocalStoreRegistry(std::filesystem::path storageFolder, const core::Clock& clock);
    ~LocalStoreRegistry();
    LocalStoreRegistry(const LocalStoreRegistry&) = delete;
    LocalStoreRegistry& operator=(const LocalStoreRegistry&) = delete;

    const std::filesystem::path& storageFolder() const { return _folder; }
    // A name is one word of letters, digits, '_', '-' and '.', not starting with '.';
    // another fails with core::MessageError.
    std::shared_ptr<LocalStore> open(const std::string& name);
    void flushAll();

    // The installed registry; fails with core::MessageError when there is none.
    static LocalStoreRegistry& current();
    static bool hasCurrent();
    // Installs a registry (or none). The registry uninstalls itself when destroyed.
    static void install(LocalStoreRegistry* registry);

    // The file that holds the store of a name.
    std::filesystem::path fileOf(const std::string& name) const;

private:
    std::filesystem::path _folder;
    const core::Clock& _clock;
    std::map<std::string, std::shared_ptr<LocalStore>> _stores;
};

}  // namespace platform::runtime
