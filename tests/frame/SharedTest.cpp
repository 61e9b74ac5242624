/*
 * Pins down the small shared helpers with tables of exact inputs and results: number texts, enum
 * names, tag searches, ranges, curves and the physics step. The tests need only the engine fixture
 * and launch no game.
 */
#include "engine/core/EnumNames.h"
#include "frame/economy/MoneyManager.h"
#include "frame/shared/ClampValues.h"
#include "frame/shared/CurveManager.h"
#include "frame/shared/Helper.h"
#include "frame/shared/TimeManager.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

using testing::ElementsAre;
using SharedTest = EngineTest;

TEST_F(SharedTest, TheShortNumberTextRoundsToOneDecimal) {
    // Halves round up, so 1250 gives 1.3k and not 1.2k. The unit is chosen before rounding:
    // 999'999 stays in thousands and reads 1000k. Negative numbers get no unit.
    const std::pair<int, const char*> whole[] = {{999, "999"},      {1000, "1k"},        {1049, "1k"},
                                                 {1050, "1.1k"},    {1250, "1.3k"},      {999'999, "1000k"},
                                                 {1'000'000, "1m"}, {1'550'000, "1.6m"}, {-5000, "-5000"}};
    for (const auto& [number, text] : whole) EXPECT_EQ(Helper::KFormat(number), text);

    // With floats 999.5 already becomes 1k, while 998.5 goes down to 998. Millions are the largest
    // unit, even for values far beyond an int.
    const std::pair<float, const char*> fractional[] = {
        {999.5f, "1k"},      {998.5f, "998"},   {999'999.6f, "1000k"},  {2'500'000, "2.5m"},
        {1'550'000, "1.6m"}, {3e10f, "30000m"}, {1.5e14f, "150000000m"}};
    for (const auto& [number, text] : fractional) EXPECT_EQ(Helper::KFormat(number), text);
}

TEST_F(SharedTest, TheRewardTextCutsToOneDecimal) {
    // Digits are dropped, not rounded, and a zero decimal is kept: 1999 gives 1.9k here, where
    // KFormat would give 2k.
    const std::pair<int, const char*> cases[] = {{-2000, "-2000"}, {999, "999"},        {1000, "1.0k"},
                                                 {1999, "1.9k"},   {123'456, "123.4k"}, {12'345'678, "12.3m"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(MoneyManager::ValueToString(number), text);
}

TEST_F(SharedTest, OnlyAMembersExactNameParses) {
    EXPECT_EQ(Helper::ParseEnum<MergeType>("Tires"), MergeType::Tires);
    for (const char* name : {"tires", "Tire", ""}) {
        EXPECT_THROW(Helper::ParseEnum<MergeType>(name), std::invalid_argument) << name;
    }
}

TEST_F(SharedTest, TagSearchesGoDeepFirstAndStopAtAMatch) {
    Node& root = Spawn();
    Node& grandchild = root.AddChild("first").AddChild("grandchild");
    Node& second = root.AddChild("second");
    // The grandchild lies deeper than "second" but comes first in the walk. The tagged node under
    // "second" must stay out of the results, because the search does not descend into a match.
    for (Node* node : {&grandchild, &second, &second.AddChild("below a match")}) node->SetTag("wanted");

    EXPECT_EQ(Helper::FindChildWithTag(root, "wanted"), &grandchild);
    EXPECT_THAT(Helper::FindChildrenWithTag(root, "wanted"), ElementsAre(&grandchild, &second));
    EXPECT_EQ(Helper::GetAllChildren(root).size(), 4u);
}

TEST_F(SharedTest, ARangeWidensByTheSizeOfItsBounds) {
    // Both bounds move out by the mean of their magnitudes: (2 + 4) / 2 = 3 turns -2 and 4 into -5
    // and 7.
    EXPECT_EQ((ClampValues{-2, 4}.Multiply(1)), (ClampValues{-5, 7}));
    EXPECT_EQ((ClampValues{1, 3}.Multiply(1)), (ClampValues{-1, 5}));
    EXPECT_EQ((ClampValues{-0.5f, 2.5f}.ToString()), "0, 2");
}

TEST_F(SharedTest, EveryCurveRunsBetweenItsEnds) {
    for (const CurveType type : EnumValues<CurveType>()) {
        const Curve& curve = CurveManager::GetCurve(type);
        EXPECT_EQ(curve.EndTime(), 1) << EnumName(type);
        // A flat curve, the answer to an unknown type, would fail this.
        EXPECT_NE(curve.Evaluate(0), curve.Evaluate(0.5f)) << EnumName(type);
    }
}

TEST_F(SharedTest, AValueThatNamesNoCurveIsAnsweredFlatAndIsNoError) {
    testing::internal::CaptureStderr();
    const Curve& curve = CurveManager::GetCurve(static_cast<CurveType>(42));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(curve.Evaluate(0.5f), 0);
    EXPECT_EQ(curve.Evaluate(1), 0);
    EXPECT_THAT(log, testing::ContainsRegex("(^|\n)couldn't find curve type\n")) << "an information line of its own";
}

TEST_F(SharedTest, SlowMotionAndPausesLeaveThePhysicsStepAsItWas) {
    // The step shrinks with the scale, 0.02 * 0.2 = 0.004, and is zero in a pause. Ending on 1
    // leaves time at normal speed.
    for (const float scale : {0.2f, 0.f, 1.f}) {
        TimeManager::SetScale(scale);
        EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f * scale);
    }
}

}  // namespace
}  // namespace vantorq
