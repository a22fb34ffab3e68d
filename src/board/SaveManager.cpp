#include "board/SaveManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "board/CoinEffect.h"
#include "board/CoinSpawner.h"
#include "board/NormalResCtrl.h"
#include "board/PieceIds.h"
#include "board/PieceTemplateCheck.h"
#include "core/GameMain.h"
#include "core/Log.h"
#include "economy/CoinCtrl.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/PrefsStoreSerializer.h"

// Design note. The court counters of the economy are written to the store the moment they change, the
// board's records only when the map is written. A record therefore enters the map when its piece is
// created (CoinEffect::UpdateCoinID) and leaves it when the piece is won or lost (DeleteSelf), and
// any frame that changed the set of records writes the map before the store commits that frame: in
// LateUpdate for changes made by taps, routines and delayed calls, and after each physics step for the
// pieces the zones took. The 5 s schedule still writes the positions the pieces keep current.

namespace {

std::optional<PreCoinPos> ReadStack(const nlohmann::json& item) {
    if (!item.is_object()) return std::nullopt;
    PreCoinPos pos;
    try {
        pos.x = item.value("x", 0.0f);
        pos.y = item.value("y", 0.0f);
        pos.z = item.value("z", 0.0f);
        pos.rx = item.value("rx", 0.0f);
        pos.ry = item.value("ry", 0.0f);
        pos.rz = item.value("rz", 0.0f);
        pos.rw = item.value("rw", 1.0f);
        pos.amount = std::max(0, item.value("amount", 0));
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return pos;
}

std::vector<PreCoinData> ReadLayouts(const nlohmann::json& layouts, const std::string& origin) {
    std::vector<PreCoinData> out;
    if (!layouts.is_array()) {
        Debug::LogError(origin + ": preset layouts must be a list");
        return out;
    }
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        // A layout is a list of stacks, or an object holding it as "list".
        const nlohmann::json& layout = layouts[i];
        const nlohmann::json* stacks =
            layout.is_object() && layout.contains("list") ? &layout["list"] : &layout;
        if (!stacks->is_array()) {
            Debug::LogError(origin + ": preset " + std::to_string(i) + " holds no list of stacks; skipped");
            continue;
        }
        PreCoinData data;
        for (std::size_t s = 0; s < stacks->size(); ++s) {
            if (std::optional<PreCoinPos> pos = ReadStack((*stacks)[s])) {
                data.list.push_back(*pos);
            } else {
                Debug::LogError(origin + ": preset " + std::to_string(i) + ", stack " + std::to_string(s) +
                                " is malformed; skipped");
            }
        }
        out.push_back(std::move(data));
    }
    return out;
}

// The court bookkeeping of a piece put on the board: counted, given its reward, told its ids.
void RegisterOnCourt(GameObject& piece, int coinID) {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    int rewardID = 0;
    if (wallet) {
        wallet->AddCoinOnTheCourt(coinID);
        rewardID = wallet->CreateRewardID(coinID);
        wallet->AddRewardIDOnTheCourt(rewardID);
    }
    if (CoinEffect* effect = piece.GetComponent<CoinEffect>()) effect->UpdateCoinID(coinID, rewardID, 0);
    Log::print("iconid", coinID);
}

}  // namespace

void SaveManager::Read(const ComponentData& data) {
    coinPlayField = data.GetObjectRef("coinPlayField");
    if (data.Has("preCoinData")) {
        preCoinData = ReadLayouts(data.Json()["preCoinData"], "SaveManager \"preCoinData\"");
    } else if (data.Has("preCoinFile")) {
        preCoinData = LoadPresetFile(data.GetString("preCoinFile"));
    }
}

std::vector<PreCoinData> SaveManager::LoadPresetFile(const std::string& file) {
    const std::optional<nlohmann::json> json = Resources::LoadJson(file);
    if (!json) {
        Debug::LogError("preset file '" + file + "' cannot be read; no preset layouts");
        return {};
    }
    if (json->is_object() && json->contains("preCoinData"))
        return ReadLayouts((*json)["preCoinData"], "preset file '" + file + "'");
    return ReadLayouts(*json, "preset file '" + file + "'");
}

void SaveManager::Awake() {
    savedCoins.clear();
    dirty = false;
    restored = false;
    Invoke([this] { SaveTick(); }, FIRST_SAVE_DELAY);
    if (Engine* engine = Engine::Current())
        physicsHookId = engine->AddHook(Engine::Phase::Physics, [this] { SaveIfChanged(); });
}

void SaveManager::OnDestroy() {
    if (physicsHookId == 0) return;
    if (Engine* engine = Engine::Current()) engine->RemoveHook(physicsHookId);
    physicsHookId = 0;
}

void SaveManager::LateUpdate() {
    SaveIfChanged();
}

void SaveManager::SaveTick() {
    saveCoinData();
    Invoke([this] { SaveTick(); }, SAVE_INTERVAL);
}

void SaveManager::SaveIfChanged() {
    if (dirty) saveCoinData();
}

void SaveManager::addCoin(const CoinData& record) {
    if (record.id.empty()) return;
    if (savedCoins.emplace(record.id, record).second) dirty = true;
}

void SaveManager::updateCoin(const CoinData& record) {
    auto found = savedCoins.find(record.id);
    if (found != savedCoins.end()) found->second = record;
}

void SaveManager::Remove(const CoinData& record) {
    if (savedCoins.erase(record.id) > 0) dirty = true;
}

