#pragma once

#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

// The icon of one play mode that a room's new skill level opens: the item "mode_icon" of
// the location level-up window's pack, a clip of its own.
class LocationLevelUpModeView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "mode_icon";

    explicit LocationLevelUpModeView(std::string modeName);

    const std::string& modeName() const { return _modeName; }

private:
    std::string _modeName;
};

}  // namespace game
