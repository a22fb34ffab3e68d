#pragma once

#include <string>
#include <vector>

// Opens screens by name for a person who wants to look at them (`--show`): a scene name loads that
// scene, any other name shows the first object of that name (hidden ones too, with the hidden objects
// above it) and asks its components to refresh ("UpdateUI"). One name is handled per call, in order,
// so a panel named after a scene is looked for in that scene.
class ScreenOpener {
public:
    explicit ScreenOpener(std::vector<std::string> names) : mNames(std::move(names)) {}

    // Call between frames; handles the next name once the frame count reaches its turn.
    void AfterFrame(long long frame);
    bool done() const { return mNext >= mNames.size(); }

    // How many frames apart names are handled (a scene load and a panel's opening settle meanwhile).
    static constexpr long long kFramesApart = 45;

private:
    void Open(const std::string& name);

    std::vector<std::string> mNames;
    std::size_t mNext = 0;
};
