#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsManager.h"
#include "platform/outside/IAdMediationService.h"
#include "platform/outside/OutsideTestContext.h"
#include "support/GameStateReset.h"

// An advert network the test drives by hand: it says ready only for the units the test marks, records
// what it is asked, and hands out the events the test emits at the next pump, as a network would.
class FakeMediation : public IAdMediationService {
public:
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Initialize() override { initialized = true; }
    void Subscribe(Listener l) override { listener = std::move(l); }
    void LoadInterstitial(const std::string& id) override { calls.push_back("load i " + id); }
    bool IsInterstitialReady(const std::string& id) override { return ready[{false, id}]; }
    void ShowInterstitial(const std::string& id) override {
        calls.push_back("show i " + id);
        ready[{false, id}] = false;
    }
    void LoadRewardedAd(const std::string& id) override { calls.push_back("load r " + id); }
    bool IsRewardedAdReady(const std::string& id) override { return ready[{true, id}]; }
    void ShowRewardedAd(const std::string& id) override {
        calls.push_back("show r " + id);
        ready[{true, id}] = false;
    }
    bool IsShowingAd() const override { return showing; }
    void Pump(double) override {
        std::vector<std::pair<AdEvent, std::string>> due;
        due.swap(pending);
        for (auto& [event, id] : due)
            listener(event, id);
    }

    void Emit(AdEvent event, const std::string& id) { pending.emplace_back(event, id); }

    std::string sdkKey;
    bool initialized = false;
    bool showing = false;
    Listener listener;
    std::map<std::pair<bool, std::string>, bool> ready;  // rewarded?, unit id
    std::vector<std::string> calls;
    std::vector<std::pair<AdEvent, std::string>> pending;
};

// The advert manager on a running engine with the local services, the game state fresh, and either the
// hand-driven network above or the local simulator.
class AdsTestContext : public OutsideTestContext {
protected:
    struct Report {
        std::string op;
        std::string unit;
        std::string entrance;
        std::string adid;
        bool operator==(const Report&) const = default;
    };

    ~AdsTestContext() override {
        if (AdsManager::instance) Object::DestroyImmediate(AdsManager::instance->gameObject());
    }

    // The manager on the fake network, started with both units registered.
    void StartWithFake() {
        Start();
        auto owned = std::make_unique<FakeMediation>();
        fake = owned.get();
        ads = AdsManager::Instance();
        ads->UseMediation(std::move(owned));
        ads->init("key");
        ads->addRewardedVideoId(kRewarded);
        ads->addInterstitialId(kInterstitial);
    }

    std::vector<Report> Reports105() const {
        std::vector<Report> reports;
        for (const auto& line : AnalyticsLines()) {
            if (line.value("protocol", 0) != 105) continue;
            reports.push_back(
                {line["operationCode"], line["statisticsObject"], line["entrance"], line["adid"]});
            EXPECT_EQ(line["relatedObject"], "50");
            EXPECT_EQ(line["funId"], 603);
        }
        return reports;
    }
    int AttributionEvents(const std::string& type) const {
        int count = 0;
        for (const auto& line : AnalyticsLines())
            count += line.value("kind", "") == "af" && line.value("eventType", "") == type;
        return count;
    }

    static constexpr const char* kRewarded = "0123456789abcdef";
    static constexpr const char* kInterstitial = "fedcba9876543210";

    GameStateReset state;
    AdsManager* ads = nullptr;
    FakeMediation* fake = nullptr;
};
