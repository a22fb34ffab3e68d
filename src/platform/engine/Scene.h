#pragma once

#include <string>

// Which scene is loaded: its name and its place in the build order ("scenes/build.json"), -1 if absent.
struct Scene {
    std::string name;
    int buildIndex = -1;

    bool IsValid() const { return !name.empty(); }
};
