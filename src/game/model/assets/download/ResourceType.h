#pragma once

#include "game/utils/Enum.h"

namespace game {

// The kinds of resource the loader hands out.
class ResourceType final : public EnumOf<ResourceType> {
public:
    // The file's raw bytes.
    static const ResourceType BYTES;
    // The file parsed as JSON.
    static const ResourceType REQUEST_JSON;

private:
    using EnumOf::EnumOf;
};

inline const ResourceType ResourceType::BYTES{"bytes"};
inline const ResourceType ResourceType::REQUEST_JSON{"request_json"};

}  // namespace game
