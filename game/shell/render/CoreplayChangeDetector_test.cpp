#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/render/testing/RenderTestScenes.h"
#include "game/framework/core/GameManager.h"
#include "game/shell/render/CoreplayChangeDetector.h"

namespace game {
namespace {

class CoreplayChangeDetectorTest : public testsupport::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        rt = std::make_shared<engine::RenderTexture>(96, 160);
        testsupport::MakeOrthoCamera(rt);
        square = engine::GameObject::Create("Square");
        square->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad({1.0f, 1.0f}));
        auto material = engine::Material::Create("Unlit/Color");
        material->SetColor({0.9f, 0.5f, 0.2f, 1.0f});
        square->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        detector = std::make_unique<CoreplayChangeDetector>();
        detector->Init(rt);
    }
    void TearDown() override {
        detector.reset();
        RenderTest::TearDown();
    }
    // Steps until the detector has taken in n more readbacks (each frame asks for one).
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            player().Step(1.0 / 60.0);
    }
    int32_t FrameRate() { return GameManager::Instance()->TargetFrameRate(); }
    // Frames until the readbacks asked so far have arrived (the GPU's own pace), checking that no
    // frame asks for a new one.
    void ExpectNoNewReadbacks() {
        size_t pending = render().pendingReadbacks();
        for (int i = 0; i < 240 && pending > 0; ++i) {
            Frames(1);
            EXPECT_LE(render().pendingReadbacks(), pending);
            pending = render().pendingReadbacks();
        }
        Frames(3);
        EXPECT_EQ(render().pendingReadbacks(), 0u);
    }

    std::shared_ptr<engine::RenderTexture> rt;
    engine::GameObject* square = nullptr;
    std::unique_ptr<CoreplayChangeDetector> detector;
};

TEST_F(CoreplayChangeDetectorTest, AStillPictureDropsTo60AfterSixtySameReadbacksAndAChangeRaisesItAtOnce) {
    detector->StartUpdate();
    EXPECT_EQ(detector->isIdleFrameRate(), IdleState::None);
    // The first picture differs from the blank start: 120 at once.
    Frames(4);
    EXPECT_EQ(detector->isIdleFrameRate(), IdleState::NoIdle);
    EXPECT_EQ(FrameRate(), 120);
    const int32_t before = detector->sameCount();
    ASSERT_LT(before, 60);
    // Counting to 60 unchanged readbacks: one short of it the rate stays.
    Frames(59 - before);
    EXPECT_EQ(detector->sameCount(), 59);
    EXPECT_EQ(FrameRate(), 120);
    Frames(1);
    EXPECT_EQ(detector->sameCount(), 60);
    EXPECT_EQ(detector->isIdleFrameRate(), IdleState::Idle);
    EXPECT_EQ(FrameRate(), 60);
    // It stays idle and the count stops at the threshold.
    Frames(10);
    EXPECT_EQ(detector->sameCount(), 60);
    EXPECT_EQ(FrameRate(), 60);
    // A move shows in the next readbacks (a few frames late) and raises the rate at once.
    square->transform()->SetPosition({0.8f, 0.6f, 0.0f});
    int waited = 0;
    while (detector->isIdleFrameRate() == IdleState::Idle && waited < 6) {
        Frames(1);
        ++waited;
    }
    EXPECT_EQ(detector->isIdleFrameRate(), IdleState::NoIdle);
    EXPECT_EQ(FrameRate(), 120);
    EXPECT_LT(detector->sameCount(), 3);
}

TEST_F(CoreplayChangeDetectorTest, StoppedOrSwitchedOffItReadsNothingAndARestartCountsAfresh) {
    detector->StartUpdate();
    Frames(70);
    ASSERT_EQ(detector->isIdleFrameRate(), IdleState::Idle);
    detector->StopUpdate();
    ExpectNoNewReadbacks();
    // A restart resets the state and the count but keeps the last picture: no change, no raise.
    detector->StartUpdate();
    EXPECT_EQ(detector->isIdleFrameRate(), IdleState::None);
    EXPECT_EQ(detector->sameCount(), 0);
    Frames(5);
    EXPECT_EQ(detector->isIdleFrameRate(), IdleState::NoIdle);
    EXPECT_GT(detector->sameCount(), 0);
    CoreplayChangeDetector::needCheck = false;
    ExpectNoNewReadbacks();
    CoreplayChangeDetector::needCheck = true;
}

TEST_F(CoreplayChangeDetectorTest, WithoutATextureTheScreenIsWatched) {
    // A second camera draws the same square on the screen.
    testsupport::MakeOrthoCamera();
    auto screenWatcher = std::make_unique<CoreplayChangeDetector>();
    screenWatcher->Init(nullptr);
    screenWatcher->StartUpdate();
    Frames(4);
    EXPECT_EQ(screenWatcher->isIdleFrameRate(), IdleState::NoIdle);
    Frames(70);
    EXPECT_EQ(screenWatcher->isIdleFrameRate(), IdleState::Idle);
    square->transform()->SetPosition({-0.8f, 0.4f, 0.0f});
    Frames(5);
    EXPECT_EQ(screenWatcher->isIdleFrameRate(), IdleState::NoIdle);
    screenWatcher.reset();
}

TEST_F(CoreplayChangeDetectorTest, AReadbackArrivingAfterTheDetectorIsGoneIsDropped) {
    detector->StartUpdate();
    Frames(1);
    ASSERT_GT(render().pendingReadbacks(), 0u);
    detector.reset();
    Frames(4);
    EXPECT_EQ(render().pendingReadbacks(), 0u);
}

} // namespace
} // namespace game
