/*
 * Answers each request with a new list built at once from the held clip, so nothing is cached.
 */
#include "game/view/targetRequest/UITargetRequesthandler.h"

#include "game/view/targetRequest/UIDisplayTargetsList.h"

namespace game {

std::shared_ptr<IDisplayTargetsList> UITargetRequesthandler::getDisplayTargetsList(
    const IDisplayTargetRequest::Params& params) const {
    return std::make_shared<UIDisplayTargetsList>(_clip, params);
}

}  // namespace game
