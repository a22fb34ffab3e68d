#include "platform/outside/AnalyticsLog.h"

#include "platform/engine/Debug.h"

AnalyticsLog::AnalyticsLog(std::filesystem::path path) : mPath(std::move(path)) {
    mOut.open(mPath, std::ios::app | std::ios::binary);
    if (!mOut) {
        Debug::LogWarning("analytics: cannot open " + mPath.string() + "; reports are dropped");
        mWarned = true;
    }
}

void AnalyticsLog::Append(const nlohmann::ordered_json& line) {
    if (!mOut.is_open()) return;
    mOut.clear();  // a full disk may have cleared up since the last line
    // Texts come from the game; replace broken UTF-8 rather than throw out of the frame loop.
    mOut << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    mOut.flush();
    if (!mOut && !mWarned) {
        Debug::LogWarning("analytics: writing " + mPath.string() + " failed; reports may be lost");
        mWarned = true;
    }
}
