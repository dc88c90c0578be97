#pragma once

#include <algorithm>
#include <vector>

// The median of timed runs (the runs are reordered). The benchmarks that set their work
// against a reference timed beside it compare the medians of the two.
inline double median(std::vector<double>& runs) {
    std::nth_element(runs.begin(), runs.begin() + static_cast<long>(runs.size() / 2), runs.end());
    return runs[runs.size() / 2];
}
