/*
 * Checks the values that tweens write to their targets, along with the integer helpers in
 * MathUtil. Some tests build a tween directly and call DoUpdate with a chosen progress, which
 * leaves out the manager, easing and time. Others go through TweenUtil and advance the scene with
 * Step or Steps, so registration, easing and completion take part too. In those the interval is
 * mostly one second, so a step of 0.5 means progress 0.5 before easing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shell/testing/TweenScene.h"
#include "game/shell/tween/MathUtil.h"
#include "game/shell/tween/TweenAnchoredPos.h"
#include "game/shell/tween/TweenBezier2D.h"
#include "game/shell/tween/TweenBezier3D.h"
#include "game/shell/tween/TweenBounceY.h"
#include "game/shell/tween/TweenFade.h"
#include "game/shell/tween/TweenMove.h"
#include "game/shell/tween/TweenUtil.h"
#include "game/shell/tween/TweenVector2Action.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

class ValueTweensTest : public TweenScene {
protected:
    // The plain transform is replaced because the UI operations of TweenUtil work only on a
    // RectTransform. Use the returned pointer as the target.
    engine::RectTransform* NewRect() {
        engine::GameObject* go = engine::GameObject::Create("rect");
        return go->ReplaceTransform<engine::RectTransform>();
    }
};

// A tolerance of 0 demands equality, which the tests use where Complete must have written the end
// value itself and not a computed neighbour.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathUtilTest, BinomialsAreExactAlsoBeyondThirtyTwoBitProducts) {
    struct Case {
        int32_t m, n;
        int64_t expected;
    };
    // The lower index comes first. The last result fits in 64 bits, but the product 31 * ... * 60
    // does not, so dividing only after multiplying everything would fail here.
    const Case cases[] = {
        {0, 5, 1},          {2, 5, 10},          {5, 5, 1},
        {3, 12, 220},       {13, 26, 10400600},  // fits in 32 bits, though 14 * ... * 26 does not
        {6, 14, 3003},      {17, 34, 2333606220}, // beyond 32 bits
        {30, 60, 118264581564861424},
    };
    for (const Case& c : cases) EXPECT_EQ(MathUtil::GetCmn(c.m, c.n), c.expected) << c.m << " of " << c.n;
}

TEST(MathUtilTest, BinomialOfALargerLowerIndexIsAnError) {
    testsupport::LogCapture log;
    EXPECT_EQ(MathUtil::GetCmn(6, 5), 0);
    EXPECT_TRUE(log.Contains("Error in GetCmn"));
}

TEST(MathUtilTest, FactorialsWrapInUnsignedThirtyTwoBits) {
    EXPECT_EQ(MathUtil::Factorial(0), 1);
    EXPECT_EQ(MathUtil::Factorial(-3), 1);
    EXPECT_EQ(MathUtil::Factorial(5), 120);
    EXPECT_EQ(MathUtil::Factorial(12), 479001600);
    // 13! is 6227020800, which leaves 1932053504 after one wrap of 2^32.
    EXPECT_EQ(MathUtil::Factorial(13), static_cast<int32_t>(6227020800ULL % 4294967296ULL));
    // The product runs from the first argument down to one above the second: 5 * 4 * 3 = 60. When
    // the first is the smaller one the product is empty and gives 1.
    EXPECT_EQ(MathUtil::Factorial_n_to_mPlus1(5, 2), 60);
    EXPECT_EQ(MathUtil::Factorial_n_to_mPlus1(2, 5), 1);
    EXPECT_EQ(MathUtil::Factorial_n_to_mPlus1(20, 5), 734101504);
}

TEST_F(ValueTweensTest, MoveTruncatesXAndYOnTheWayAndEndsExact) {
    engine::Transform* t = NewTransform();
    TweenMove move({3, 3, 3}, t, 1.0f, t);
    move.DoUpdate(0.5f);
    // Halfway to 3 is 1.5 on each axis; x and y lose their fraction while z keeps it.
    ExpectVec(t->position(), {1, 1, 1.5f});
    move.DoUpdate(2.0f);
    ExpectVec(t->position(), {3, 3, 3}); // clamped
    move.Complete();
    ExpectVec(t->position(), {3, 3, 3}, 0.0f);
}

TEST_F(ValueTweensTest, AnchoredPositionTruncatesTowardZero) {
    engine::RectTransform* r = NewRect();
    TweenAnchoredPos pos({-10.6f, 5.0f}, r, 1.0f, r);
    pos.DoUpdate(0.5f);
    // Halfway to -10.6 is -5.3, which becomes -5; rounding down would give -6. Likewise 2.5
    // becomes 2. Complete then writes the end with its fraction.
    EXPECT_EQ(r->anchoredPosition(), glm::vec2(-5.0f, 2.0f));
    pos.Complete();
    EXPECT_EQ(r->anchoredPosition(), glm::vec2(-10.6f, 5.0f));
}

TEST_F(ValueTweensTest, FadeLimitsItsEndAndRereadsItsStartEveryTime) {
    engine::CanvasGroup* group = engine::GameObject::Create("g")->AddComponent<engine::CanvasGroup>();
    for (const auto& [end, limited] : {std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}}) {
        group->SetAlpha(0.5f);
        auto fade = TweenUtil::DoFade(group, end, 1.0f);
        // Three steps of half a second pass the one second interval, so the fade has completed and
        // alpha holds the limited end.
        Steps(3, 0.5);
        EXPECT_EQ(group->alpha(), limited) << end;
    }
    group->SetAlpha(0.2f);
    TweenFade fade(group, 1.0f, 1.0f, group);
    fade.SetFromCurValueStart(true);
    group->SetAlpha(0.6f);
    // The choice is already on, yet the start must move from 0.2 to 0.6. TweenToEnd's own
    // SetFromCurValueStart would return early here, so the fade has to keep its different
    // behaviour.
    fade.SetFromCurValueStart(true);
    // Progress 0 writes the start itself, which makes the chosen start visible as the alpha.
    fade.DoUpdate(0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.6f) << "a second 'on' reads again";
    fade.SetFromCurValueStart(false);
    fade.DoUpdate(0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
}

TEST_F(ValueTweensTest, QuadraticBezierMidpointAndTheFlatZOfTheTwoDimensionalForm) {
    engine::Transform* t = NewTransform();
    t->SetPosition({0, 0, 7});
    const glm::vec2 s(0, 0), c(4, 8), target(8, 0);
    TweenBezier2D flat(s, target, {c}, t, 1.0f, t);
    // At the half the three points weigh 1/4, 1/2 and 1/4: x is 4 / 2 + 8 / 4 = 4 and y is 8 / 2 =
    // 4. The z of 7 set above must become 0, since the 2D form writes a flat position.
    flat.DoUpdate(0.5f);
    ExpectVec(t->position(), {4, 4, 0});
    flat.Complete();
    ExpectVec(t->position(), {8, 0, 0});

    TweenBezier3D solid({0, 0, 0}, {8, 0, 4}, {{4, 8, 2}}, t, 1.0f, t);
    // With the same weights z is 2 / 2 + 4 / 4 = 2.
    solid.DoUpdate(0.5f);
    ExpectVec(t->position(), {4, 4, 2});
    // Only a start and a target: the straight segment.
    TweenBezier3D straight({1, 1, 1}, {3, 5, 9}, {}, t, 1.0f, t);
    // A quarter of the way from (1, 1, 1) to (3, 5, 9) adds (0.5, 1, 2).
    straight.DoUpdate(0.25f);
    ExpectVec(t->position(), {1.5f, 2, 3});
}

TEST_F(ValueTweensTest, LongBezierCurvesKeepTheirEnds) {
    // Fifteen points need coefficients whose 32-bit products overflow; the curve must still start
    // and end on its end points and stay on the line of collinear points.
    std::vector<glm::vec3> controls;
    // With the two ends these make x = 0, 1, ... 14. Evenly spaced points give x = 14 * t, so the
    // half must lie at 7; the sum of fifteen float terms is why the tolerance is wider.
    for (int i = 1; i <= 13; ++i) controls.emplace_back(static_cast<float>(i), 0, 0);
    engine::Transform* t = NewTransform();
    TweenBezier3D curve({0, 0, 0}, {14, 0, 0}, controls, t, 1.0f, t);
    ASSERT_EQ(curve.pointList().size(), 15u);
    curve.DoUpdate(0.0f);
    ExpectVec(t->position(), {0, 0, 0});
    curve.DoUpdate(1.0f);
    ExpectVec(t->position(), {14, 0, 0}, 1e-3f);
    curve.DoUpdate(0.5f);
    ExpectVec(t->position(), {7, 0, 0}, 1e-3f);
}

TEST_F(ValueTweensTest, BezierStartFollowsTheStartValueChoice) {
    engine::Transform* t = NewTransform();
    TweenBezier3D curve({0, 0, 0}, {10, 0, 0}, {}, t, 1.0f, t);
    t->SetPosition({4, 0, 0});
    // Switching on replaces the first point with the target's position and switching off puts the
    // given start back. No point is added, so the list still holds two at the end.
    curve.SetFromCurValueStart(true);
    EXPECT_EQ(curve.pointList().front(), glm::vec3(4, 0, 0));
    curve.SetFromCurValueStart(false);
    EXPECT_EQ(curve.pointList().front(), glm::vec3(0, 0, 0));
    EXPECT_EQ(curve.pointList().size(), 2u);
}

TEST_F(ValueTweensTest, OvershootingEaseCarriesCurvesButNotClampedTweens) {
    engine::Transform* flying = NewTransform("flying");
    engine::Transform* growing = NewTransform("growing");
    TweenUtil::DoBezier3D(flying, {0, 0, 0}, {10, 0, 0}, {}, 1.0f)
        ->SetEase(EaseUtil::GetEase(EaseUtil::EaseType::OutBack));
    TweenUtil::DoScale(growing, {2, 2, 2}, 1.0f)->SetEase(EaseUtil::GetEase(EaseUtil::EaseType::OutBack));
    float farthest = 0.0f, largest = 0.0f;
    // Nine steps reach only 0.9 seconds, so the largest values seen come from DoUpdate and not
    // from Complete. The curve must pass 10.5, that is, progress above 1.05, while the scale must
    // stop at exactly 2.
    for (int i = 0; i < 9; ++i) {
        Step(0.1);
        farthest = std::max(farthest, flying->position().x);
        largest = std::max(largest, growing->localScale().x);
    }
    EXPECT_GT(farthest, 10.5f);
    EXPECT_FLOAT_EQ(largest, 2.0f);
    // These steps bring the total to 1.1 seconds, past the interval, so the overshoot must have
    // given way to the exact end.
    Steps(2, 0.1);
    ExpectVec(flying->position(), {10, 0, 0}, 0.0f);
}

TEST_F(ValueTweensTest, RotateZStartsFromTheCurrentAngle) {
    engine::Transform* t = NewTransform();
    t->SetEulerAngles({0, 0, 90});
    TweenUtil::DoRoateZ(t, 180.0f, 1.0f);
    Step(0.5);
    // The 180 is an end angle, not an amount to turn: from 90 the half is 90 + 45 = 135.
    EXPECT_NEAR(t->eulerAngles().z, 135.0f, 1e-3f);
    Step(0.5);
    EXPECT_NEAR(t->eulerAngles().z, 180.0f, 1e-3f);
}

TEST_F(ValueTweensTest, RotateTakesTheShorterWayToItsEnd) {
    engine::Transform* t = NewTransform();
    TweenUtil::DoRoate(t, {0, 90, 0}, 1.0f);
    Step(0.5);
    EXPECT_NEAR(t->eulerAngles().y, 45.0f, 1e-2f);
    Step(0.5);
    EXPECT_NEAR(t->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(ValueTweensTest, PosXAndVerticalCurvesPutTheTargetAtZeroDepth) {
    engine::RectTransform* a = NewRect();
    engine::RectTransform* b = NewRect();
    engine::RectTransform* c = NewRect();
    for (engine::RectTransform* r : {a, b, c}) r->SetPosition({1, 2, 5});
    TweenUtil::DoAnchorXMove(a, 9.0f, 1.0f);
    TweenUtil::DoSineCurveY(b, 2.0f, 12.0f, 1.0f);
    TweenUtil::DoXXCurveY(c, 2.0f, 12.0f, 1.0f);
    Step(0.5);
    // All three began at z = 5 and must now be at 0. Here x is halfway from 1 to 9; the square
    // curve below has covered only a quarter of its 10 units, so its y is 2 + 2.5 = 4.5.
    ExpectVec(a->position(), {5, 2, 0});
    EXPECT_NEAR(b->position().y, 2.0f + 5.0f, 1e-4f) << "the sine term vanishes at the half";
    ExpectVec(c->position(), {1, 4.5f, 0});
    Step(0.5);
    ExpectVec(a->position(), {9, 2, 0});
    ExpectVec(b->position(), {1, 12, 0});
    ExpectVec(c->position(), {1, 12, 0});
}

TEST_F(ValueTweensTest, BounceBelowZeroProgressStaysFinite) {
    engine::RectTransform* r = NewRect();
    TweenBounceY bounce(r, 0.0f, 10.0f, 1.0f, r);
    EXPECT_FLOAT_EQ(bounce.ValueAt(0.0f), 0.0f);
    for (const float p : {-0.1f, -0.5f, -1e-4f}) {
        bounce.DoUpdate(p);
        EXPECT_TRUE(std::isfinite(r->position().y)) << p;
        // Below zero only the sine term is expected and the distance of 10 adds nothing: at -0.1 y
        // is about -1.18.
        EXPECT_NEAR(r->position().y, std::sin(6.28318530717959f * p) * 2.0f, 1e-4f) << p;
    }
    // InBack dips below zero at the start: the tween must never write NaN on its way.
    TweenUtil::DoSineCurveY(r, 0.0f, 10.0f, 1.0f)->SetEase(EaseUtil::GetEase(EaseUtil::EaseType::InBack));
    for (int i = 0; i < 10; ++i) {
        Step(0.1);
        ASSERT_TRUE(std::isfinite(r->position().y)) << i;
    }
}

TEST_F(ValueTweensTest, UiFormsOnAPlainTransformAreDroppedWithAWarning) {
    testsupport::LogCapture log;
    engine::Transform* plain = NewTransform();
    plain->SetPosition({1, 1, 1});
    TweenUtil::DoAnchorMove(plain, {5, 5}, 1.0f);
    TweenUtil::DoSineCurveY(plain, 0.0f, 5.0f, 1.0f);
    Steps(3, 0.5);
    ExpectVec(plain->position(), {1, 1, 1});
    // Each tween warns once although three steps ran, because it is dropped at the first.
    EXPECT_EQ(log.CountContaining("The object was destroyed when doTween:"), 2);
}

// A target that remembers what it was given.
class Recorder : public BaseHasVector2Action {
public:
    void SetPos(const glm::vec2& pos) override { got.push_back(pos); }
    std::vector<glm::vec2> got;
};

TEST_F(ValueTweensTest, VectorActionRunsFromItsGivenStartAndItsOwnLastValue) {
    auto* rec = engine::GameObject::Create("rec")->AddComponent<Recorder>();
    TweenVector2Action v(rec, {0, 0}, {10, 20}, 1.0f, rec);
    v.SetFromCurValueStart(true); // nothing handed over yet: starts from (0, 0)
    v.DoUpdate(0.5f);
    EXPECT_EQ(rec->got.back(), glm::vec2(5, 10));
    v.SetFromCurValueStart(false);
    // Off and on again is needed because a repeated on is ignored. The start becomes the last
    // value handed over, (5, 10), and halfway from there to (10, 20) is (7.5, 15).
    v.SetFromCurValueStart(true);
    v.DoUpdate(0.5f);
    EXPECT_EQ(rec->got.back(), glm::vec2(7.5f, 15));
    v.Complete();
    EXPECT_EQ(rec->got.back(), glm::vec2(10, 20));
}

TEST_F(ValueTweensTest, FillAmountAndScaleXReachTheirEnds) {
    engine::Image* image = engine::GameObject::Create("img")->AddComponent<engine::Image>();
    image->SetFillAmount(0.0f);
    engine::Transform* t = NewTransform();
    t->SetLocalScale({1, 4, 5});
    TweenUtil::DoFillAmount(image, 0.8f, 1.0f);
    TweenUtil::DoScaleX(t, 3.0f, 1.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
    // Only x moves, from 1 by a quarter of 2; y and z must keep the values set above.
    EXPECT_EQ(t->localScale(), glm::vec3(1.5f, 4, 5));
    Steps(4, 0.25);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.8f);
    EXPECT_EQ(t->localScale(), glm::vec3(3, 4, 5));
}

} // namespace
} // namespace game
