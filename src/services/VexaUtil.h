#pragma once

#include <string>
#include <vector>

// The game's bridge to the maker's mail helper: a support mail with the player's words on top and the
// game's own information lines below.
class VexaUtil {
public:
    // Opens a mail to address; the body is suggestionText, then infoText and the info lines, each line
    // followed by "\n". Every part is encoded, so none of them can add recipients or headers. False when
    // this device has no mail program to open it.
    static bool SendEmailWithCustomCommonInfo(const std::string& address, const std::string& subject,
                                              const std::vector<std::string>& infoLines,
                                              const std::string& suggestionText, const std::string& infoText);
};
