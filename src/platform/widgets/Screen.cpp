#include "platform/widgets/Screen.h"

#include <algorithm>

namespace {

// The platform's one screen, as the window reports it.
int sWidth = Screen::kDefaultWidth;
int sHeight = Screen::kDefaultHeight;

}  // namespace

int Screen::width() {
    return sWidth;
}

int Screen::height() {
    return sHeight;
}

void Screen::SetSize(int width, int height) {
    sWidth = std::max(1, width);
    sHeight = std::max(1, height);
}
