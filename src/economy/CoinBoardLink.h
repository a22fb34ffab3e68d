#pragma once

// The economy's way into the board scene. CoinCtrl outlives every board, so it never holds the board
// controller itself: the board scene's controller registers one of these (CoinCtrl::SetBoardLink) at
// board start and removes it when the board goes away. Every call the economy makes into the board, its
// spawner and its HUD goes through here; with no board registered the economy does its own part alone.
// The defaults do nothing, so a link fills in only what its board has.
class CoinBoardLink {
public:
    virtual ~CoinBoardLink() = default;

    // Board controller.
    virtual void TryGetReward() {}
    virtual void ClearAll() {}
    virtual void ClearCoinObj() {}
    virtual void TryLoadPreCoins() {}
    virtual void EndClearAll() {}
    virtual void PopReward() {}
    virtual void AddNewFruit(int /*fruitID*/) {}
    virtual void AddSuperShake() {}
    virtual void PopShootReward() {}
    virtual bool IsShootState() const { return false; }
    virtual bool IsPauseGame() const { return false; }
    virtual void PopWallCoin(int /*amount*/) {}
    virtual void PopShakeCoin(int /*amount*/) {}
    virtual void PopNickelCoin(int /*amount*/) {}
    virtual void PopEggCoin(int /*amount*/) {}
    virtual void PopMouseCoin(int /*amount*/) {}
    virtual void PopExp1Coin(int /*amount*/) {}
    virtual void PopExp2Coin(int /*amount*/) {}
    virtual void PopSlotCoin(int /*amount*/) {}

    // The board's spawner.
    virtual void PopKey(int /*keyLevel*/, int /*amount*/) {}
    virtual void StartPopItem() {}

    // The board's HUD.
    virtual void UpdateCoinText() {}
    virtual void CheckChestState() {}
    virtual void ShowLevelUpPanel() {}
    virtual bool IsLevelUpPanelShown() const { return false; }
    virtual void TryShowNextBreakEgg() {}
};
