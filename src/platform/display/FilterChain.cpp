/*
 * Runs several filters as one, handing the image that each returns to the next in list order.
 */
#include "platform/display/FilterChain.h"

#include <stdexcept>

namespace platform::display {

FilterChain::FilterChain(std::vector<std::shared_ptr<FragmentFilter>> filters)
    : _filters(std::move(filters)) {
    for (const auto& filter : _filters)
        if (!filter) throw std::invalid_argument("FilterChain: a filter of the chain is null");
}

// A sum, because each filter may spread what the one before it spread already: 4 and 6 need 10.
float FilterChain::padding() const {
    float total = 0;
    for (const auto& filter : _filters) total += filter->padding();
    return total;
}

// With no filters the input image itself comes back.
FilterImage FilterChain::process(render::Painter& painter, const FilterImage& input) {
    FilterImage image = input;
    for (const auto& filter : _filters) image = filter->process(painter, image);
    return image;
}

}  // namespace platform::display
