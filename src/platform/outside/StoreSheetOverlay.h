#pragma once

#include <functional>

#include "platform/engine/Handle.h"
#include "platform/outside/IStoreService.h"

class Button;
class GameObject;

// The store's confirmation as the player sees it: a canvas over everything, the game dimmed behind, and
// a sheet at the bottom with the product, its price and the Confirm and Cancel buttons. Nothing of the
// game underneath takes a tap while it is up. Made of ordinary widgets, so it exists in headless runs
// too and tests and the bot press it with the pointer. The object goes when the overlay does.
class StoreSheetOverlay {
public:
    static constexpr const char* kObjectName = "StoreSheet";
    static constexpr const char* kConfirmPath = "Backdrop/Sheet/ConfirmBtn";
    static constexpr const char* kCancelPath = "Backdrop/Sheet/CancelBtn";
    // Over the game's screens and its notices; under an advert, which never shows during a payment.
    static constexpr int kSortingOrder = 9000;

    StoreSheetOverlay(const StorePurchaseSheet& sheet, std::function<void()> onConfirm, std::function<void()> onCancel);
    ~StoreSheetOverlay();
    StoreSheetOverlay(const StoreSheetOverlay&) = delete;
    StoreSheetOverlay& operator=(const StoreSheetOverlay&) = delete;

    GameObject* root() const { return mRoot.Get(); }
    Button* confirmButton() const { return mConfirm.Get(); }
    Button* cancelButton() const { return mCancel.Get(); }

private:
    Handle<GameObject> mRoot;
    Handle<Button> mConfirm;
    Handle<Button> mCancel;
};
