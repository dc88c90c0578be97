/*
 * Runs one skin request at a time against the loader: requestSkin registers the control,
 * resourceList names the pack, and resourcesComplete hands its library on and withdraws. The
 * _requested flag makes a repeated request, a repeated release and a late delivery do nothing.
 * injectSkinLoader has to fill _assets before the first request.
 */
#include "game/asset/uiElements/InterfaceElemsRefer.h"

#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "platform/core/Error.h"

namespace game {

using platform::core::Error;

ResourceParam InterfaceElemsRefer::request() {
    return ResourceParam(URL, ResourceType::UI_LIBRARY, std::string(URL));
}

void InterfaceElemsRefer::injectSkinLoader(platform::mvc::Injector& in) {
    in.fill(_assets);
}

void InterfaceElemsRefer::resourceList(std::vector<ResourceParam>& list) {
    list.push_back(request());
}

void InterfaceElemsRefer::requestSkin(const std::shared_ptr<IResourceRefer>& self) {
    if (_requested) return;
    // Held weakly, so the control does not keep itself alive.
    _self = self;
    // Raised before registering, because resourcesComplete ignores a delivery while the flag is
    // down.
    _requested = true;
    _assets->registerRefer(self);
}

void InterfaceElemsRefer::releaseSkinRequest() {
    if (!_requested) return;
    _requested = false;
    // A control that is already gone leaves nothing to remove.
    if (const auto self = _self.lock()) _assets->removeRefer(self);
}

void InterfaceElemsRefer::resourcesComplete(const Items& dictionary) {
    if (!_requested) return;
    try {
        const auto found = dictionary.find(URL);
        const auto item =
            found == dictionary.end() ? nullptr : std::dynamic_pointer_cast<UIResourceItem>(found->second);
        if (!item) throw Error(skinOwner() + ": the skin pack " + URL + " was not delivered");
        if (!item->library() || item->hasError())
            throw Error(skinOwner() + ": the skin pack " + URL + " did not load" +
                        (item->hasError() ? ": " + item->error() : std::string()));
        skinArrived(*item->library());
    } catch (...) {
        // A failed skin must not leave the request standing.
        releaseSkinRequest();
        throw;
    }
    releaseSkinRequest();
}

}  // namespace game
