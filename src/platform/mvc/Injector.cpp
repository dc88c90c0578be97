/*
 * Keeps the table of mappings, keyed by type and name, and adds, resolves and removes them.
 * Replacing a mapping and tearing down both go through unmapKey(), which destroys the provider and
 * then dispatches the removal event. The order number given to each mapping lets teardown() work
 * back from the newest. Managed objects are destroyed after the mappings are gone.
 */
#include "platform/mvc/Injector.h"

#include <algorithm>
#include <exception>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform::mvc {

// A type name Clip with the key name main gives Clip named "main"; without a key name it gives
// Clip.
std::string Injector::describe(const Key& key, const std::string& typeName) const {
    std::string text = typeName;
    if (!key.name.empty()) text += " named \"" + key.name + "\"";
    return text;
}

void Injector::warn(const std::string& message) const {
    if (_strict) throw core::Error(message);
    core::Log::warning(message);
}

void Injector::throwCircular(const std::string& typeName) {
    throw core::Error("Injector found a circular dependency: " + typeName +
                      " was requested while its singleton was being created");
}

void Injector::addMapping(Key key, std::shared_ptr<ProviderBase> provider, const std::string& typeName) {
    if (_mappings.count(key)) {
        // In strict mode this throws and the old mapping stays; otherwise the new one replaces it.
        warn("Injector already has a mapping for " + describe(key, typeName) +
             "; remove it with unmap() before mapping it again");
        unmapKey(key, typeName);
    }
    _mappings.emplace(std::move(key), Mapping{std::move(provider), typeName, _nextOrder++});
}

void Injector::unmapKey(const Key& key, const std::string& typeName) {
    const auto it = _mappings.find(key);
    if (it == _mappings.end())
        throw core::Error("Injector has no mapping to remove for " + describe(key, typeName));
    // The provider may run code (an instance's preDestroy); keep it alive past the erase.
    const std::shared_ptr<ProviderBase> provider = it->second.provider;
    // Erased before destroy(), so code run by the provider no longer finds this key, and
    // teardown() makes progress even when destroy() throws.
    _mappings.erase(it);
    provider->destroy(*this);
    _mappingRemoved.dispatch(MappingEvent{key.type, key.name});
}

std::shared_ptr<void> Injector::resolve(const Key& key, const std::string& typeName) {
    const auto it = _mappings.find(key);
    if (it == _mappings.end()) {
        std::string message = "Injector is missing a mapping for " + describe(key, typeName);
        if (!_targets.empty()) message += " (while injecting into " + *_targets.back() + ")";
        throw core::Error(message);
    }
    // This copy keeps the provider alive during get(), even if the mapping is removed meanwhile.
    const std::shared_ptr<ProviderBase> provider = it->second.provider;
    return provider->get(*this, typeName);
}

void Injector::pruneManaged() {
    // Objects whose owners have dropped them need no destroying any more.
    std::erase_if(_managed, [](const auto& entry) { return entry.second.object.expired(); });
    // Twice the number of survivors, but at least 64: 20 left give 64, 100 left give 200.
    _managedPruneAt = std::max<size_t>(64, _managed.size() * 2);
}

void Injector::teardown() {
    std::exception_ptr firstFailure;
    // Runs again while mappings remain, since code run by a removal may add new ones.
    while (!_mappings.empty()) {
        std::vector<std::pair<uint64_t, Key>> order;
        order.reserve(_mappings.size());
        for (const auto& [key, mapping] : _mappings) order.emplace_back(mapping.order, key);
        // Newest first: orders 0, 1, 2 are removed as 2, 1, 0.
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& entry : order) {
            const auto it = _mappings.find(entry.second);
            if (it == _mappings.end()) continue;  // removed meanwhile by a removal listener
            // A copy, because unmapKey() erases the entry that owns the string and the catch block
            // still needs it.
            const std::string typeName = it->second.typeName;
            try {
                unmapKey(entry.second, typeName);
            } catch (const std::exception& e) {
                // One failing removal must not keep the others mapped.
                core::Log::error("Injector teardown: removing " + describe(entry.second, typeName) +
                                 " failed: " + e.what());
                if (!firstFailure) firstFailure = std::current_exception();
            }
        }
    }
    // Moved to a local, so that entry.destroy() can't disturb the loop by changing _managed.
    auto managed = std::move(_managed);
    _managed.clear();
    for (auto& [address, entry] : managed) entry.destroy();
    if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace platform::mvc
