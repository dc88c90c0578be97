#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace game {

class AssetTask;
class AssetUrl;
class ResourceItem;

// The kinds of resource the loader hands out; each kind has its item class, which the
// loader builds for a request of that kind and which a cached item must be an instance
// of to be reused. Two kinds share the name "zip": kinds are told apart by the value
// itself, never by name, so unlike the string enumerations they are not looked up by
// name. A kind whose item class is not part of the game yet cannot be requested.
class ResourceType final {
public:
    static const ResourceType VECTOR_ANIM_ZIP;
    static const ResourceType KEYFRAME_ZIP;
    static const ResourceType KEYFRAME_LIBRARY;
    static const ResourceType UI_LIBRARY;
    static const ResourceType IMAGE;
    static const ResourceType PUZZLE;
    static const ResourceType ASSETS_ZIP;
    static const ResourceType REQUEST;
    static const ResourceType REQUEST_JSON;
    // The file's bytes; its item class is the item base, so it reuses an item of any kind.
    static const ResourceType BYTES;

    // Every kind, in declaration order.
    static const std::vector<const ResourceType*>& values();

    ResourceType(const ResourceType&) = delete;
    ResourceType& operator=(const ResourceType&) = delete;

    const std::string& name() const { return _name; }
    int order() const { return 0; }
    const std::string& toString() const { return _name; }
    const std::string& itemClassName() const { return _itemClassName; }
    bool operator==(const ResourceType& other) const { return this == &other; }

    bool hasItemClass() const { return _create != nullptr; }
    // A new item of the kind's class; fails naming the kind when its class is not built.
    std::shared_ptr<ResourceItem> createItem(const AssetUrl& url, std::shared_ptr<AssetTask> task) const;
    bool isInstance(const ResourceItem& item) const { return _isInstance && _isInstance(item); }
    // Fails with an Error naming the kind when it cannot be requested.
    void checkRequestable() const;

private:
    using Create = std::shared_ptr<ResourceItem> (*)(const AssetUrl&, std::shared_ptr<AssetTask>);
    using IsInstance = bool (*)(const ResourceItem&);

    ResourceType(std::string name, std::string itemClassName, Create create = nullptr,
                 IsInstance instanceCheck = nullptr)
        : _name(std::move(name)),
          _itemClassName(std::move(itemClassName)),
          _create(create),
          _isInstance(instanceCheck) {}

    std::string _name;
    std::string _itemClassName;
    Create _create;
    IsInstance _isInstance;
};

inline std::ostream& operator<<(std::ostream& out, const ResourceType& type) {
    return out << type.name();
}

}  // namespace game
