/*
 * Stands in for the cross-promotion dialog by turning every call into one line of text in a
 * shared, bounded history. Record is the one place that writes it, so the text of a line is the
 * whole trace of a call.
 */
#include "platform/outside/CrossPromotionSimulator.h"

namespace {
// Heart beats come every few seconds for the whole run; keep only the recent calls.
constexpr size_t kMaxCalls = 512;
}  // namespace

void CrossPromotionSimulator::EnableLog(bool enable) {
    Record(enable ? "EnableLog true" : "EnableLog false");
}

void CrossPromotionSimulator::Set103ProtocolFunID(const std::string& funId) {
    Record("Set103ProtocolFunID " + funId);
}

void CrossPromotionSimulator::SetRecommenDialogShowIntervalTime1(int minutes) {
    Record("SetRecommenDialogShowIntervalTime1 " + std::to_string(minutes));
}

void CrossPromotionSimulator::SetRecommenDialogShowIntervalTime2(int minutes) {
    Record("SetRecommenDialogShowIntervalTime2 " + std::to_string(minutes));
}

void CrossPromotionSimulator::OnGameResume() {
    Record("OnGameResume");
}

void CrossPromotionSimulator::HeartBeat() {
    ++mHeartBeats;
    Record("HeartBeat");
}

// The flag is copied before it is cleared, so one SetEnteredByDialog gives true once and false on
// later reads.
bool CrossPromotionSimulator::GetEnterGameByRecommenDialogFlagAndConsumeIt() {
    const bool entered = mEnteredByDialog;
    mEnteredByDialog = false;
    Record(entered ? "GetEnterGameByRecommenDialogFlagAndConsumeIt true"
                   : "GetEnterGameByRecommenDialogFlagAndConsumeIt false");
    return entered;
}

void CrossPromotionSimulator::Record(std::string call) {
    // Dropping the oldest first keeps the history at 512 entries or fewer; mHeartBeats still
    // counts the beats that have fallen out.
    if (mCalls.size() == kMaxCalls) mCalls.pop_front();
    mCalls.push_back(std::move(call));
}
