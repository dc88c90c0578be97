#pragma once

#include <string>

namespace game {

// A tutorial target: the id a tutorial step names it by, and whether it is the active
// target of its view.
class ITutorable {
public:
    virtual ~ITutorable() = default;
    virtual std::string tutorTargetId() const = 0;
    virtual bool activeTarget() const = 0;
};

}  // namespace game
