#include "app/AutoplayShop.h"

#include "app/AutoplayBot.h"
#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "money/RedeemPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Transform.h"
#include "platform/outside/StoreSheetOverlay.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "shop/BigShopPanel.h"
#include "shop/BuyCoinPanel.h"
#include "ui/GameObjContainer.h"

namespace {

// The buy button of a big cell and of a small one.
constexpr int kBigBuy = 8;
constexpr int kSmallBuy = 5;

// Open and in front: a panel the game opened over it (a level-up) is answered first.
bool InFront(const MainMenu& hud, const char* name) {
    return hud.IsPanelOpen(name) && AutoplayBot::InFront(hud.PanelObject(name));
}

template <class Panel>
Panel* OpenPanel(const MainMenu& hud, const char* name) {
    if (!InFront(hud, name)) return nullptr;
    GameObject* object = hud.PanelObject(name);
    return object ? object->GetComponent<Panel>() : nullptr;
}

GameObject* Child(const MainMenu& hud, const char* panel, const char* path) {
    GameObject* object = hud.PanelObject(panel);
    Transform* child = object ? object->transform()->Find(path) : nullptr;
    return child ? child->gameObject() : nullptr;
}

}  // namespace

bool AutoplayShop::HandlePanels(AutoplayBot& bot, double now) {
    // The store asks before it charges; the bot wanted the pack, so it confirms.
    if (GameObject* sheet = GameObject::Find(StoreSheetOverlay::kObjectName)) {
        if (bot.ReadyToPress(sheet, now)) {
            const Transform* confirm = sheet->transform()->Find(StoreSheetOverlay::kConfirmPath);
            if (confirm) bot.Press(confirm->gameObject());
        }
        return true;
    }
    MainMenu* hud = MainMenu::sInstance;
    if (!hud) return false;
    if (!hud->IsPanelOpen("redeemPanel")) mRedeemStep = 0;
    if (InFront(*hud, "cashOutPanel")) {
        if (bot.ReadyToPress(hud->PanelObject("cashOutPanel"), now))
            bot.Press(Child(*hud, "cashOutPanel", "Panel/OkBtn"));
        return true;
    }
    if (InFront(*hud, "fruitPanel")) {
        if (bot.ReadyToPress(hud->PanelObject("fruitPanel"), now))
            bot.Press(Child(*hud, "fruitPanel", "Panel/CloseBtn"));
        return true;
    }
    if (RedeemPanel* redeem = OpenPanel<RedeemPanel>(*hud, "redeemPanel")) {
        if (!bot.ReadyToPress(redeem->gameObject(), now)) return true;
        // Each button once a visit, the fruit collection first, then the goals (each explains itself
        // until it is reached) and the cash-out notice; then away.
        const Button* goals[] = {redeem->fruitBtn.Get(), redeem->cashBtn.Get(), redeem->coinBtn.Get(),
                                 redeem->luckyBtn.Get()};
        while (mRedeemStep < static_cast<int>(std::size(goals)))
            if (bot.Press(goals[mRedeemStep++])) return true;
        bot.Press(redeem->closeBtn.Get());
        return true;
    }
    if (BuyCoinPanel* offer = OpenPanel<BuyCoinPanel>(*hud, "buyCoinPanel")) {
        if (!bot.ReadyToPress(offer->gameObject(), now)) return true;
        // Not now: the board is tapped again.
        if (bot.mPresses == 0 && mOffersToDecline > 0 && bot.Press(offer->closeBtn.Get())) {
            --mOffersToDecline;
            return true;
        }
        if (bot.mPresses >= AutoplayBot::kPressesBeforeClose || !bot.Press(offer->adBtn.Get()))
            bot.Press(offer->closeBtn.Get());
        return true;
    }
    if (BigShopPanel* shop = OpenPanel<BigShopPanel>(*hud, "bigShopPanel")) {
        if (!bot.ReadyToPress(shop->gameObject(), now)) return true;
        const GameObject* cell = shop->sellItemList.empty() ? nullptr : shop->sellItemList.front().Get();
        const GameObjContainer* parts = cell ? cell->GetComponent<GameObjContainer>() : nullptr;
        if (!mBought && parts) {
            const int pack = BigShopPanel::showID[0];
            if (bot.Press(parts->GetGameObj(BigShopPanel::IsSmallPack(pack) ? kSmallBuy : kBigBuy))) {
                mBought = true;
                return true;
            }
        }
        // The purchase closes the shop; a store that declined leaves it open for the close button.
        bot.Press(shop->closeBtn.Get());
        return true;
    }
    return false;
}

bool AutoplayShop::OpenNowAndThen(AutoplayBot& bot, double now) {
    MainMenu* hud = MainMenu::sInstance;
    if (!hud || hud->IsShowedPanel()) return false;
    // A player who has bought before goes back to the shop soon.
    if (mNextShop < 0.0)
        mNextShop = now + (PrefsStore::GetInt("user_has_pay_goods", 0) == 1
                               ? bot.Uniform(kMinPayerShopGap, kMaxPayerShopGap)
                               : bot.Uniform(kMinShopGap, kMaxShopGap));
    if (mNextRedeem < 0.0) mNextRedeem = now + bot.Uniform(kMinRedeemGap, kMaxRedeemGap);
    if (now >= mNextShop) {
        mNextShop = now + bot.Uniform(kMinShopGap, kMaxShopGap);
        mBought = false;
        return bot.Press(hud->bigShopBtn.Get());
    }
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    // Coins came back: the round of dry taps is over.
    if (wallet && wallet->curCoinAmount > 0) mDryTapsLeft = mOffersToDecline = 0;
    if (wallet && wallet->curCoinAmount <= 0 && wallet->watchAdAddCoinRemainCount > 0) {
        if (mNextEmptyTap < 0.0) mNextEmptyTap = now + kEmptyPurseTapGap;
        if (now >= mNextEmptyTap) {
            if (mDryTapsLeft == 0) {
                mDryTapsLeft = kDryTaps;
                mOffersToDecline = kDryTaps - 1;
            }
            if (const std::optional<Vector2> point = bot.PickDropBandPoint()) {
                Input::Queue(PointerEvent{PointerEvent::Type::Click, *point, 0});
                if (--mDryTapsLeft == 0) mNextEmptyTap = -1.0;
                return true;
            }
        }
    }
    if (now >= mNextRedeem && GameMain::IsMoneyModel()) {
        mNextRedeem = now + bot.Uniform(kMinRedeemGap, kMaxRedeemGap);
        return bot.Press(hud->redeemBtn.Get());
    }
    return false;
}
