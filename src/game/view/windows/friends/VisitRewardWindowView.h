#pragma once

#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The reward of a first visit to a friend's map: the experience "expTxt" and the soft money
// "softTxt" paid as the window shows, and two buttons, "btn_close" and "btn_find", that
// both close it.
class VisitRewardWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_visit_reward.zip";

    explicit VisitRewardWindowView(std::string friendId);

    const std::string& friendId() const { return _friendId; }

private:
    std::string _friendId;
};

}  // namespace game
