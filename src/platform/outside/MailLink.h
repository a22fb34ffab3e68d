#pragma once

#include <string>
#include <string_view>

// Builds mailto: links. Every part is percent-encoded, so nothing in an address, subject or body can add
// headers, recipients or arguments of its own.
class MailLink {
public:
    // "mailto:<address>?subject=<subject>&body=<body>"; in the address only '@' stays as it is.
    static std::string Build(std::string_view address, std::string_view subject, std::string_view body);

    // Keeps the unreserved characters (letters, digits, "-._~") and those in keep; encodes every other
    // byte as %XX with upper-case hex digits.
    static std::string PercentEncode(std::string_view text, std::string_view keep = "");
};
