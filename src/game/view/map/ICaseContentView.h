#pragma once

#include <functional>

#include "game/view/map/IContentView.h"

namespace game {

// The city map's content: the callback its opening zoom calls when it settles (the
// current screen's readiness, once the map is built).
class ICaseContentView : public IContentView {
public:
    virtual const std::function<void()>& callBack() const = 0;
};

}  // namespace game
