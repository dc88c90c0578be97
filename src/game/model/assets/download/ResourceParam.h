#pragma once

#include <optional>
#include <string>

#include "game/model/assets/download/ResourceType.h"

namespace game {

// One request of a consumer: an address relative to the data root (or an "app:/"
// address), the kind of resource, and the key under which the consumer gets the item
// (its address when none is given).
class ResourceParam {
public:
    ResourceParam(std::string url, const ResourceType& type, std::optional<std::string> alias = std::nullopt)
        : _url(std::move(url)), _type(&type), _alias(std::move(alias)) {}

    const std::string& url() const { return _url; }
    const ResourceType& type() const { return *_type; }
    const std::optional<std::string>& alias() const { return _alias; }

private:
    std::string _url;
    const ResourceType* _type;
    std::optional<std::string> _alias;
};

}  // namespace game
