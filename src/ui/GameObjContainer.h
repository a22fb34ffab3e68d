#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class ComponentData;
class GameObject;

// An indexed holder of the parts of a row or cell (a mark, a picture, texts), so code reaches part i of
// any copy of the row the same way.
class GameObjContainer : public Behaviour {
public:
    // Scene settings: "GameObjList" (object paths, in order).
    void Read(const ComponentData& data) override;

    // The object at position idx, or nullptr outside the list (or when it is gone).
    GameObject* GetGameObj(int idx) const;
    // The same; the key is not used.
    GameObject* GetGameObj(int idx, const std::string& key) const;

    std::vector<Handle<GameObject>> GameObjList;
};
