/*
 * Supplies a shadow entry with the picture of its item. On attaching, the mediator hands itself to
 * the view as the picture source; each draw of the view then comes back to getItemView. That
 * searches the stage for the room, and turns either a symbol of the room's shadows pack or the
 * item's own view into a snapshot.
 */
#include "game/view/room/stack/ItemShadowRendererMediator.h"

#include <functional>

#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/room/IPlayRoomItemInfo.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomView.h"
#include "game/view/room/stack/ItemShadowRendererView.h"
#include "game/view/screen/content/SnapshotImage.h"
#include "game/view/utils/ItemImage.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/FilterChain.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Stage.h"

namespace game {

namespace pd = platform::display;

void ItemShadowRendererMediator::viewAttached() {
    if (const auto view = std::dynamic_pointer_cast<ItemShadowRendererView>(rendererView()))
        view->setSource(std::dynamic_pointer_cast<ItemShadowRendererMediator>(shared_from_this()));
}

void ItemShadowRendererMediator::destroy() {
    // The view is held in a local, so that it can still be disposed of after the base class has
    // finished its own destroy.
    const auto view = rendererView();
    BaseItemRendererMediator::destroy();
    if (view) view->dispose();
}

// The room view port of the screen on show.
RoomView* ItemShadowRendererMediator::findRoomView() const {
    pd::Stage* stage = rendererView() ? rendererView()->stage() : nullptr;
    if (!stage) return nullptr;
    // Depth-first search in child order that stops at the first RoomView. The lambda is kept in a
    // std::function because it calls itself for nested containers.
    const std::function<RoomView*(pd::DisplayObjectContainer&)> search =
        [&](pd::DisplayObjectContainer& node) -> RoomView* {
        for (const auto& child : node.children()) {
            if (auto* room = dynamic_cast<RoomView*>(child.get())) return room;
            if (auto* container = child->asContainer())
                if (RoomView* found = search(*container)) return found;
        }
        return nullptr;
    };
    return search(*stage);
}

// Gives null when there is no room on the stage, or when neither the pack nor the item's view
// yields a picture. The caller then keeps what it shows.
std::shared_ptr<pd::Image> ItemShadowRendererMediator::getItemView(const IPlayRoomItemInfo& item) {
    RoomView* room = findRoomView();
    if (!room) return nullptr;
    const auto itemView = std::dynamic_pointer_cast<RoomItemView>(room->getRoomItemClip(item));
    std::shared_ptr<ItemImage> picture;
    if (itemView && itemView->originalClip()) {
        picture = std::make_shared<ItemImage>(itemView->originalClip(), true, true, false);
        picture->setPosition(0, 0);
        picture->setPivotX(0);
        picture->setPivotY(0);
        if (picture->invisible) picture->invisible->setVisible(true);
    }
    // A pack symbol wins over the picture prepared above and gets no filter. Its name joins data
    // name and id: "lamp" and "3" give "lamp_3".
    if (const auto& shadows = room->shadowsZipItem(); shadows && shadows->library()) {
        const auto& library = *shadows->library()->library();
        const std::string symbol = item.dataName() + "_" + item.id();
        const auto names = library.imageSymbolNames();
        // The name is looked up first, so createImage is asked only for symbols that the library
        // lists.
        if (std::find(names.begin(), names.end(), symbol) != names.end()) {
            const auto image = library.createImage(symbol);
            image->setPivotX(0);
            image->setPivotY(0);
            image->setPosition(0, 0);
            const pd::Rect r = image->getBounds(image.get());
            return std::make_shared<SnapshotImage>(image, r.width, r.height);
        }
    }
    if (!picture) return nullptr;
    const pd::Rect r = picture->getBounds(picture.get());
    // An empty picture has nothing to snapshot, so it counts as none.
    if (r.width <= 0 || r.height <= 0) return nullptr;
    auto image = std::make_shared<SnapshotImage>(picture, r.width, r.height);
    image->setSmoothing(true);
    // The colours are flattened before the glow, which therefore outlines the finished silhouette.
    // In the matrix each colour channel depends on alpha alone: a pixel of alpha 1 becomes 0.5 in
    // red, green and blue, whatever its hue.
    image->setFilter(std::make_shared<pd::FilterChain>(std::vector<std::shared_ptr<pd::FragmentFilter>>{
        std::make_shared<pd::ColorMatrixFilter>(SILHOUETTE),
        std::make_shared<pd::GlowFilter>(0x000000, 1.0f, 1.0f)}));
    return image;
}

}  // namespace game
