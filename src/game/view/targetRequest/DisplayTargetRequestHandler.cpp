/*
 * Answers a request by collecting the matching children of its root into a new list; the list's
 * constructor does the searching, and a null root yields an empty list.
 */
#include "game/view/targetRequest/DisplayTargetRequestHandler.h"

#include "game/view/targetRequest/ItemsDisplayTargetList.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

std::shared_ptr<IDisplayTargetsList> DisplayTargetRequestHandler::getDisplayTargetsList(
    const IDisplayTargetRequest::Params& params) const {
    return std::make_shared<ItemsDisplayTargetList>(_root.get(), params);
}

}  // namespace game
