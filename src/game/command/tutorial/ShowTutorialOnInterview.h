#pragma once

#include <memory>

namespace game {

class Interview;

// The end of an interview starts no tutorial in this game: the command leaves at once.
class ShowTutorialOnInterview {
public:
    void execute(const std::shared_ptr<Interview>&) {}
};

}  // namespace game
