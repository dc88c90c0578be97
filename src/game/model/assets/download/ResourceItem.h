#pragma once

#include <string>

#include "game/model/assets/download/ResourceType.h"
#include "platform/core/Value.h"

namespace game {

// A loaded resource. For the bytes kind the data is the file's bytes; a load that
// failed completes without data and keeps its error.
class ResourceItem {
public:
    ResourceItem(std::string fullUrl, const ResourceType& type)
        : _fullUrl(std::move(fullUrl)), _type(&type) {}
    virtual ~ResourceItem() = default;

    const std::string& fullUrl() const { return _fullUrl; }
    const ResourceType& type() const { return *_type; }
    const platform::core::Value& dynamicData() const { return _dynamicData; }
    bool completed() const { return _completed; }
    bool hasError() const { return !_error.empty(); }
    const std::string& error() const { return _error; }

    // The loader's report: the bytes read, or the reason there are none.
    virtual void complete(platform::core::Value data, std::string error);

protected:
    platform::core::Value _dynamicData;

private:
    std::string _fullUrl;
    const ResourceType* _type;
    std::string _error;
    bool _completed = false;
};

}  // namespace game
