/*
 * Checks how the cash-out wrapper turns a service's raw answers into plain values, and that
 * service keys stay out of everything written. For the getters, a scripted service replaces the
 * installed one and returns whatever the test puts in its fields, so an answer goes from field to
 * service to wrapper within one call. The key tests instead configure the services on a test
 * directory, run the start-up calls in order and then search the files, the store and the log.
 */
#include "money/CompanySDKInterfacesZorbit.h"

#include "platform/outside/CashOutSimulator.h"
#include "platform/outside/MessageRecorder.h"
#include "platform/outside/OutsideTestContext.h"
#include "services/CompanySDK.h"
#include "services/CompanySDKInterfaces.h"

namespace {

// A cash-out service whose getters say whatever the test wants.
class ScriptedCashOut : public ICashOutService {
public:
    // An empty optional stands for a service that gave no answer, which differs from an answer of
    // "-1" or of empty text.
    std::optional<std::string> cash, flag, country, rate, scale, local;
    std::optional<int> coin;

    void Init(const std::string&, const std::string&, int, int, const std::string&, const std::string&, bool,
              bool, const std::string&, const std::string&) override {}
    bool IsSDKReady() override { return true; }
    void OpenCashOut(std::function<void()>) override {}
    void OpenDetail(std::function<void()>) override {}
    void OpenGiftCard(std::function<void()>) override {}
    void UpdateUserInfo(const std::string&, const std::string&) override {}
    std::optional<std::string> GetCash() override { return cash; }
    std::optional<int> GetCoin() override { return coin; }
    std::optional<std::string> GetCurrencyFlag() override { return flag; }
    std::optional<std::string> GetCountry() override { return country; }
    void UpdateCurrencyInfo(const std::string&, const std::string&) override {}
    std::optional<std::string> GetDollarCurrencyRate() override { return rate; }
    std::optional<std::string> GetScale() override { return scale; }
    std::optional<std::string> GetLocalCurrency() override { return local; }
    void LaunchEvent(int, const std::string&, const std::string&) override {}
    void UploadZorbitStatistics(int, const std::string&, const std::string&, const std::string&,
                                const std::string&) override {}
};

class CompanySDKInterfacesZorbitTest : public OutsideTestContext {
protected:
    CompanySDKInterfacesZorbitTest() { Start(); }

    // Installs a fresh script in place of the current service. OutsideServices owns it, so the
    // reference holds only until another cash-out service is installed.
    ScriptedCashOut& Script() {
        auto owned = std::make_unique<ScriptedCashOut>();
        ScriptedCashOut* script = owned.get();
        OutsideServices::InstallCashOut(std::move(owned));
        return *script;
    }
};

struct NumberCase {
    std::optional<std::string> answer;
    double expected;
};

// -1 is the wrapper's value for "unknown", so whatever is not a whole, finite number must end
// there. "12.5x" starts with a number but has text left over, "nan" parses but is no amount, and
// "1e400" is too large for a double. "0" must stay 0, since an empty balance is a real answer.
TEST_F(CompanySDKInterfacesZorbitTest, NumberGettersReadMissingOrMinusOneAsMinusOne) {
    const std::vector<NumberCase> cases = {
        {std::nullopt, -1}, {"-1", -1},     {"", -1},       {"abc", -1}, {"12.5x", -1},
        {"0", 0},           {"12.5", 12.5}, {"4.25", 4.25}, {"nan", -1}, {"1e400", -1},
    };
    ScriptedCashOut& script = Script();
    for (const NumberCase& c : cases) {
        script.cash = script.rate = script.scale = script.local = c.answer;
        const std::string name = c.answer ? "\"" + *c.answer + "\"" : "missing";
        // Comparing doubles exactly is sound here: -1, 0, 12.5 and 4.25 all have exact binary
        // forms.
        EXPECT_EQ(CompanySDKInterfacesZorbit::GetCash(), c.expected) << name;
        EXPECT_EQ(CompanySDKInterfacesZorbit::GetDollarCurrencyRate(), c.expected) << name;
        EXPECT_EQ(CompanySDKInterfacesZorbit::GetScale(), c.expected) << name;
        EXPECT_EQ(CompanySDKInterfacesZorbit::GetLocalCurrency(), c.expected) << name;
    }
}

TEST_F(CompanySDKInterfacesZorbitTest, NegativeOrMissingPointsReadAsMinusOne) {
    // -7 shows that any negative count becomes -1 rather than being passed on, while 0 stays a
    // real balance.
    const std::vector<std::pair<std::optional<int>, int>> cases = {
        {std::nullopt, -1}, {-1, -1}, {-7, -1}, {0, 0}, {42, 42}};
    ScriptedCashOut& script = Script();
    for (const auto& [answer, expected] : cases) {
        script.coin = answer;
        // 999 only labels the missing answer in a failure message; it is not an expected value.
        EXPECT_EQ(CompanySDKInterfacesZorbit::GetCoin(), expected) << (answer ? *answer : 999);
    }
}

TEST_F(CompanySDKInterfacesZorbitTest, SymbolAndCountryReadMissingOrMinusOneAsEmpty) {
    // Text getters take "-1" as no answer as well, but report it as empty text, so a caller does
    // not show "-1" as a currency symbol.
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
        {std::nullopt, ""}, {"-1", ""}, {"$", "$"}, {"br", "br"}};
    ScriptedCashOut& script = Script();
    for (const auto& [answer, expected] : cases) {
        script.flag = script.country = answer;
        EXPECT_EQ(CompanySDKInterfacesZorbit::GetCurrencyFlag(), expected);
        EXPECT_EQ(CompanySDKInterfacesZorbit::GetCountry(), expected);
    }
}

