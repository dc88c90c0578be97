#pragma once

#include <memory>

namespace game {

class IQuestTask;

// A quest task going into work starts no tutorial in this game: tutorials start by the
// player's quest or level only, so one bound to a task's start never runs. The command
// leaves at once.
class ShowTutorialOnTaskBegun {
public:
    void execute(const std::shared_ptr<IQuestTask>&) {}
};

}  // namespace game
