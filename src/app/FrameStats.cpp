/*
 * Collects frame times and answers percentiles and counts over a limit. Add feeds both the exact
 * list and the histogram from the first frame on, so dropping the list later loses nothing the
 * bins need. A non-empty mExact is what tells the queries to answer exactly; otherwise they walk
 * the bins.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace {

const double kLogGrowth = std::log(FrameStats::kBinGrowth);
// ln(1e9) / ln(1.004) is about 5191.2, rounded up to 5192, plus one: 5193 bins.
const std::size_t kBinCount =
    static_cast<std::size_t>(std::ceil(std::log(FrameStats::kLargestMs / FrameStats::kSmallestMs) / kLogGrowth)) + 1;

}  // namespace

FrameStats::FrameStats() : mBins(kBinCount, 0) {
    mExact.reserve(kExactFrames);
}

std::size_t FrameStats::BinOf(double milliseconds) {
    // Negated so that zero, negative and NaN inputs land in bin 0 before the logarithm.
    if (!(milliseconds > kSmallestMs)) return 0;
    const double bin = std::floor(std::log(milliseconds / kSmallestMs) / kLogGrowth);
    return std::min(static_cast<std::size_t>(bin), kBinCount - 1);
}

// The geometric middle of a bin: no time in it is more than half a growth step away.
double FrameStats::MiddleOf(std::size_t bin) {
    return kSmallestMs * std::exp((static_cast<double>(bin) + 0.5) * kLogGrowth);
}

void FrameStats::Add(double milliseconds) {
    if (std::isnan(milliseconds)) return;
    // The first frame sets both extremes; otherwise the initial 0 would stay the minimum.
    mMin = mCount == 0 ? milliseconds : std::min(mMin, milliseconds);
    mMax = mCount == 0 ? milliseconds : std::max(mMax, milliseconds);
    ++mCount;
    if (milliseconds > kSlowFrameMs) ++mSlowFrames;
    ++mBins[BinOf(milliseconds)];
    if (mCount <= kExactFrames) {
        mExact.push_back(milliseconds);
    } else if (!mExact.empty()) {
        mExact.clear();
        mExact.shrink_to_fit();
    }
}

double FrameStats::Percentile(double fraction) const {
    if (mCount == 0) return 0.0;
    std::uint64_t rank = static_cast<std::uint64_t>(std::ceil(fraction * static_cast<double>(mCount)));
    // Ranks count from 1: the median of 5 frames is ceil(2.5) = 3, and a fraction of 0 becomes
    // rank 1.
    rank = std::clamp<std::uint64_t>(rank, 1, mCount);
    if (!mExact.empty()) {
        std::vector<double> sorted = mExact;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(rank - 1), sorted.end());
        return sorted[rank - 1];
    }
    if (rank == 1) return mMin;
    if (rank == mCount) return mMax;
    std::uint64_t seen = 0;
    for (std::size_t bin = 0; bin < mBins.size(); ++bin) {
        seen += mBins[bin];
        // The clamp keeps a bin's middle within the times seen, so a run of equal frames reports
        // exactly that time.
        if (seen >= rank) return std::clamp(MiddleOf(bin), mMin, mMax);
    }
    return mMax;
}

std::size_t FrameStats::FootprintBytes() const {
    return sizeof(*this) + mExact.capacity() * sizeof(double) + mBins.capacity() * sizeof(std::uint64_t);
}

std::size_t FrameStats::CountOver(double limit) const {
    if (!mExact.empty() || mCount == 0) {
        return static_cast<std::size_t>(
            std::count_if(mExact.begin(), mExact.end(), [limit](double ms) { return ms > limit; }));
    }
    if (limit == kSlowFrameMs) return static_cast<std::size_t>(mSlowFrames);
    std::uint64_t over = 0;
    // Frames sharing the limit's bin are left out: with a limit of 33.01, one of 33.05 is not
    // counted.
    for (std::size_t bin = BinOf(limit) + 1; bin < mBins.size(); ++bin)
        over += mBins[bin];
    return static_cast<std::size_t>(over);
}
