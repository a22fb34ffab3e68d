#pragma once

#include <string_view>
#include <vector>

#include "platform/store/PrefsValue.h"

// The changes of one frame, which a backend applies all together or not at all. It points into the
// store's memory and is valid only during the Apply call it is given to.
struct PrefsBatch {
    struct Change {
        std::string_view key;
        const PrefsValue* value;  // null deletes the key
    };

    bool deleteAllFirst = false;  // DeleteAll happened this frame: clear before applying the changes
    std::vector<Change> changes;
};
