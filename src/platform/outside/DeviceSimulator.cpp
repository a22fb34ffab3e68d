/*
 * Counts vibrations and filters links before recording them, handing them to SDL only when
 * mOpenForReal is set. OpenURL relies on IsAllowedUrl as its gate.
 */
#include "platform/outside/DeviceSimulator.h"

#include <SDL.h>

#include "platform/engine/Debug.h"

void DeviceSimulator::Vibrate(int milliseconds) {
    (void)milliseconds;
    ++mVibrations;
}

bool DeviceSimulator::IsAllowedUrl(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        if (url.rfind(scheme, 0) == 0) {
            // Control characters have no business in a link; a desktop handler might split on them.
            for (char c : url)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
            return true;
        }
    }
    return false;
}

bool DeviceSimulator::OpenURL(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        Debug::LogWarning("device: refused to open a link that is not http, https or mailto");
        return false;
    }
    // Recorded before the handover, so a link SDL fails to open is still listed.
    mOpenedUrls.push_back(url);
    Debug::Log("device: open " + url);
    if (!mOpenForReal) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Debug::LogWarning(std::string("device: could not open the link: ") + SDL_GetError());
        return false;
    }
    return true;
}
