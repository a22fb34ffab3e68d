#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ScriptedCashOut.h"
#include "core/DataMgr.h"
#include "core/PropCtrl.h"
#include "money/LocalZorbit.h"
#include "money/ZorbitSDK.h"
#include "platform/engine/Messages.h"
#include "platform/outside/DeviceSimulator.h"
#include "platform/outside/OutsideTestContext.h"
#include "support/GameStateReset.h"

// The money model's world: a running engine, a fake clock and a memory store (from OutsideTestContext),
// a scripted cash-out service and a device whose network the test switches, a reward table of 87 active
// pools (60..68 cash of 2 dollars, 69..78 points of 500000, three payments a day each), login day 1 and
// a fresh local ledger. Everything process-wide is put back afterwards.
class MoneyTestContext : public OutsideTestContext {
protected:
    static constexpr int kDayLimit = 3;
    static constexpr int kLifeLimit = 60;
    static constexpr float kCashCredit = 2.0f;
    static constexpr float kPointsCredit = 500000.0f;

    MoneyTestContext() {
        auto owned = std::make_unique<ScriptedCashOut>();
        cashOut = owned.get();
        OutsideServices::InstallCashOut(std::move(owned));
        auto ownedDevice = std::make_unique<DeviceSimulator>(true);
        device = ownedDevice.get();
        OutsideServices::InstallDevice(std::move(ownedDevice));

        DataMgr::s_RewardPoolList = StandardPools();
        PropCtrl::s_LoginDays = 1;
        PropCtrl::InitRewardData();
        PropCtrl::ActiveRewardPool();
        LocalZorbit::Init();
        sdk = ZorbitSDK::Instance();
    }

    static CRewardPool Pool(int id, int rewardType, float value, int dayLimit = kDayLimit,
                            int lifeLimit = kLifeLimit, int activeDay = 1) {
        CRewardPool pool;
        pool.m_ID = id;
        pool.m_TypeID = 1;
        pool.m_RewardType = rewardType;
        pool.m_Value = value;
        pool.m_DayLimit = dayLimit;
        pool.m_LifeLimit = lifeLimit;
        pool.m_ActiveDay = activeDay;
        return pool;
    }

    static std::vector<CRewardPool> StandardPools() {
        std::vector<CRewardPool> pools;
        for (int id = 1; id <= PropCtrl::REWARD_MAX_AMOUNT; ++id) {
            const bool points = id >= 69 && id <= 78;
            pools.push_back(
                Pool(id, points ? 2 : 1, points ? kPointsCredit : (id >= 60 ? kCashCredit : 0.01f)));
        }
        return pools;
    }

    static LocalZorbit& Ledger() { return *LocalZorbit::Instance(); }

    // A new ledger, as at the next start (its ask times start over).
    static void RestartLedger() {
        LocalZorbit::Shutdown();
        LocalZorbit::Init();
    }

    // The facade caches a balance the service reports after a successful refresh.
    void ServiceReports(const std::string& cashText, int points) {
        cashOut->cash = cashText;
        cashOut->coin = points;
        sdk->OnUpdateUserInfoFinish("1");
    }

    // The service's answer, delivered by message at the next frame as the real one is.
    void Answer(const std::string& method, const std::string& text) {
        Messages::SendMessage(ZorbitSDK::kObjectName, method, text);
        Step();
    }

    GameStateReset gameState;  // first: the ledger and pools go before the services they use
    ScriptedCashOut* cashOut = nullptr;
    DeviceSimulator* device = nullptr;
    ZorbitSDK* sdk = nullptr;
};
