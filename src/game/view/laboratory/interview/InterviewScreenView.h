#pragma once

#include <memory>

#include "game/view/screen/BaseScreen.h"

namespace game {

class Interview;

// The screen of the location "interview", made for one screen queue item whose data is
// the interview to show.
class InterviewScreenView final : public BaseScreen {
public:
    explicit InterviewScreenView(std::shared_ptr<ScreenQueueItem> item);

    // None when the item carries no interview.
    std::shared_ptr<Interview> interview() const;
};

}  // namespace game
