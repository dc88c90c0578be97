#pragma once

#include <memory>
#include <string>

#include "game/model/assets/download/ResourceParam.h"
#include "platform/mvc/Injector.h"

namespace game {

class UIClip;

// A view that shows one clip of a UI pack: which pack to load (its path, kind
// UI_LIBRARY, alias, background flag, shared-clip flag), which library item of it to
// show, the name its tutorial targets are prefixed with, and where the built clip goes.
// Its mediator (a UIControlMediator) loads the pack and hands it the clip.
class IUIControlView {
public:
    virtual ~IUIControlView() = default;

    virtual const ResourceParam& resourceParam() const = 0;
    virtual std::string libraryItemName() const = 0;
    virtual std::string windowName() const = 0;
    virtual void setControlClip(std::shared_ptr<UIClip> clip) = 0;

    // What the view takes from the context, given by its mediator before the clip comes;
    // nothing by default.
    virtual void inject(platform::mvc::Injector&) {}
};

}  // namespace game
