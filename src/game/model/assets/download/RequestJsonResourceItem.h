#pragma once

#include "game/model/assets/download/ResourceItem.h"

namespace game {

// A JSON resource. Its parsed object is the file's content; a file that cannot be had
// gives the envelope {"data": {}}; one that is not JSON gives the same envelope, keeps
// its bytes and completes with the reason as its error.
class RequestJsonResourceItem : public ResourceItem {
public:
    using ResourceItem::ResourceItem;

    const platform::core::Value& responce() const { return _responce; }

protected:
    void taskCompleted(const AssetData& data) override;

private:
    platform::core::Value _responce;
};

}  // namespace game
