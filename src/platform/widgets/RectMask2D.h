#pragma once

#include "platform/engine/Behaviour.h"

// Clips the widgets below it to its rectangle without drawing anything itself: the usual viewport of a
// scroll area. Widgets outside the rectangle neither draw nor catch the pointer.
class RectMask2D final : public Behaviour {};
