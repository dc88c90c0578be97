#pragma once

#include <memory>
#include <vector>

#include "platform/display/FragmentFilter.h"

namespace platform::display {

// Several filters in the one slot of an object: each works on the output of the one
// before it. A change of a member's parameters is not seen by the chain's cache: call
// clearCache() on the chain.
class FilterChain : public FragmentFilter {
public:
    explicit FilterChain(std::vector<std::shared_ptr<FragmentFilter>> filters);

    const std::vector<std::shared_ptr<FragmentFilter>>& filters() const { return _filters; }

    float padding() const override;
    FilterImage process(render::Painter& painter, const FilterImage& input) override;

private:
    std::vector<std::shared_ptr<FragmentFilter>> _filters;
};

}  // namespace platform::display
