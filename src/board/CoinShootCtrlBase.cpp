/*
 * Holds what the shooters share: scene settings, screen placement, volley timing and the creation
 * of coins on the play field. A derived class passes its routine to StartShow and awaits
 * IFireVolleys inside it; that calls the virtual PopRamdomObj per coin, which comes back to
 * FireCoin with the class's own theme coin. Each show has to end in StopShoot, because the board
 * stays in its shooting state until then.
 */
#include "board/CoinShootCtrlBase.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "board/CoinEffect.h"
#include "board/CoinManager.h"
#include "board/NormalResCtrl.h"
#include "economy/CoinCtrl.h"
#include "money/MoneyPanel.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/animation/AnimationPlayer.h"

namespace {

// A missing or null key gives an empty list without a report. A malformed entry is reported but
// still takes its slot as a zero vector, so later entries keep matching their muzzle index.
std::vector<Vector3> ReadVectors(const ComponentData& data, std::string_view key) {
    std::vector<Vector3> list;
    const nlohmann::json& json = data.Json();
    const auto found = json.find(std::string(key));
    if (found == json.end() || found->is_null()) return list;
    if (!found->is_array()) {
        data.ReportError(key, "expected a list of [x, y, z]");
        return list;
    }
    for (const nlohmann::json& item : *found) {
        const bool ok =
            item.is_array() && item.size() == 3 &&
            std::all_of(item.begin(), item.end(), [](const nlohmann::json& v) { return v.is_number(); });
        if (!ok) data.ReportError(key, "entry " + item.dump() + " is no [x, y, z]; using [0, 0, 0]");
        list.push_back(ok ? Vector3{item[0].get<float>(), item[1].get<float>(), item[2].get<float>()}
                          : Vector3{});
    }
    return list;
}

}  // namespace

void CoinShootCtrlBase::Read(const ComponentData& data) {
    shootObj = data.GetObjectRef("shootObj");
    startPos = data.GetObjectRefs("startPos");
    cam = data.GetObjectRef("cam");
    figureAni = data.GetObjectRef("figureAni");
    minForce = ReadVectors(data, "minForce");
    maxForce = ReadVectors(data, "maxForce");
    // A mismatch is only reported; FireCoin checks each index again and uses zero for the absent
    // side.
    if (minForce.size() != startPos.size() || maxForce.size() != startPos.size())
        data.ReportError("minForce",
                         "minForce and maxForce need one entry per muzzle; missing ones push with 0");
}

void CoinShootCtrlBase::Start() {
    SetUpIdle();
    Invoke([this] { Adapt(); }, kAdaptDelay);
}

void CoinShootCtrlBase::FireCoin(int iconID, int posidx, int themeCoinID) {
    // An iconID of 0 stands for the theme coin: with theme coin 35 it yields coin 35 carrying
    // kThemeRewardID, while iconID 7 yields coin 7 with reward 0.
    const int coinID = iconID == 0 ? themeCoinID : iconID;
    const int rewardID = iconID == 0 ? kThemeRewardID : 0;
    GameObject* muzzle = posidx >= 0 && posidx < MuzzleCount() ? startPos[posidx].Get() : nullptr;
    CoinManager* board = CoinManager::sInstance;
    // Everything needed is checked before a piece is created, so a refused shot leaves the board's
    // counts untouched.
    if (!muzzle || !board || !board->coinPlayField || !NormalResCtrl::sInstance) {
        Debug::LogError("shooter '" + name() + "': no muzzle " + std::to_string(posidx) +
                        ", board or piece templates; coin " + std::to_string(coinID) + " not fired");
        return;
    }
    const int a = Random::RangeInclusive(0, 179);
    const int b = Random::RangeInclusive(0, 359);
    GameObject* piece = NormalResCtrl::sInstance->CreatePiece(coinID, board->coinPlayField->transform());
    // Only a piece that exists is counted on the board, or its reward would stay reserved for good.
    if (!piece) return;
    if (CoinCtrl::sInstance) {
        CoinCtrl::sInstance->AddCoinOnTheCourt(coinID);
        if (rewardID == kThemeRewardID) CoinCtrl::sInstance->AddRewardIDOnTheCourt(kThemeRewardID);
    }
    piece->transform()->SetPositionAndRotation(
        muzzle->transform()->position(),
        Quaternion::Euler(static_cast<float>(a), static_cast<float>(b), 9.0f));
    if (CoinEffect* effect = piece->GetComponent<CoinEffect>()) effect->UpdateCoinID(coinID, rewardID, 0);
    if (Rigidbody* body = piece->GetComponent<Rigidbody>()) {
        const std::size_t i = static_cast<std::size_t>(posidx);
        const Vector3 low = i < minForce.size() ? minForce[i] : Vector3{};
        const Vector3 high = i < maxForce.size() ? maxForce[i] : Vector3{};
        // One random factor scales all three axes, so the force lies on the line between the two
        // limits. From (0, 2, 4) to (2, 6, 4), a draw of 0.5 gives (1, 4, 4).
        body->AddForce(low + (high - low) * Random::Value());
    }
}

