/*
 * Gives out one live LocalStore per name: open checks the name, looks it up in the map and builds
 * a store only on the first request, over the path that fileOf derives. A process-wide pointer,
 * which does not own the registry, lets other code reach it through current.
 */
#include "platform/runtime/LocalStoreRegistry.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/runtime/LocalStore.h"

namespace platform::runtime {

namespace {

LocalStoreRegistry* g_current = nullptr;

// The name becomes a file name, so '/' is not allowed: "save-1" passes, while "a/b", ".." and a
// name of 65 characters are refused.
bool isStoreName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

}  // namespace

LocalStoreRegistry::LocalStoreRegistry(std::filesystem::path storageFolder, const core::Clock& clock)
    : _folder(std::move(storageFolder)), _clock(clock) {}

LocalStoreRegistry::~LocalStoreRegistry() {
    flushAll();
    // Withdraws the pointer only if it is this registry's, so another one installed meanwhile
    // stays current.
    if (g_current == this) g_current = nullptr;
}

std::shared_ptr<LocalStore> LocalStoreRegistry::open(const std::string& name) {
    if (!isStoreName(name)) throw core::MessageError("Bad local store name \"" + name + "\"");
    auto it = _stores.find(name);
    if (it != _stores.end()) return it->second;
    auto store = std::make_shared<LocalStore>(name, fileOf(name), _clock);
    _stores.emplace(name, store);
    return store;
}

void LocalStoreRegistry::flushAll() {
    for (auto& [name, store] : _stores) store->flush();
}

std::filesystem::path LocalStoreRegistry::fileOf(const std::string& name) const {
    return _folder / (name + ".db");
}

LocalStoreRegistry& LocalStoreRegistry::current() {
    if (!g_current) throw core::MessageError("No local store registry is installed");
    return *g_current;
}

bool LocalStoreRegistry::hasCurrent() {
    return g_current != nullptr;
}

void LocalStoreRegistry::install(LocalStoreRegistry* registry) {
    g_current = registry;
}

}  // namespace platform::runtime
