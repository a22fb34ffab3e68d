#pragma once

#include <string>

// One theme: a row of "DazoZeva_Theme". ID picks the theme's pictures, nameID is the text key of its
// name, needAmount the points that unlock it and sceneName the board scene it plays in.
struct CTheme {
    int ID = 0;
    int needAmount = 0;
    int nameID = 0;
    std::string sceneName;
};
