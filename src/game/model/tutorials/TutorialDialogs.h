#pragma once

#include <vector>

#include "game/model/interviews/DialogLine.h"

namespace game {

class TutorialStepAsset;

// The character dialog of a tutorial step: a step opens with one when it has a line with
// id "1"; its lines are all the step's lines, in order.
class TutorialDialogs {
public:
    static constexpr const char* OPENING_LINE = "1";

    static bool opensWithDialog(const TutorialStepAsset& step);
    static std::vector<DialogLine> lines(const TutorialStepAsset& step);
};

}  // namespace game