// Splits the coin list into volleys of one coin per muzzle, the last possibly smaller. Seven coins
// on three muzzles go out as 3, 3 and 1, with two waits between them and none before the first or
// after the last.
Routine CoinShootCtrlBase::IFireVolleys(int count, float interval, std::function<void()> beforeVolley) {
    // Without muzzles a volley would hold zero coins and the loop below would never advance.
    // Returning early lets the awaiting show carry on to its closing steps.
    if (MuzzleCount() == 0) {
        Debug::LogError("shooter '" + name() + "' has no muzzles; nothing fired");
        co_return;
    }
    const std::vector<int> coins = CoinCtrl::CreateThemeCoinList(count);
    std::size_t next = 0;
    while (next < coins.size()) {
        if (next > 0) co_await WaitSeconds{interval};
        if (beforeVolley) beforeVolley();
        const std::size_t volley = std::min(coins.size() - next, static_cast<std::size_t>(MuzzleCount()));
        for (std::size_t muzzle = 0; muzzle < volley; ++muzzle, ++next)
            PopRamdomObj(coins[next], static_cast<int>(muzzle));
    }
}

// Moves shootObj to the point in its parent's rect that matches this object's place on screen, and
// returns that point. If the camera, a rect or the conversion is missing, nothing moves and the
// result is zero.
Vector2 CoinShootCtrlBase::AdaptToScreen() {
    Camera* mainCamera = Camera::main();
    if (!shootObj || !mainCamera) return {};
    Transform* parent = shootObj->transform()->parent();
    RectTransform* parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    RectTransform* ownRect = shootObj->GetComponent<RectTransform>();
    const Vector3 screen = mainCamera->WorldToScreenPoint(transform()->position());
    Vector2 local;
    if (!parentRect || !ownRect || !parentRect->ScreenPointToLocal({screen.x, screen.y}, local)) return {};
    // The anchored position is measured from the anchor point inside the parent's rect.
    const Rect area = parentRect->rect();
    const Vector2 anchorMin = ownRect->anchorMin;
    const Vector2 anchorMax = ownRect->anchorMax;
    const Vector2 pivot = ownRect->pivot;
    // The pivot picks a point between the two anchors. With area.x -400, width 800 and both
    // anchors at 0, the anchor is -400, so a local x of -100 becomes an anchored x of 300.
    const Vector2 anchor{area.x + area.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                         area.y + area.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    ownRect->anchoredPosition = local - anchor;
    return local;
}

void CoinShootCtrlBase::StartShow(Routine show) {
    // Only one show runs at a time. A stopped one never reaches its own closing steps, so the new
    // show takes over releasing the board.
    StopRoutine(showRoutine);
    if (isActiveAndEnabled()) {
        showRoutine = StartRoutine(std::move(show));
        return;
    }
    // A show that cannot run must still hand the board back, or no slot spin would ever start again.
    Debug::LogWarning("shooter '" + name() + "' is not active; its show is skipped");
    StopShoot();
    ShowMoneyPanel();
}

void CoinShootCtrlBase::StopShoot() {
    if (CoinManager::sInstance) CoinManager::sInstance->StopShoot();
}

void CoinShootCtrlBase::HideMoneyPanel() {
    if (MoneyPanel::sInstance) MoneyPanel::sInstance->HideSelf();
}

void CoinShootCtrlBase::ShowMoneyPanel() {
    if (MoneyPanel::sInstance) MoneyPanel::sInstance->ShowSelf();
}

void CoinShootCtrlBase::SetShown(const Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void CoinShootCtrlBase::PlayState(const Handle<GameObject>& object, std::string_view state) {
    if (!object) return;
    if (AnimationPlayer* player = object->GetComponentInChildren<AnimationPlayer>(true)) player->Play(state);
}

// Switches only the animation when the object itself carries a player, leaving it visible;
// otherwise the whole object is shown or hidden.
void CoinShootCtrlBase::SetAnimatorOn(const Handle<GameObject>& object, bool on) {
    if (!object) return;
    if (AnimationPlayer* player = object->GetComponent<AnimationPlayer>()) {
        player->SetEnabled(on);
    } else {
        object->SetActive(on);
    }
}