// The whole start-up path of the service keys, with values no real text would contain: none of them may
// reach a report, a file of the services or the log.
TEST_F(CompanySDKInterfacesZorbitTest, KeysAndSecretsAreNeverWrittenOrLogged) {
    const std::vector<std::string> secrets = {"PRO-KEY-7f3a9c", "ACCESS-KEY-e21c4d", "ZORBIT-KEY-5b8d1e",
                                              "ZORBIT-SECRET-90aa2f"};
    // Set before Configure, so that the services are set up with the key requirement already in
    // force.
    Settings::Override("CASHOUT_REQUIRE_KEYS", true);
    OutsideServices::Configure(dir);
    // Verbose logging brings out the most detailed lines, which gives the search below the fullest
    // log.
    Debug::SetVerbose(true);
    // Both names must match the calls below: LaunchEvent and UpdateUserInfo send their answers to
    // the object "ZorbitSDK" under these method names.
    MessageRecorder::Create("ZorbitSDK", {"OnUpdateUserInfoFinish", "OnLaunchEventFinish"});

    CompanySDKInterfaces::Statistics::Init();
    CompanySDK::Instance()->Init(false);
    CompanySDKInterfaces::BuySDK::Init(2354, "535", secrets[0], secrets[1], false);
    // The Zorbit key and secret fill two pairs of parameters, so both ways in are covered.
    CompanySDKInterfacesZorbit::Init("535", "527", 603, CompanySDKInterfaces::BuySDK::GetUserType(),
                                     secrets[2], secrets[3], true, false, secrets[2], secrets[3]);
    // A ready service shows that the keys were accepted, so the calls below run for real instead
    // of stopping early.
    EXPECT_TRUE(CompanySDKInterfacesZorbit::IsSDKReady());
    CompanySDKInterfacesZorbit::UploadZorbitStatistics(1, "", "", "", "");
    CompanySDKInterfacesZorbit::LaunchEvent(60, "ZorbitSDK", "OnLaunchEventFinish");
    CompanySDKInterfacesZorbit::UpdateUserInfo("ZorbitSDK", "OnUpdateUserInfoFinish");
    CompanySDKInterfacesZorbit::OpenCashOut();
    CompanySDKInterfaces::Statistics::Upload103Statistics(2356, "push_enter", "0", "", "");
    CompanySDKInterfaces::BuySDK::AFStaitistic("", "", "next_day");
    // Gives delayed answers and writes time to happen before the files are read.
    StepSeconds(2);
    // Verbose mode is global. It is switched off before the first ASSERT, which would leave the
    // test and skip this line.
    Debug::SetVerbose(false);

    // Without output the search would pass for no reason, so the reports and the log must hold
    // something first.
    ASSERT_GT(AnalyticsLines().size(), 2u);
    ASSERT_FALSE(sink.lines.empty());
    const std::vector<std::pair<std::string, std::string>> places = {
        {"analytics.jsonl", FileText(dir / "analytics.jsonl")},
        {"cashout.json", FileText(dir / "cashout.json")},
        {"the log", AllLogText()},
    };
    for (const auto& [place, text] : places)
        for (const std::string& secret : secrets)
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << place;
    // The saved values are searched too. Only texts can hold a key, and get_if gives null for
    // other types, which skips them.
    for (const auto& [key, value] : storeData->values)
        for (const std::string& secret : secrets)
            if (auto* text = std::get_if<std::string>(&value)) {
                EXPECT_EQ(text->find(secret), std::string::npos) << key;
            }
}

TEST_F(CompanySDKInterfacesZorbitTest, MissingKeysKeepARequiringServiceUnavailable) {
    Settings::Override("CASHOUT_REQUIRE_KEYS", true);
    OutsideServices::Configure(dir);
    // The same start-up with empty keys: the service must stay not ready and say why in the log.
    CompanySDKInterfacesZorbit::Init("535", "527", 603, 8, "", "", false, false, "", "");
    EXPECT_FALSE(CompanySDKInterfacesZorbit::IsSDKReady());
    EXPECT_TRUE(Logged(Debug::Level::Warning, "keys are not set"));
}

}  // namespace
