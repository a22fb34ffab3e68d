/*
 * Compares the JSON line written by each reporting bridge with the exact text expected. A table
 * pairs a call with its line; the calls run first in table order, then the analytics file in the
 * test's folder is read once and compared entry by entry. The comparison is on raw text, so field
 * order, quoting and number types count as well as the values.
 */
#include "services/CompanySDKInterfaces.h"

#include <fstream>
#include <functional>

#include "platform/outside/OutsideTestContext.h"

namespace {

class CompanySDKInterfacesTest : public OutsideTestContext {
protected:
    CompanySDKInterfacesTest() { Start(); }
};

// The name only labels a failure; call and line belong together by position in the output.
struct BridgeCase {
    const char* name;
    std::function<void()> call;
    const char* line;
};

// Every argument is distinct, so a bridge that swaps two of them shows.
TEST_F(CompanySDKInterfacesTest, EachReportReachesTheServiceWithItsFieldsInPlace) {
    using Statistics = CompanySDKInterfaces::Statistics;
    const std::vector<BridgeCase> cases = {
        {"19", [] { Statistics::Upload19Statistics(false, "200"); },
         R"({"protocol":19,"isNewUser":false,"channel":"200"})"},
        {"103", [] { Statistics::Upload103Statistics(2356, "op", "obj", "tab", "ent"); },
         R"({"protocol":103,"funId":2356,"operationCode":"op","statisticsObject":"obj","tabId":"tab","entrance":"ent"})"},
        {"105", [] { Statistics::Upload105Statistics(603, "op", "obj", "tab", "ent", "rel", "ad"); },
         R"({"protocol":105,"funId":603,"operationCode":"op","statisticsObject":"obj","tabId":"tab","entrance":"ent","relatedObject":"rel","adid":"ad"})"},
        {"59",
         [] {
             // Here funId is passed as text and must stay quoted in the JSON, while the other
             // reports with that field send it as a number.
             Statistics::Upload59Statistics("603", "obj", "op", 7, "ent", "pos", "assoc", "rem", "ord",
                                            "tab");
         },
         R"({"protocol":59,"funId":"603","statisticsObject":"obj","operationCode":"op","result":7,"entrance":"ent","position":"pos","associatedObject":"assoc","remarks":"rem","orderType":"ord","tab":"tab"})"},
        {"af", [] { CompanySDKInterfaces::BuySDK::AFStaitistic("n", "v", "next_day"); },
         R"({"kind":"af","name":"n","value":"v","eventType":"next_day"})"},
    };
    for (const BridgeCase& c : cases)
        c.call();
    std::vector<std::string> lines;
    {
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    // Checked before the loop, which indexes both lists. An equal count also shows that starting
    // the fixture wrote no line of its own.
    ASSERT_EQ(lines.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(lines[i], cases[i].line) << cases[i].name;
}

}  // namespace
