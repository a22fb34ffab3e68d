/*
 * Stands in for the cash-out service in tests by logging requests and returning preset values.
 * Requests append to one shared list, so a test can check their order across kinds, while the
 * getters read public fields that a test may change at any moment. No request triggers an answer,
 * so the test must deliver the message itself, using the object and method names kept from the
 * latest request that carried them.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/ICashOutService.h"

// A cash-out service that answers nothing by itself: it records every request in order ("launch:60",
// "upload:1", "userInfo", "currencyInfo", "openCashOut", ...) and its getters say whatever the test set.
// Tests answer a request by sending the service's message themselves.
class ScriptedCashOut : public ICashOutService {
public:
    bool ready = true;
    // The defaults are usable answers. A test sets std::nullopt for a value the service does not
    // know, or an odd text such as "abc" to try the parsing.
    std::optional<std::string> cash = "0", flag = "$", country = "US", rate = "1", scale = "1", local = "1";
    std::optional<int> coin = 0;
    std::vector<std::string> calls;

    // Keeps the log's order and duplicates. The prefix is 7 characters long, so "launch:60" yields
    // 60; std::stoi would throw if no number followed it.
    std::vector<int> Launches() const {
        std::vector<int> sequences;
        for (const std::string& call : calls)
            if (call.rfind("launch:", 0) == 0) sequences.push_back(std::stoi(call.substr(7)));
        return sequences;
    }
    // Matches the whole entry: "launch:60" counts launches of 60, while "launch" alone finds none.
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }

    void Init(const std::string&, const std::string&, int, int, const std::string&, const std::string&, bool,
              bool, const std::string&, const std::string&) override {}
    bool IsSDKReady() override { return ready; }
    // The exit callback is dropped here and in the next two methods, so if one runs in a test, the
    // caller ran it.
    void OpenCashOut(std::function<void()>) override { calls.push_back("openCashOut"); }
    void OpenDetail(std::function<void()>) override { calls.push_back("openDetail"); }
    void OpenGiftCard(std::function<void()>) override { calls.push_back("openGiftCard"); }
    void UpdateUserInfo(const std::string& object, const std::string& method) override {
        calls.push_back("userInfo");
        lastObject = object;
        lastMethod = method;
    }
    std::optional<std::string> GetCash() override { return cash; }
    std::optional<int> GetCoin() override { return coin; }
    std::optional<std::string> GetCurrencyFlag() override { return flag; }
    std::optional<std::string> GetCountry() override { return country; }
    void UpdateCurrencyInfo(const std::string& object, const std::string& method) override {
        calls.push_back("currencyInfo");
        lastObject = object;
        lastMethod = method;
    }
    std::optional<std::string> GetDollarCurrencyRate() override { return rate; }
    std::optional<std::string> GetScale() override { return scale; }
    std::optional<std::string> GetLocalCurrency() override { return local; }
    void LaunchEvent(int sequence, const std::string& object, const std::string& method) override {
        calls.push_back("launch:" + std::to_string(sequence));
        lastObject = object;
        lastMethod = method;
    }
    // Only the id is logged; the texts are ignored.
    void UploadZorbitStatistics(int id, const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
        calls.push_back("upload:" + std::to_string(id));
    }

    // Overwritten by each user info, currency info and launch request, so check them before the
    // next one.
    std::string lastObject, lastMethod;
};
