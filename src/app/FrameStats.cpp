#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>

double FrameStats::Percentile(double fraction) const {
    if (mSamples.empty()) return 0.0;
    std::vector<double> sorted = mSamples;
    std::size_t rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(rank - 1), sorted.end());
    return sorted[rank - 1];
}

std::size_t FrameStats::CountOver(double limit) const {
    return static_cast<std::size_t>(
        std::count_if(mSamples.begin(), mSamples.end(), [limit](double ms) { return ms > limit; }));
}
