#pragma once

#include <memory>

// The product-prize state (spins, sign-in, daily tasks towards the phone and earphones), one object for
// the whole run. For now only the parts the start-up and the scene chooser use: creation, the new-day
// hook and the forced-show allowance.
class ProductRewardCtrl {
public:
    static ProductRewardCtrl* sInstance;

    // Creates sInstance if there is none (and will load the product tables).
    static void Init();
    // Destroys sInstance (end of the run, tests).
    static void Shutdown();

    // The new-day reset.
    void RefreshDay();

    // Whether the product-prize screen may be forced on the player now; false until the product-prize
    // state exists, unless a test says otherwise.
    static bool IsCanForceShow();
    // Uses one forced show: "force_show_pd_count" = max(0, count - 1), 3 when never stored.
    static void UseForceCount();

    static void SetCanForceShowForTests(bool canForceShow);

private:
    static std::unique_ptr<ProductRewardCtrl>& Holder();
    static bool& CanForceShowForTests();
};
