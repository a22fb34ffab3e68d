/*
 * Hides the loading cover, after a delay the first time and at once afterwards.
 */
#include "core/Loading.h"

#include "platform/engine/GameObject.h"

bool Loading::hasLoading = false;

void Loading::Awake() {
    if (hasLoading) {
        gameObject()->SetActive(false);
    } else {
        Invoke([this] { gameObject()->SetActive(false); }, kFirstShowSeconds);
    }
    hasLoading = true;
}
