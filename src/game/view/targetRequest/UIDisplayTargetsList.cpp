/*
 * Builds its whole result in the constructor, so the list keeps the objects found at that moment
 * even if the clip changes later; a null clip gives an empty list.
 */
#include "game/view/targetRequest/UIDisplayTargetsList.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/UIItem.h"
#include "game/model/targetRequest/IDisplayTargetConditionParams.h"
#include "platform/display/DisplayObject.h"

namespace game {

UIDisplayTargetsList::UIDisplayTargetsList(const std::shared_ptr<UIClip>& clip,
                                           const IDisplayTargetRequest::Params& params) {
    if (!clip) return;
    for (const auto& param : params) {
        if (!param || !param->isTrue(DisplayTargetCandidate(static_cast<const UIClip*>(clip.get()))))
            continue;
        // A target that isn't text is skipped, and two accepted parameters naming one item list it
        // twice.
        const auto* name = std::get_if<std::string>(&param->target());
        if (!name) continue;
        auto item = clip->getUIItem(*name);
        if (!item || !item->displayObject()) continue;
        _list.push_back(item->displayObject()->shared_from_this());
    }
}

}  // namespace game
