#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Wall time of the frames of a run, for the summary's median and 99th percentile, in a fixed amount of
// memory however long the run: the first frames are kept as they are (short runs get exact
// percentiles), every frame also lands in a histogram of logarithmic bins, and once the kept frames
// pass kExactFrames only the histogram answers, within kRelativeError of the exact value.
class FrameStats {
public:
    // About 68 s of frames at 60 per second.
    static constexpr std::size_t kExactFrames = 4096;
    // Bins grow by this factor; a bin's middle is within half a step of any time in it.
    static constexpr double kBinGrowth = 1.004;
    static constexpr double kRelativeError = 0.002;
    // Times below the first bin or above the last count in those bins.
    static constexpr double kSmallestMs = 1e-4;
    static constexpr double kLargestMs = 1e5;
    // The slow-frame limit the windowed summary counts.
    static constexpr double kSlowFrameMs = 33.0;

    FrameStats();

    void Add(double milliseconds);
    [[nodiscard]] double Median() const { return Percentile(0.5); }
    [[nodiscard]] double P99() const { return Percentile(0.99); }
    // Nearest-rank percentile; 0 when no frame ran.
    [[nodiscard]] double Percentile(double fraction) const;
    [[nodiscard]] std::uint64_t Count() const { return mCount; }
    // Frames that took longer than limit milliseconds: exact for kSlowFrameMs and while every frame is
    // kept, else counted from the bins above the limit's.
    [[nodiscard]] std::size_t CountOver(double limit) const;
    // Memory the statistics hold, which stops growing after kExactFrames.
    [[nodiscard]] std::size_t FootprintBytes() const;

private:
    static std::size_t BinOf(double milliseconds);
    static double MiddleOf(std::size_t bin);

    std::vector<double> mExact;
    std::vector<std::uint64_t> mBins;
    std::uint64_t mCount = 0;
    std::uint64_t mSlowFrames = 0;
    double mMin = 0.0;
    double mMax = 0.0;
};
