#pragma once

#include <string>

namespace game {

// The kinds of resource the loader hands out; compared by identity.
class ResourceType {
public:
    // The file's raw bytes.
    static const ResourceType BYTES;
    // The file parsed as JSON.
    static const ResourceType REQUEST_JSON;

    const std::string& name() const { return _name; }

    ResourceType(const ResourceType&) = delete;
    ResourceType& operator=(const ResourceType&) = delete;

private:
    explicit ResourceType(std::string name) : _name(std::move(name)) {}
    std::string _name;
};

}  // namespace game
