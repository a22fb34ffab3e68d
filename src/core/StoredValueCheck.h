#pragma once

// Looks over every stored value once at start-up, before any controller reads its own: a value of the
// wrong kind, a count below what the game ever writes or outside its few allowed values, a time stamp or
// an amount text that does not read, or a list with pieces that are not numbers, is named in a warning
// and replaced by a sound value (the nearest allowed value, or the key removed so its reader's default
// applies). Screens opened later never meet it, and nothing but the damaged key changes. Keys it does
// not know are left to their readers (the board save checks its own).
class StoredValueCheck {
public:
    // Returns how many keys were mended.
    static int Run();
};
