#pragma once

#include "game/model/assets/download/ResourceItem.h"

namespace game {

// A JSON resource. Its parsed object is the file's content; a file that is missing or
// not JSON gives the envelope {"data": {}} and keeps the reason as its error.
class RequestJsonResourceItem : public ResourceItem {
public:
    using ResourceItem::ResourceItem;

    const platform::core::Value& responce() const { return _responce; }

    void complete(platform::core::Value data, std::string error) override;

private:
    platform::core::Value _responce;
};

}  // namespace game
