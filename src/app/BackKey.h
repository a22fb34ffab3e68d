#pragma once

// What the back key does (Escape on a keyboard, the back key of a phone): the panel on top, the shown
// layer that covers the whole screen and catches the pointer, is closed by pressing its close button
// (so it closes with its sound and bookkeeping, as a tap would); with no panel open, a screen that has a
// way home (a shown "HomeBtn") presses it; on the bare board nothing happens. A covering layer without
// a close button (an advert playing) is left alone.
namespace BackKey {

// Handles one press between frames; true when it pressed something.
bool Press();

}  // namespace BackKey
