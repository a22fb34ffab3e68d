/*
 * Spins the prize wheel to chosen results and checks which picture stops under the pointer. The
 * spin is requested from the machine, the wheel turns while frames are stepped, and the two are
 * watched separately because they need not finish together. The outcome is read from where the
 * segments lie on the canvas, not from what the machine reports. Build has to run first in each
 * test, since it sets the language and fills in the machine and wheel pointers.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "board/NewSlotMachine.h"
#include "board/NewZZPMachine.h"
#include "fixtures/board_controller/BoardControllerWorld.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/LanguageCtrl.h"

namespace {

// The board with the shipped prize-wheel machine, in the given game language.
class WheelTest : public BoardControllerWorld {
protected:
    void Build(int language = 0) {
        // The language is stored before Init and before the wheel is created, so that the wheel
        // starts out in it.
        PrefsStore::SetInt(LanguageCtrl::kLanguageKey, language);
        LanguageCtrl::Init();
        BuildBoard();
        Object::Instantiate("ui/PrizeWheel");
        Step();
        machine = NewSlotMachine::instance;
        wheel = machine->zzpMachine.Get();
    }

    static std::string SpriteOf(const GameObject& segment) {
        const Image* image = segment.GetComponent<Image>();
        // The placeholder matches no face name, so a segment without an image fails the comparison
        // with a readable message.
        return image ? image->sprite() : "<none>";
    }
    // The picture on the segment nearest the top of the screen, where the pointer is.
    std::string FaceAtPointer() const {
        const GameObject* top = nullptr;
        float topY = -1e9f;
        for (const Handle<GameObject>& segment : wheel->rewardItemList) {
            // The centre is taken on the canvas, where the wheel's turning shows, and the largest
            // y is the top.
            const float y = segment->GetComponent<RectTransform>()->CanvasRect().center().y;
            if (y > topY) {
                topY = y;
                top = segment.Get();
            }
        }
        return top ? SpriteOf(*top) : "<none>";
    }
    // Spins and steps until the machine takes spins again; the seconds the wheel turned.
    double SpinToStop(int rewardID) {
        machine->Spin(rewardID);
        const double start = Time::timeAsDouble();
        // A value of -1 means the wheel was not seen to stop; it then fails the caller's lower
        // limit.
        double stoppedAt = -1.0;
        // The 10 s limit keeps a machine that never finishes from hanging the test.
        while (machine->IsSpin() && Time::timeAsDouble() - start < 10.0) {
            Step();
            if (stoppedAt < 0.0 && !wheel->IsSpin()) stoppedAt = Time::timeAsDouble() - start;
        }
        return stoppedAt;
    }

    NewSlotMachine* machine = nullptr;
    NewZZPMachine* wheel = nullptr;
};

TEST_F(WheelTest, TwelveSegmentsRoundTheHubEachFaceOnce) {
    Build();
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->rewardItemList.size(), 12u);
    std::set<std::string> faces;
    for (const Handle<GameObject>& segment : wheel->rewardItemList) {
        faces.insert(SpriteOf(*segment));
        const Vector2 at = segment->GetComponent<RectTransform>()->anchoredPosition;
        EXPECT_NEAR(std::sqrt(at.x * at.x + at.y * at.y), NewZZPMachine::kSegmentRadius, 0.01f);
    }
    std::set<std::string> expected;
    // Twelve segments must give twelve different names, so a repeated face would leave the set one
    // short.
    for (int i = 0; i <= 11; ++i)
        expected.insert("slot_symbol_" + std::to_string(i));
    EXPECT_EQ(faces, expected);
}

struct WheelCase {
    int id;
    const char* face;
    // The test framework uses this to show the result id in its messages.
    friend void PrintTo(const WheelCase& c, std::ostream* os) { *os << "result " << c.id; }
};

class WheelResultTest : public WheelTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelResultTest, StopsWithTheResultFaceUnderThePointer) {
    Build();
    // A first spin leaves the wheel turned; the second must still find its way.
    for (int id : {12, GetParam().id}) {
        const double turned = SpinToStop(id);
        ASSERT_FALSE(machine->IsSpin()) << "result " << id;
        // The turn takes 4 to 5 s plus 0.3 s, with a small allowance for whole frames: 4.28 to
        // 5.35 s.
        EXPECT_GE(turned, 4.0 + 0.3 - 0.02);
        EXPECT_LE(turned, 5.0 + 0.3 + 0.05);
    }
    EXPECT_EQ(FaceAtPointer(), GetParam().face);
    EXPECT_EQ(wallet().GetLHJPlayCountInLife(), 2) << "each spin booked once";
}

// Faces do not simply follow the ids. Results 1, 3, 8 and 9 lie on face id - 1, 11 and 12 on faces
// 9 and 10, and both 10 and 0 on the no-prize face 11.
INSTANTIATE_TEST_SUITE_P(Results, WheelResultTest,
                         ::testing::Values(WheelCase{1, "slot_symbol_0"}, WheelCase{3, "slot_symbol_2"},
                                           WheelCase{8, "slot_symbol_7"}, WheelCase{9, "slot_symbol_8"},
                                           WheelCase{10, "slot_symbol_11"}, WheelCase{11, "slot_symbol_9"},
                                           WheelCase{12, "slot_symbol_10"}, WheelCase{0, "slot_symbol_11"}));

class WheelLanguageTest : public WheelTest, public ::testing::WithParamInterface<int> {};

TEST_P(WheelLanguageTest, NoPrizeFaceSpeaksThePlayersLanguage) {
    const int language = GetParam();
    Build(language);
    SpinToStop(NewSlotMachine::kNoWinReward);
    ASSERT_FALSE(machine->IsSpin());
    // The no-prize faces follow one another by language: 0 shows face 11 and 5 shows face 16.
    EXPECT_EQ(FaceAtPointer(), "slot_symbol_" + std::to_string(11 + language));
}

// The upper end of the range is left out, so languages 0 to 5 are run.
INSTANTIATE_TEST_SUITE_P(Languages, WheelLanguageTest, ::testing::Range(0, 6));

}  // namespace
