/*
 * Builds a mailto: link by encoding address, subject and body separately and joining them with
 * literal separators, so "&" inside a subject becomes "%26" and cannot start a new field.
 */
#include "platform/outside/MailLink.h"

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string MailLink::PercentEncode(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Unsigned keeps the shift below within 0 to 15: byte 0xE9 gives indexes 14 and 9, hence
        // "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c) || keep.find(ch) != std::string_view::npos) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string MailLink::Build(std::string_view address, std::string_view subject, std::string_view body) {
    return "mailto:" + PercentEncode(address, "@") + "?subject=" + PercentEncode(subject) +
           "&body=" + PercentEncode(body);
}
