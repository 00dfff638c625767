/*
 * Checks how the static camera list and the main camera follow enabling, activation, depth, tags,
 * hierarchy and destruction. Each test builds cameras through the fixture's Make, changes their
 * state and reads the list again, comparing exact pointers in exact order, so both membership and
 * sorting are tested.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"

namespace {

using namespace engine;

class CameraListTest : public ::testing::Test {
protected:
    // The depth is set after the component is added, so the list must sort by the current depth
    // and not by the one at creation.
    Camera* Make(const char* name, float depth, Transform* parent = nullptr) {
        auto* cam = GameObject::Create(name, parent)->AddComponent<Camera>();
        cam->SetDepth(depth);
        return cam;
    }
    // A new fixture, and so a new Player, is made for each test.
    Player player;
};

TEST_F(CameraListTest, OnlyEnabledCamerasOnActiveObjectsAreListedAndEachChangeShowsAtOnce) {
    Camera* a = Make("A", 0);
    Camera* b = Make("B", 1);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a, b}));

    b->SetEnabled(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a}));
    b->SetEnabled(true);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b}));
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a, b}));

    // A camera added under an inactive parent comes in when the parent does.
    GameObject* rig = GameObject::Create("Rig");
    rig->SetActive(false);
    Camera* c = Make("C", 2, rig->transform());
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a, b}));
    rig->SetActive(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a, b, c}));

    DestroyImmediate(a);
    Destroy(rig);
    // The step gives the deferred Destroy time to take effect; c is gone too because it hangs
    // under rig.
    player.Step(1.0 / 60.0);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b}));
    player.world().ReplaceActiveScene("Next");
    EXPECT_TRUE(Camera::allCameras().empty());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraListTest, EqualDepthsKeepTheHierarchyOrderWhateverOrderTheyWereEnabledIn) {
    GameObject* root = GameObject::Create("Root");
    Camera* first = Make("First", 0, root->transform());
    Camera* second = Make("Second", 0, root->transform());
    Camera* back = Make("Back", -1);
    Camera* later = Make("Later", 0);
    first->SetEnabled(false);
    first->SetEnabled(true); // now the last one enabled
    // Back leads with depth -1; the three at 0 follow in hierarchy order: Root's children, then
    // Later.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, first, second, later}));
    // Moving an object among its siblings moves its camera among equals.
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, second, first, later}));
}

TEST_F(CameraListTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* plain = Make("Plain", -5);
    Camera* tagged = Make("Tagged", 3);
    tagged->gameObject()->SetTag("MainCamera");
    Camera* other = Make("Other", 1);
    other->gameObject()->SetTag("MainCamera");
    // Other wins with depth 1 over 3 although Tagged was made first; Plain at -5 is passed over
    // for want of the tag.
    EXPECT_EQ(Camera::main(), other);
    other->SetEnabled(false);
    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{plain}));
}

} // namespace
