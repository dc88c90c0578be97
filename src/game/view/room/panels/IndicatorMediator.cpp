/*
 * Asks the asset loader for the control pack, then creates the lamp's clip from it and adds it to
 * the view. Registration and the clip are both undone in `destroy`, which can be called again
 * without effect on either.
 */
#include "game/view/room/panels/IndicatorMediator.h"

#include <string>
#include <utility>

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/view/room/panels/IndicatorView.h"
#include "platform/core/Error.h"

namespace game {

void IndicatorMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _assets);
}

void IndicatorMediator::initialize() {
    // Set before registering, because `resourcesComplete` ignores its call while the flag is
    // false, even one made during registration.
    _registered = true;
    _assets->registerRefer(shared_from_this());
}

void IndicatorMediator::resourceList(std::vector<ResourceParam>& list) {
    list.emplace_back(PACK, ResourceType::UI_LIBRARY, ALIAS);
}

void IndicatorMediator::resourcesComplete(const Items& dictionary) {
    // A call after `destroy` or a repeated one is ignored, so the lamp never gets a second clip.
    if (!_registered || _clip) return;
    // The key is the alias given in `resourceList`; the two must stay the same.
    const auto found = dictionary.find(ALIAS);
    const auto item =
        found == dictionary.end() ? nullptr : std::dynamic_pointer_cast<UIResourceItem>(found->second);
    // An absent entry, an item of another type, an empty library and a load error all end in this
    // one exception.
    if (!item || !item->library() || item->hasError())
        throw platform::core::Error(std::string("IndicatorMediator: the pack ") + PACK + " did not load");
    _clip = item->library()->createClip(CLIP);
    if (!_clip)
        throw platform::core::Error(std::string("IndicatorMediator: ") + PACK + " has no clip " + CLIP);
    _view->addChild(_clip);
}

void IndicatorMediator::destroy() {
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
    if (_clip) {
        _clip->removeFromParent();
        // The member is emptied before the clip is disposed, so it never points to a disposed
        // clip.
        std::exchange(_clip, nullptr)->dispose();
    }
}

}  // namespace game
