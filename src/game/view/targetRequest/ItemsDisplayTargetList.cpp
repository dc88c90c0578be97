/*
 * Collects the room item views directly under a root whose item info satisfies the request's
 * parameters. The whole search runs in the constructor.
 */
#include "game/view/targetRequest/ItemsDisplayTargetList.h"

#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/targetRequest/IDisplayTargetConditionParams.h"
#include "game/view/room/RoomItemView.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

ItemsDisplayTargetList::ItemsDisplayTargetList(const platform::display::DisplayObjectContainer* root,
                                               const IDisplayTargetRequest::Params& params) {
    if (!root) return;
    for (int i = 0; i < root->numChildren(); ++i) {
        const auto& child = root->getChildAt(i);
        auto* view = dynamic_cast<RoomItemView*>(child.get());
        // Children of other kinds, and item views without info, are passed over.
        if (!view || !view->itemInfo()) continue;
        const IPlayRoomItemInfo* info = view->itemInfo().get();
        for (const auto& param : params) {
            // There is no break after a match: a view accepted by two of three parameters is
            // listed twice, in a row. Null parameters match nothing.
            if (param && param->isTrue(DisplayTargetCandidate(info))) _list.push_back(child);
        }
    }
}

}  // namespace game
