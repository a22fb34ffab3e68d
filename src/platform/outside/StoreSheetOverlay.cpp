/*
 * Shows a purchase sheet for as long as the overlay object lives. The constructor builds it from
 * back to front: root canvas, backdrop, panel, then the captions, the icon and two buttons that
 * run the caller's callbacks. A click does not close the sheet by itself; the owner does that by
 * destroying the overlay, whose destructor destroys the root.
 */
#include "platform/outside/StoreSheetOverlay.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/outside/OverlayWidgets.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

using namespace OverlayWidgets;

// Returns a reference to one of its arguments. A fallback made from a literal lives only to the
// end of the calling statement, so use the result there and don't keep it.
const std::string& Or(const std::string& value, const std::string& fallback) {
    return value.empty() ? fallback : value;
}

Button* MakeButton(const char* name, GameObject* sheet, const char* sprite, const std::string& label, Vector2 position,
                   std::function<void()> action) {
    GameObject* object = MakeCentred(name, sheet, {400, 150}, position);
    // Added directly because AddImage would switch raycastTarget off and let taps fall through the
    // button.
    object->AddComponent<Image>()->SetSprite(sprite);
    Button* button = object->AddComponent<Button>();
    button->onClick.AddListener(std::move(action));
    AddText(MakeWidget("Label", object, {0, 0}, {1, 1}, {-30, 0}, {0, 6}), label, 56);
    return button;
}

}  // namespace

StoreSheetOverlay::StoreSheetOverlay(const StorePurchaseSheet& sheet, std::function<void()> onConfirm,
                                     std::function<void()> onCancel) {
    GameObject* root = MakeRoot(kObjectName, kSortingOrder);
    // Without a root no sheet is built and neither callback will run.
    if (!root) return;
    mRoot = Handle<GameObject>(root);
    // The game dimmed behind; a tap beside the sheet's buttons does nothing.
    GameObject* backdrop = MakeBackdrop(root, Color{0.0f, 0.0f, 0.0f, 0.6f});

    // The phone's own sheet, plain and opaque, unlike the game's panels.
    GameObject* panel = MakeWidget("Sheet", backdrop, {0, 0}, {1, 0}, {0, 660}, {0, 330});
    Image* card = panel->AddComponent<Image>();
    card->color = Color{0.97f, 0.97f, 0.98f, 1.0f};
    // A tap on the sheet itself is no answer.
    card->raycastTarget = true;
    // Positions count from the panel's centre. At a height of 660 the top edge is at 330, so the
    // grabber at 305 lies just inside it.
    AddImage(MakeCentred("Grabber", panel, {120, 12}, {0, 305}), "", Color{0.78f, 0.78f, 0.82f, 1.0f});
    const Color ink{0.12f, 0.12f, 0.16f, 1.0f};
    const Color soft{0.35f, 0.35f, 0.42f, 1.0f};
    AddText(MakeCentred("Heading", panel, {900, 90}, {0, 240}), Or(sheet.heading, "Confirm purchase"), 52, soft);
    // The icon spans -405 to -255 across, which leaves 45 before the title's left edge at -210.
    AddImage(MakeCentred("Icon", panel, {150, 150}, {-330, 90}), "icon_coins_stack");
    AddText(MakeCentred("Title", panel, {560, 100}, {70, 120}), Or(sheet.title, "In-game item"), 58, ink);
    AddText(MakeCentred("Price", panel, {560, 90}, {70, 40}), Or(sheet.price, ""), 64, Color{0.1f, 0.45f, 0.2f, 1.0f});

    // The object names, with "Backdrop" and "Sheet" above them, must match kCancelPath and
    // kConfirmPath. The buttons are 400 wide at -220 and 220, which leaves a gap of 40.
    mCancel = Handle<Button>(
        MakeButton("CancelBtn", panel, "button_grey", Or(sheet.cancel, "Cancel"), {-220, -170}, std::move(onCancel)));
    mConfirm = Handle<Button>(
        MakeButton("ConfirmBtn", panel, "button_green", Or(sheet.confirm, "Confirm"), {220, -170}, std::move(onConfirm)));
}

StoreSheetOverlay::~StoreSheetOverlay() {
    if (GameObject* root = mRoot.Get()) Object::Destroy(root);
}