void SaveManager::saveCoinData() {
    // Until the saved board is back, the map holds only what came since (a tap in the scene's first
    // frame drops a coin before the board's Start): writing it would replace the whole board with it.
    if (!restored) {
        dirty = true;
        return;
    }
    // On failure the key keeps its last good value and the next write tries again.
    dirty = !PrefsStoreSerializer::Save(StorageKey(), savedCoins);
}

void SaveManager::ClearAll() {
    savedCoins.clear();
    saveCoinData();
}

Transform* SaveManager::PlayField() const {
    if (GameObject* field = coinPlayField.Get()) return field->transform();
    if (GameObject* field = GameObject::FindWithTag("CoinsPlayField")) return field->transform();
    return nullptr;
}

// The court counts are recounted from what is laid, whatever the store held: a board save that could not
// be read, or counters damaged on their own, must not keep pieces counted (and rewards reserved) that are
// not on the board.
void SaveManager::loadSavedCoinData() {
    // Pieces dropped before the board was rebuilt are on the table already and stay in the save.
    CoinSaveMap early = std::move(savedCoins);
    savedCoins.clear();
    if (PrefsStore::HasKey(StorageKey())) {
        std::optional<CoinSaveMap> loaded = PrefsStoreSerializer::Load<CoinSaveMap>(StorageKey());
        if (loaded) savedCoins = std::move(*loaded);
    }
    // The map's key is the piece's identity; a record stored without it takes it back.
    for (auto& [key, record] : savedCoins)
        record.id = key;
    std::vector<std::pair<int, int>> laid;
    const NormalResCtrl* resources = NormalResCtrl::sInstance;
    if (!resources) {
        if (!savedCoins.empty())
            Debug::LogError("board save: no piece templates in the scene; nothing restored");
    } else if (const std::string missing = PieceTemplateCheck::MissingForRecords(
                   savedCoins, {"the board's piece list", resources->allCoinsPrefabs});
               !missing.empty()) {
        // A packaging error: restoring without them would lose those pieces for good.
        GameMain::RecordStartupFailure(missing);
        return;
    } else {
        // Walk a copy: a record that cannot come back is dropped from the map on the way.
        const CoinSaveMap records = savedCoins;
        for (const auto& [key, record] : records) {
            PieceIds::NoteRestoredId(key);
            if (RestoreRecord(*resources, record)) laid.emplace_back(record.coinID, record.rewardID);
        }
    }
    for (auto& [key, record] : early) {
        if (!savedCoins.emplace(key, record).second) continue;
        laid.emplace_back(record.coinID, record.rewardID);
        dirty = true;
    }
    restored = true;
    if (CoinCtrl* wallet = CoinCtrl::sInstance) wallet->RecountCourt(laid);
}

bool SaveManager::RestoreRecord(const NormalResCtrl& resources, const CoinData& record) {
    GameObject* piece = resources.CreatePiece(std::max(1, record.coinID), PlayField());
    if (!piece) {
        // Its template reads but does not build. The record goes, so that later saves do not carry it
        // on; the recount then leaves it out.
        Debug::LogWarning("board save: coin id " + std::to_string(record.coinID) + " of piece " + record.id +
                          " cannot be built; the piece is dropped");
        savedCoins.erase(record.id);
        dirty = true;
        return false;
    }
    Transform* t = piece->transform();
    t->SetLocalPosition({record.posX, record.posY, record.posZ});
    t->SetRotation(Quaternion(record.rotX, record.rotY, record.rotZ, record.rotW));
    if (record.coinSize == 10) {
        t->SetLocalScale(CoinSpawner::MaxSize);
    } else if (record.coinSize > 0) {
        t->SetLocalScale(resources.TemplateScale(record.coinSize));
    }
    if (CoinEffect* effect = piece->GetComponent<CoinEffect>()) effect->CloneData(record);
    return true;
}

void SaveManager::LoadPreCoins() {
    if (preCoinData.empty()) return;
    const PreCoinData& layout =
        preCoinData[static_cast<std::size_t>(Random::Range(0, static_cast<int>(preCoinData.size())))];
    int need = 0;
    for (const PreCoinPos& pos : layout.list)
        need += pos.amount + 1;
    const NormalResCtrl* resources = NormalResCtrl::sInstance;
    if (need == 0 || !CoinCtrl::sInstance || !resources) return;
    const std::vector<int> ids = CoinCtrl::sInstance->ResetAllCoin(need);

    std::size_t next = 0;
    for (const PreCoinPos& pos : layout.list) {
        // The authored layouts store the quaternion's z in rw and its w in rz.
        const Quaternion rotation(pos.rx, pos.ry, pos.rw, pos.rz);
        float height = 0.0f;
        for (int level = 0; level <= pos.amount && next < ids.size(); ++level) {
            const int coinID = ids[next++];
            PlacePrePiece(*resources, coinID, {pos.x, pos.y, pos.z + height}, rotation);
            height += resources->TemplateHeight(coinID);
        }
    }
}

void SaveManager::PlacePrePiece(const NormalResCtrl& resources, int coinID, Vector3 position,
                                Quaternion rotation) {
    GameObject* piece = resources.CreatePiece(coinID, PlayField());
    if (!piece) return;
    piece->transform()->SetLocalPosition(position);
    piece->transform()->SetLocalRotation(rotation);
    RegisterOnCourt(*piece, coinID);
}
