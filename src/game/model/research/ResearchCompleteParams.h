#pragma once

#include <string>
#include <utility>

namespace game {

// What NtfResearchCompleted carries: the blueprint id of the research whose time ran out.
class ResearchCompleteParams {
public:
    explicit ResearchCompleteParams(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

private:
    std::string _name;
};

}  // namespace game
