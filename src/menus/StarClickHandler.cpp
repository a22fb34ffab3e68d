/*
 * Walks up from the pressed star through its parents and passes its grade to the nearest star row,
 * so the star needs no reference to it.
 */
#include "menus/StarClickHandler.h"

#include "menus/StarChanging.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void StarClickHandler::Read(const ComponentData& data) {
    Grade = data.GetInt("Grade", Grade);
}

void StarClickHandler::OnPointerDown(const PointerEventData&) {
    for (Transform* t = transform(); t; t = t->parent()) {
        if (StarChanging* row = t->gameObject()->GetComponent<StarChanging>()) {
            row->ChangeStar(Grade);
            return;
        }
    }
}
