#pragma once

#include "game/view/screen/BaseScreen.h"

namespace game {

// What the location "interview" shows while this build has no interview screen: nothing.
// Its mediator passes the interview over and moves on to the location that was asked for.
class InterviewPassOverScreen final : public BaseScreen {
public:
    explicit InterviewPassOverScreen(std::shared_ptr<ScreenQueueItem> item) : BaseScreen(std::move(item)) {
        setName("interview");
    }
};

}  // namespace game
