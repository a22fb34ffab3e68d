#pragma once

#include <vector>

// Wall time of each frame of a run, for the summary's median and 99th percentile.
class FrameStats {
public:
    void Add(double milliseconds) { mSamples.push_back(milliseconds); }
    [[nodiscard]] double Median() const { return Percentile(0.5); }
    [[nodiscard]] double P99() const { return Percentile(0.99); }
    // Nearest-rank percentile; 0 when no frame ran.
    [[nodiscard]] double Percentile(double fraction) const;
    [[nodiscard]] std::size_t Count() const { return mSamples.size(); }
    // Frames that took longer than limit milliseconds.
    [[nodiscard]] std::size_t CountOver(double limit) const;

private:
    std::vector<double> mSamples;
};
