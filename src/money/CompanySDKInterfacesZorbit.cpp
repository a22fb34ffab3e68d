/*
 * Forwards the game's cash-out calls to the object behind OutsideServices::CashOut() and keeps no
 * state of its own. Requests carry an object name and a method name along, and their result comes
 * back as a message to that pair, so the getters are meant to be read after that message. On the
 * way back the getters flatten optional answers into plain values: numeric texts go through
 * ParseAnswer, other texts through TextOrEmpty, and points are checked in place. Callers therefore
 * test for -1 or an empty string instead of handling optionals.
 */
#include "money/CompanySDKInterfacesZorbit.h"

#include <charconv>
#include <cmath>

#include "platform/outside/OutsideServices.h"

namespace {

// Folds the two forms of "unknown", no text and the text "-1", into one empty string, so callers
// need a single empty() test. Other text passes through unchanged.
std::string TextOrEmpty(const std::optional<std::string>& text) {
    if (!text || *text == "-1") return "";
    return *text;
}

}  // namespace

void CompanySDKInterfacesZorbit::Init(const std::string& cid, const std::string& dataChannel, int idFor105,
                                      int userFrom, const std::string& apiKey, const std::string& apiSecret,
                                      bool enableLog, bool testServer, const std::string& apiKeyForUpload,
                                      const std::string& apiSecretForUpload) {
    OutsideServices::CashOut().Init(cid, dataChannel, idFor105, userFrom, apiKey, apiSecret, enableLog,
                                    testServer, apiKeyForUpload, apiSecretForUpload);
}

bool CompanySDKInterfacesZorbit::IsSDKReady() {
    return OutsideServices::CashOut().IsSDKReady();
}

void CompanySDKInterfacesZorbit::OpenCashOut(std::function<void()> onClose) {
    OutsideServices::CashOut().OpenCashOut(std::move(onClose));
}

void CompanySDKInterfacesZorbit::OpenDetail(std::function<void()> onClose) {
    OutsideServices::CashOut().OpenDetail(std::move(onClose));
}

void CompanySDKInterfacesZorbit::OpenGiftCard(std::function<void()> onClose) {
    OutsideServices::CashOut().OpenGiftCard(std::move(onClose));
}

void CompanySDKInterfacesZorbit::UpdateUserInfo(const std::string& objectName,
                                                const std::string& methodName) {
    OutsideServices::CashOut().UpdateUserInfo(objectName, methodName);
}

double CompanySDKInterfacesZorbit::GetCash() {
    return ParseAnswer(OutsideServices::CashOut().GetCash());
}

int CompanySDKInterfacesZorbit::GetCoin() {
    const std::optional<int> coin = OutsideServices::CashOut().GetCoin();
    // A missing answer and a negative count end up as the same -1, while 0 stays a valid balance.
    // Callers can accept a result with a plain >= 0 test.
    if (!coin || *coin < 0) return -1;
    return *coin;
}

std::string CompanySDKInterfacesZorbit::GetCurrencyFlag() {
    return TextOrEmpty(OutsideServices::CashOut().GetCurrencyFlag());
}

std::string CompanySDKInterfacesZorbit::GetCountry() {
    return TextOrEmpty(OutsideServices::CashOut().GetCountry());
}

void CompanySDKInterfacesZorbit::UpdateCurrencyInfo(const std::string& objectName,
                                                    const std::string& methodName) {
    OutsideServices::CashOut().UpdateCurrencyInfo(objectName, methodName);
}

double CompanySDKInterfacesZorbit::GetDollarCurrencyRate() {
    return ParseAnswer(OutsideServices::CashOut().GetDollarCurrencyRate());
}

double CompanySDKInterfacesZorbit::GetScale() {
    return ParseAnswer(OutsideServices::CashOut().GetScale());
}

double CompanySDKInterfacesZorbit::GetLocalCurrency() {
    return ParseAnswer(OutsideServices::CashOut().GetLocalCurrency());
}

void CompanySDKInterfacesZorbit::LaunchEvent(int sequence, const std::string& objectName,
                                             const std::string& methodName) {
    OutsideServices::CashOut().LaunchEvent(sequence, objectName, methodName);
}

void CompanySDKInterfacesZorbit::UploadZorbitStatistics(int id, const std::string& sender,
                                                        const std::string& tab, const std::string& pos,
                                                        const std::string& associatedObj) {
    OutsideServices::CashOut().UploadZorbitStatistics(id, sender, tab, pos, associatedObj);
}

// Negative numbers other than -1 come through as they are ("-3" gives -3), so callers must test
// the sign or range, not compare with -1 alone.
double CompanySDKInterfacesZorbit::ParseAnswer(const std::optional<std::string>& text) {
    if (!text || text->empty()) return -1;
    double value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    // from_chars ignores the locale and takes neither leading spaces nor a plus sign, so the
    // decimal separator is "." in every language.
    auto [end, error] = std::from_chars(first, last, value);
    // Parsing stops at the first character that does not fit, so the end check is what rejects
    // "12,5": it would otherwise read as 12. The isfinite check is needed because from_chars also
    // accepts "inf" and "nan".
    if (error != std::errc() || end != last || !std::isfinite(value)) return -1;
    return value;
}
