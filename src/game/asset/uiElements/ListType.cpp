/*
 * Builds a new list on the shared juggler without looking at the kind.
 */
#include "game/asset/uiElements/ListType.h"

#include "game/utils/TweenAnimationUtils.h"

namespace game {

std::shared_ptr<platform::controls::List> ListType::getList() const {
    return std::make_shared<platform::controls::List>(TweenAnimationUtils::juggler());
}

}  // namespace game
