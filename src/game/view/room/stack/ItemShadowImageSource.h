#pragma once

#include <memory>

namespace platform::display {
class Image;
}

namespace game {

class IPlayRoomItemInfo;

// Where a shadow entry gets the picture of its item: a new image on every call, or none.
class ItemShadowImageSource {
public:
    virtual ~ItemShadowImageSource() = default;
    virtual std::shared_ptr<platform::display::Image> getItemView(const IPlayRoomItemInfo& item) = 0;
};

}  // namespace game
