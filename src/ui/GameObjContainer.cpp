/*
 * Hands out scene objects by their position in a configured list, answering nullptr for a negative
 * or too large index instead of reading outside it.
 */
#include "ui/GameObjContainer.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"

void GameObjContainer::Read(const ComponentData& data) {
    GameObjList = data.GetObjectRefs("GameObjList");
}

GameObject* GameObjContainer::GetGameObj(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(GameObjList.size())) return nullptr;
    return GameObjList[static_cast<std::size_t>(idx)].Get();
}

GameObject* GameObjContainer::GetGameObj(int idx, const std::string&) const {
    return GetGameObj(idx);
}
