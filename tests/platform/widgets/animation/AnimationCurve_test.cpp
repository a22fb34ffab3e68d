/*
 * Checks how curves are read from JSON and evaluated, and the easing shapes between their keys.
 * Bad key lists must come back empty with a message, and each shape must meet 0 and 1 so that a
 * curve passes through its keys.
 */
#include "platform/widgets/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

TEST(AnimationCurve, HoldsItsEndsAndEasesIntoEachKey) {
    std::string error;
    // An easing belongs to the key it leads into, and a key may be a list or an object. At 1.0,
    // half way from 0.5 to 1.5, outQuad gives 0.75, so the value is 10 + 0.75 * 10 = 17.5.
    const std::optional<AnimationCurve> curve = AnimationCurve::FromJson(
        nlohmann::json::parse(R"([[0.5, 10], [1.5, 20, "outQuad"], {"t": 2.5, "v": 0}])"), error);
    ASSERT_TRUE(curve.has_value()) << error;
    EXPECT_EQ(curve->Evaluate(-1.0f), 10.0f);
    EXPECT_EQ(curve->Evaluate(9.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve->duration(), 2.5f);
    // Half way into an ease-out key is three quarters of the way there.
    EXPECT_NEAR(curve->Evaluate(1.0f), 17.5f, 1e-4f);
    // Linear into the last key.
    EXPECT_NEAR(curve->Evaluate(2.0f), 10.0f, 1e-4f);
}

TEST(AnimationCurve, BadKeysSayWhatIsWrong) {
    for (const char* keys : {R"([])", R"([[0]])", R"([["a", 1]])", R"([[0, 1, "zigzag"]])", R"({"t": 0})"}) {
        // Declared inside the loop, so a message left by one bad list cannot pass for the next.
        std::string error;
        EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(keys), error).has_value()) << keys;
        EXPECT_FALSE(error.empty()) << keys;
    }
}

TEST(Easing, EveryShapeStartsAtZeroAndEndsAtOne) {
    for (const char* name : {"linear", "step", "inQuad", "outQuad", "inOutQuad", "inCubic", "outCubic",
                             "inOutCubic", "inOutSine", "inBack", "outBack", "outElastic", "outBounce"}) {
        const std::optional<Easing::Type> type = Easing::Parse(name);
        ASSERT_TRUE(type.has_value()) << name;
        EXPECT_NEAR(Easing::Apply(*type, 0.0f), 0.0f, 1e-5f) << name;
        EXPECT_NEAR(Easing::Apply(*type, 1.0f), 1.0f, 1e-5f) << name;
    }
    // Back overshoots past the end before settling.
    EXPECT_GT(Easing::Apply(Easing::Type::OutBack, 0.7f), 1.0f);
    // Step holds the old value until the very end and jumps only at 1.
    EXPECT_EQ(Easing::Apply(Easing::Type::Step, 0.99f), 0.0f);
}
