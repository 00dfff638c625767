/*
 * Exercises both animation helpers on one component holding two clips whose state names differ
 * from their own names. The cases cover playing by name, listing names into a fresh and a reused
 * list, the dropped list when the component is null, and clearing with the pool's active count
 * unchanged.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "game/framework/ui/AnimPlayUtil.h"
#include "game/framework/ui/AnimationClipUtil.h"
#include "game/framework/util/ListPool.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

class AnimationUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        anim = engine::GameObject::Create("Popup")->AddComponent<engine::Animation>();
        // Keeps the component from starting a clip by itself, so isPlaying reports only what
        // TryPlay started.
        anim->playAutomatically = false;
        auto open = std::make_shared<engine::AnimationClip>("PopupOpen");
        open->SetLength(0.5f);
        // The state is "Open" while the clip is "PopupOpen", which lets the tests tell the two
        // kinds of name apart.
        anim->AddClip(open, "Open");
        anim->AddClip(std::make_shared<engine::AnimationClip>("PopupClose"), "Close");
    }
    engine::Player player;
    engine::Animation* anim = nullptr;
};

TEST_F(AnimationUtilsTest, TryPlayPlaysOnlyAClipTheComponentHas) {
    EXPECT_FALSE(AnimPlayUtil::TryPlay(anim, "Idle"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(AnimPlayUtil::TryPlay(anim, "Open"));
    EXPECT_TRUE(anim->IsPlaying("Open"));
    testsupport::LogCapture log;
    EXPECT_ANY_THROW(AnimPlayUtil::TryPlay(nullptr, "Open"));
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(AnimationUtilsTest, ClipNamesAreTheClipsOwnInStateOrder) {
    std::unique_ptr<std::vector<std::string>> names;
    AnimationClipUtil::GetAllClipName(anim, names);
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::vector<std::string>{"PopupOpen", "PopupClose"}));
    // Leftover content must vanish on the next call: three entries go back to two.
    names->push_back("stale");
    AnimationClipUtil::GetAllClipName(anim, names);
    EXPECT_EQ(names->size(), 2u);
    ListPool<std::string>::Release(std::move(names));
}

TEST_F(AnimationUtilsTest, WithoutAComponentTheListIsDroppedWithAnError) {
    std::unique_ptr<std::vector<std::string>> names = ListPool<std::string>::Get();
    testsupport::LogCapture log;
    AnimationClipUtil::GetAllClipName(nullptr, names);
    EXPECT_FALSE(names);
    EXPECT_TRUE(log.Contains("[UtilModule]: Animation component cannot be null."));
}

TEST_F(AnimationUtilsTest, RemoveAllClipEmptiesTheComponentAndGivesTheScratchListBack) {
    // Compared with the count afterwards, so lists already out of the pool do not disturb the
    // check.
    const int32_t activeBefore = ListPool<std::string>::CountActive();
    AnimationClipUtil::RemoveAllClip(anim);
    EXPECT_EQ(anim->GetClipCount(), 0);
    EXPECT_EQ(ListPool<std::string>::CountActive(), activeBefore);
    AnimationClipUtil::RemoveAllClip(nullptr);
}

} // namespace
} // namespace game
