/*
 * Turns the store's run of failed commits into one message per outage and one when it ends;
 * mWarned keeps either from repeating each frame.
 */
#include "core/SaveWatch.h"

#include "ui/LanguageCtrl.h"
#include "platform/store/PrefsStore.h"
#include "ui/MessageBox.h"

void SaveWatch::LateUpdate() {
    const int failures = PrefsStore::FailedCommits();
    if (!mWarned && failures >= kFailuresBeforeWarning) {
        mWarned = true;
        MessageBox::ShowMessage(LanguageCtrl::GetWordByKey(kNotSavedWord));
    } else if (mWarned && failures == 0) {
        mWarned = false;
        MessageBox::ShowMessage(LanguageCtrl::GetWordByKey(kSavedAgainWord));
    }
}
