#include "services/VexaUtil.h"

#include "platform/outside/MailLink.h"
#include "platform/outside/OutsideServices.h"

bool VexaUtil::SendEmailWithCustomCommonInfo(const std::string& address, const std::string& subject,
                                             const std::vector<std::string>& infoLines,
                                             const std::string& suggestionText, const std::string& infoText) {
    std::string info;
    for (const std::string& line : infoLines)
        info += line + "\n";
    // Room for the player to write under the prompt; the information the team needs stays below it.
    const std::string body = suggestionText + "\n\n\n\n" + infoText + "\n" + info;
    return OutsideServices::Device().OpenURL(MailLink::Build(address, subject, body));
}
