/*
 * Returns the version text that the build supplies as a macro.
 */
#include "app/Version.h"

const char* GameVersionText() {
    return COINPUSHER_VERSION;
}
