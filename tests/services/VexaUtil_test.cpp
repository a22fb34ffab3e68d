/*
 * Checks the mailto link that is opened to write a support mail. A device simulator records opened
 * links instead of starting a mail program. The fixed front of the link is compared in its encoded
 * form, and the body is decoded first so that its line feeds can be read.
 */
#include "services/VexaUtil.h"

#include "platform/outside/DeviceSimulator.h"
#include "platform/outside/OutsideTestContext.h"

namespace {

// Turns "%20" into the character with code 32, a space. A percent sign without two characters
// after it is copied unchanged.
std::string PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Together with the loop's own step this passes the sign and both digits.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

class VexaUtilTest : public OutsideTestContext {
protected:
    VexaUtilTest() {
        Start();
        auto owned = std::make_unique<DeviceSimulator>();
        device = owned.get();
        OutsideServices::InstallDevice(std::move(owned));
    }
    DeviceSimulator* device = nullptr;
};

TEST_F(VexaUtilTest, MailCarriesSuggestionThenInfoLinesEachEndingInNewline) {
    VexaUtil::SendEmailWithCustomCommonInfo(
        "help@example.invalid", "Coin Game", {"version 1.0", "id 42"},
        "My problem / suggestion is: ", "Please don't delete the important info below!--");
    ASSERT_EQ(device->OpenedUrls().size(), 1u);
    const std::string& link = device->OpenedUrls()[0];
    const std::string prefix = "mailto:help@example.invalid?subject=Coin%20Game&body=";
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test.
    ASSERT_EQ(link.rfind(prefix, 0), 0u) << link;
    EXPECT_EQ(PercentDecode(link.substr(prefix.size())),
              "My problem / suggestion is: \n\n\n\nPlease don't delete the important info below!--\n"
              "version 1.0\nid 42\n");
}

TEST_F(VexaUtilTest, AnAddressCannotSmuggleInRecipients) {
    VexaUtil::SendEmailWithCustomCommonInfo("help@example.invalid?bcc=evil@example.invalid", "s&cc=x", {}, "",
                                            "");
    ASSERT_EQ(device->OpenedUrls().size(), 1u);
    const std::string& link = device->OpenedUrls()[0];
    // In a mailto link "?" begins the header fields and "&" separates them. Both must arrive
    // encoded when they come from an argument, so the raw link is searched without decoding.
    EXPECT_EQ(link.find("?bcc="), std::string::npos) << link;
    EXPECT_EQ(link.find("&cc="), std::string::npos) << link;
}

}  // namespace
