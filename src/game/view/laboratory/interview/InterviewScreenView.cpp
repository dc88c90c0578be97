/*
 * Names the screen and reads its interview from the queue item's data on each call, keeping no
 * copy here.
 */
#include "game/view/laboratory/interview/InterviewScreenView.h"

#include "game/model/interviews/Interview.h"

namespace game {

InterviewScreenView::InterviewScreenView(std::shared_ptr<ScreenQueueItem> item)
    : BaseScreen(std::move(item)) {
    setName("interview");
}

std::shared_ptr<Interview> InterviewScreenView::interview() const {
    return item()->data().object<Interview>();
}

}  // namespace game
