/*
 * Checks the calls made to the cross-promotion service over the life of the dialog object. A
 * simulator installed as that service records them in order. The first frame resumes the service,
 * asks once whether the game was entered through the dialog, and sends the first heartbeat; later
 * frames and focus changes add further calls.
 */
#include "services/VexaRecommenDialog.h"

#include "platform/outside/CrossPromotionSimulator.h"
#include "platform/outside/OutsideTestContext.h"

namespace {

class VexaRecommenDialogTest : public OutsideTestContext {
protected:
    VexaRecommenDialogTest() {
        Start();
        auto dialog = std::make_unique<CrossPromotionSimulator>();
        // Ownership moves to the services on installation, so the plain pointer is taken first to
        // reach the simulator later.
        service = dialog.get();
        OutsideServices::InstallCrossPromotion(std::move(dialog));
    }

    // Starts the object the way start-up does: created, callback set, first frame.
    void StartDialog() {
        // The callback has to be in place before the first frame, because the entry flag is read
        // and used up there.
        VexaRecommenDialog::Instance()->SetOnEnterGameByRecommenDialog([this] { ++entries; });
        Step();
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(service->Calls().begin(), service->Calls().end(), call));
    }

    CrossPromotionSimulator* service = nullptr;
    int entries = 0;
};

TEST_F(VexaRecommenDialogTest, StartResumesThenConsumesTheFlagThenBeats) {
    StartDialog();
    const std::vector<std::string> expected = {
        "OnGameResume", "GetEnterGameByRecommenDialogFlagAndConsumeIt false", "HeartBeat"};
    EXPECT_EQ(std::vector<std::string>(service->Calls().begin(), service->Calls().end()), expected);
    EXPECT_EQ(entries, 0);
}

TEST_F(VexaRecommenDialogTest, EntryThroughTheDialogRunsTheCallbackOnce) {
    // Set before the start, which is when the flag is asked for.
    service->SetEnteredByDialog();
    StartDialog();
    EXPECT_EQ(entries, 1);
    engine.SetFocus(false);
    engine.SetFocus(true);
    StepSeconds(30);
    // Neither the regained focus nor later frames run the callback again, since the flag was
    // consumed at the start.
    EXPECT_EQ(entries, 1);
}

TEST_F(VexaRecommenDialogTest, HeartBeatEveryTenSeconds) {
    StartDialog();
    StepSeconds(9.9);
    EXPECT_EQ(service->HeartBeats(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(service->HeartBeats(), 2);
    StepSeconds(30);
    // One beat at the start and one after each ten seconds: by 40.1 s those of 10, 20, 30 and 40 s
    // make five.
    EXPECT_EQ(service->HeartBeats(), 5);
}

TEST_F(VexaRecommenDialogTest, RegainingFocusResumesTheDialog) {
    StartDialog();
    engine.SetFocus(false);
    // This one comes from the start; losing the focus adds none.
    EXPECT_EQ(Count("OnGameResume"), 1);
    engine.SetFocus(true);
    EXPECT_EQ(Count("OnGameResume"), 2);
}

}  // namespace
