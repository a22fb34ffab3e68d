/*
 * Checks that MailLink::Build joins an address, a subject and a body into one mailto link, and
 * that PercentEncode keeps each part from adding structure of its own. Characters with a meaning
 * in a link may appear only where Build puts them.
 */
#include "platform/outside/MailLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(MailLinkTest, BuildsAnEncodedMailtoLink) {
    EXPECT_EQ(
        MailLink::Build("help@example.invalid", "Coin Game", "My problem / suggestion is: \n"),
        "mailto:help@example.invalid?subject=Coin%20Game&body=My%20problem%20%2F%20suggestion%20is%3A%20%0A");
}

TEST(MailLinkTest, NoPartCanAddHeadersRecipientsOrArguments) {
    struct Case {
        const char* address;
        const char* subject;
        const char* body;
    };
    const std::vector<Case> cases = {
        {"a@b.invalid?cc=evil@x.invalid", "s", "b"},
        {"a@b.invalid", "s&cc=evil@x.invalid", "b"},
        {"a@b.invalid", "s\r\nBcc: evil@x.invalid", "b"},
        {"a@b.invalid", "s", "b&attach=/etc/passwd"},
        {"a@b.invalid,evil@x.invalid", "s", "b#frag"},
        {"a@b.invalid", "s", "--option 'quoted' \"double\" ; rm"},
    };
    for (const Case& c : cases) {
        const std::string link = MailLink::Build(c.address, c.subject, c.body);
        // Skips the seven characters of "mailto:", whose colon would otherwise trip the character
        // check below.
        const std::string afterScheme = link.substr(7);
        // Exactly the two separators we put there, and nothing a shell or mail program would act on.
        EXPECT_EQ(std::count(afterScheme.begin(), afterScheme.end(), '?'), 1) << link;
        EXPECT_EQ(std::count(afterScheme.begin(), afterScheme.end(), '&'), 1) << link;
        // One equals sign belongs to subject and one to body; a third would mean that an input had
        // added a field.
        EXPECT_EQ(std::count(afterScheme.begin(), afterScheme.end(), '='), 2) << link;
        for (char ch : std::string("\r\n ,#'\";/:"))
            EXPECT_EQ(afterScheme.find(ch), std::string::npos) << link << " contains " << int(ch);
    }
}

TEST(MailLinkTest, EveryByteOutsideTheUnreservedSetIsEncoded) {
    EXPECT_EQ(MailLink::PercentEncode("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(MailLink::PercentEncode("%"), "%25");
    EXPECT_EQ(MailLink::PercentEncode("\xC3\xA9"), "%C3%A9");
    // The explicit length is needed because a string built from the bare literal would end at the
    // null byte and be empty.
    EXPECT_EQ(MailLink::PercentEncode(std::string("\0", 1)), "%00");
    // The second argument lists extra characters to leave as they are.
    EXPECT_EQ(MailLink::PercentEncode("a@b", "@"), "a@b");
    EXPECT_EQ(MailLink::PercentEncode("a@b"), "a%40b");
}

}  // namespace
