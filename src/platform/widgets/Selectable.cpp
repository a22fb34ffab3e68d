/*
 * Keeps the target graphic's tint in step with the widget's state. Each event that changes the
 * state calls RefreshTint, and LateUpdate repeats it every frame because a group higher in the
 * tree can change without notice. The tint is therefore overwritten constantly, and colours must
 * be changed through the three colour fields.
 */
#include "platform/widgets/Selectable.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"

void Selectable::Read(const ComponentData& data) {
    mInteractable = data.GetBool("interactable", mInteractable);
    if (data.Has("targetGraphic")) targetGraphic = data.GetRef<Graphic>("targetGraphic");
    normalColor = data.GetColor("normalColor", normalColor);
    pressedColor = data.GetColor("pressedColor", pressedColor);
    disabledColor = data.GetColor("disabledColor", disabledColor);
}

void Selectable::Awake() {
    // A graphic named in the scene settings wins over the one on this object.
    if (!targetGraphic) targetGraphic = Handle<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    RefreshTint();
}

void Selectable::OnDisable() {
    mPressed = false;
    RefreshTint();
}

void Selectable::LateUpdate() {
    RefreshTint();
}

void Selectable::SetInteractable(bool value) {
    mInteractable = value;
    // Otherwise the widget would look pressed when switched on again.
    if (!value) mPressed = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    if (!mInteractable || !isActiveAndEnabled()) return false;
    // The walk starts at this object, so a group on the widget itself counts. Groups that are
    // disabled are passed over.
    for (const Transform* t = transform(); t; t = t->parent()) {
        const CanvasGroup* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    mPressed = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    mPressed = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (!IsInteractable()) {
        graphic->tint = disabledColor;
    } else {
        graphic->tint = mPressed ? pressedColor : normalColor;
    }
}
