#pragma once

#include <string>
#include <vector>

namespace game {

// A quest or a task seen as a section of its case.
class ICaseSection {
public:
    virtual ~ICaseSection() = default;
    // Its path: the case, the quest and, for a task, the task.
    virtual std::vector<std::string> location() const = 0;
};

}  // namespace game
