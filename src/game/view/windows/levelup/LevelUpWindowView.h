#pragma once

#include <cstdint>
#include <memory>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class UIPanel;

// The player's level-up window: the new level, the currency reward of the level just left
// and the refilled energy. It opens only over the city map and a friend's map, loads its
// pack in the foreground, stays hidden until its animation is in and is placed by its
// mediator rather than by the windows list.
class LevelUpWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_level_up.zip";

    LevelUpWindowView();

    // No automatic placement: the mediator places the window once its animation is in.
    const DisplayObjectAlign& displayAlign() const override;
    // Gives the text shadow to "new_lvl_text", makes "share_text" untouchable and keeps the
    // window hidden.
    void setControlClip(std::shared_ptr<UIClip> clip) override;

    // Writes the level into "level_number", with a text shadow.
    void setLvL(int32_t level);
    // The "texts" panel; none before the pack.
    UIPanel* textPanel() const;
    const std::string& source() const { return _source; }

private:
    std::string _source = SOURCE;
};

}  // namespace game
