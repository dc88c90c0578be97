#pragma once

#include <array>
#include <memory>

#include "game/view/room/stack/BaseItemRendererMediator.h"
#include "game/view/room/stack/ItemShadowImageSource.h"

namespace game {

class RoomView;

// The shadow entry's mediator, and its picture source: the item's own pictures copied
// from its view in the room on the stage, outlined in black with their colours dropped;
// or, once the room holds a shadows pack with a symbol for the item, that symbol as it is.
class ItemShadowRendererMediator : public BaseItemRendererMediator, public ItemShadowImageSource {
public:
    // Colours become half the opacity; opacity gains a tenth of the colours.
    static constexpr std::array<float, 20> SILHOUETTE{0, 0, 0, 0.5f, 0, 0,    0,    0,    0.5f, 0,
                                                      0, 0, 0, 0.5f, 0, 0.1f, 0.1f, 0.1f, 1,    0};

    void destroy() override;
    std::shared_ptr<platform::display::Image> getItemView(const IPlayRoomItemInfo& item) override;

protected:
    void viewAttached() override;

private:
    RoomView* findRoomView() const;
};

}  // namespace game
