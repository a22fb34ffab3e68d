/*
 * Declares the installation's settings and reads them back. DeclareSettings registers each key,
 * and a getter looks its key up in the settings on every call, so this code keeps no copy of a
 * value. The identifiers, links and names carry a fallback, while the four service keys carry
 * none. DeclareSettings has to run before the settings are loaded, and the getters are meant for
 * use after that.
 */
#include "core/GlobalConfig.h"

#include "platform/outside/Settings.h"

namespace {

// These constants feed both the declaration and the getter's fallback, so a default changed here
// stays the same in both places.
constexpr int kDefaultCID = 535;
constexpr int kDefaultDataChannel = 527;
constexpr int kDefaultId105 = 603;
constexpr int kDefaultId45 = 2354;
constexpr int kDefaultId103 = 2356;

constexpr const char* kDefaultPolicyLink = "https://coinpusher.example/privacy";
constexpr const char* kDefaultTermsLink = "https://coinpusher.example/terms";
constexpr const char* kDefaultContactEmail = "support@coinpusher.example";
constexpr const char* kDefaultPackName = "com.coinpusher.game";
constexpr const char* kDefaultGameName = "Coin Pusher";

}  // namespace

void GlobalConfig::DeclareSettings() {
    // Secrets: declared empty and secret, so the settings file lists them without a value for the
    // installer to fill in.
    Settings::Declare("PRO_KEY", "", true);
    Settings::Declare("ACCESS_KEY", "", true);
    Settings::Declare("ZORBIT_KEY", "", true);
    Settings::Declare("ZORBIT_SECRET", "", true);

    // The key text must match the getter's letter for letter, since nothing but the string ties
    // the two together.
    Settings::Declare("CID", kDefaultCID);
    Settings::Declare("DATA_CHANNEL", kDefaultDataChannel);
    Settings::Declare("ID_105", kDefaultId105);
    Settings::Declare("ID_45", kDefaultId45);
    Settings::Declare("ID_103", kDefaultId103);

    Settings::Declare("policyLink", kDefaultPolicyLink);
    Settings::Declare("termsUseLink", kDefaultTermsLink);
    Settings::Declare("contactEmail", kDefaultContactEmail);
    Settings::Declare("packName", kDefaultPackName);
    Settings::Declare("gameName", kDefaultGameName);
}

// Unlike the getters further down, these four pass no fallback, so callers must allow for a key
// the installer has not filled in.
std::string GlobalConfig::PRO_KEY() {
    return Settings::GetString("PRO_KEY");
}
std::string GlobalConfig::ACCESS_KEY() {
    return Settings::GetString("ACCESS_KEY");
}
std::string GlobalConfig::ZORBIT_KEY() {
    return Settings::GetString("ZORBIT_KEY");
}
std::string GlobalConfig::ZORBIT_SECRET() {
    return Settings::GetString("ZORBIT_SECRET");
}

int GlobalConfig::CID() {
    // The fallback is the constant that was declared, so both routes agree on 535.
    return Settings::GetInt("CID", kDefaultCID);
}
int GlobalConfig::DATA_CHANNEL() {
    return Settings::GetInt("DATA_CHANNEL", kDefaultDataChannel);
}
int GlobalConfig::ID_105() {
    return Settings::GetInt("ID_105", kDefaultId105);
}
int GlobalConfig::ID_45() {
    return Settings::GetInt("ID_45", kDefaultId45);
}
int GlobalConfig::ID_103() {
    return Settings::GetInt("ID_103", kDefaultId103);
}

std::string GlobalConfig::policyLink() {
    return Settings::GetString("policyLink", kDefaultPolicyLink);
}
std::string GlobalConfig::termsUseLink() {
    return Settings::GetString("termsUseLink", kDefaultTermsLink);
}
std::string GlobalConfig::contactEmail() {
    return Settings::GetString("contactEmail", kDefaultContactEmail);
}
std::string GlobalConfig::packName() {
    return Settings::GetString("packName", kDefaultPackName);
}
std::string GlobalConfig::gameName() {
    return Settings::GetString("gameName", kDefaultGameName);
}
