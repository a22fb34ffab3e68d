/*
 * Stands in for the board so that tests can see what the economy asks of it. Calls that act on the
 * board are turned into text and added to one list, which keeps their order across different
 * methods. The state queries answer from public flags and leave no entry, so asking does not
 * disturb the list.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "economy/CoinBoardLink.h"

// A board that keeps every call the economy makes into it, in order ("PopKey(2,2)"), and whose busy
// states a test sets. Like the real HUD, showing the level-up panel leaves it open until the test
// closes it.
class RecordingBoardLink : public CoinBoardLink {
public:
    void TryGetReward() override { Record("TryGetReward"); }
    void ClearAll() override { Record("ClearAll"); }
    void ClearCoinObj() override { Record("ClearCoinObj"); }
    void TryLoadPreCoins() override { Record("TryLoadPreCoins"); }
    void EndClearAll() override { Record("EndClearAll"); }
    void PopReward() override { Record("PopReward"); }
    void AddNewFruit(int fruitID) override { Record("AddNewFruit(" + std::to_string(fruitID) + ")"); }
    void AddSuperShake() override { Record("AddSuperShake"); }
    void PopShootReward() override { Record("PopShootReward"); }
    bool IsShootState() const override { return shootState; }
    bool IsPauseGame() const override { return pauseGame; }
    void PopWallCoin(int n) override { Record("PopWallCoin", n); }
    void PopShakeCoin(int n) override { Record("PopShakeCoin", n); }
    void PopNickelCoin(int n) override { Record("PopNickelCoin", n); }
    void PopEggCoin(int n) override { Record("PopEggCoin", n); }
    void PopMouseCoin(int n) override { Record("PopMouseCoin", n); }
    void PopExp1Coin(int n) override { Record("PopExp1Coin", n); }
    void PopExp2Coin(int n) override { Record("PopExp2Coin", n); }
    void PopSlotCoin(int n) override { Record("PopSlotCoin", n); }
    // Builds its own text because the Record helper takes a single number. There is no space after
    // the comma, and a test has to write it the same way.
    void PopKey(int keyLevel, int amount) override {
        Record("PopKey(" + std::to_string(keyLevel) + "," + std::to_string(amount) + ")");
    }
    void StartPopItem() override { Record("StartPopItem"); }
    void UpdateCoinText() override { Record("UpdateCoinText"); }
    void CheckChestState() override { Record("CheckChestState"); }
    void ShowLevelUpPanel() override {
        Record("ShowLevelUpPanel");
        // Stays true until a test sets it back, so a second level-up can be tried while the panel
        // is open.
        levelUpPanelShown = true;
    }
    bool IsLevelUpPanelShown() const override { return levelUpPanelShown; }
    void TryShowNextBreakEgg() override { Record("TryShowNextBreakEgg"); }

    // Compares whole entries, arguments included: after PopKey(2,2), counting "PopKey" gives 0.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // Grows for as long as the board lives; a test that wants only later calls has to clear it.
    std::vector<std::string> calls;
    bool shootState = false;
    bool pauseGame = false;
    bool levelUpPanelShown = false;

private:
    void Record(std::string call) { calls.push_back(std::move(call)); }
    void Record(const std::string& name, int n) { Record(name + "(" + std::to_string(n) + ")"); }
};
