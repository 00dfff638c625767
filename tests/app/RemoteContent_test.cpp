// Remote content on the desktop, end to end through the start-up: island 2's bundles come from a
// content folder through the asset lists, the download, the checksum and the cache, stay in the
// cache across a restart with the folder emptied, and a normal start logs no error.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/testing/GameTestFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/net/testing/TestFrames.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/settings/RemoteContentRoot.h"
#include "game/meta/island/IslandSceneResMgr.h"

namespace {

namespace fs = std::filesystem;
using game::ABDownloadMgr;
using game::IslandSceneResMgr;

constexpr int32_t kIsland = 2;

class RemoteContentTest : public testsupport::GameTest {
protected:
    // A content folder of the test's own, holding what the build's own holds.
    fs::path MakeContentFolder() {
        const fs::path folder = dir_ / "content";
        fs::create_directories(folder);
        fs::copy(engine::Resources::BuiltRemoteContentFolder(), folder, fs::copy_options::recursive);
        return folder;
    }
    // The island's scene settings, scene, music and preview.
    static std::vector<std::string> Keys() {
        return {IslandSceneResMgr::GetSOResKey(kIsland), IslandSceneResMgr::GetSceneResKey(kIsland),
                IslandSceneResMgr::GetMusicResKey(kIsland), IslandSceneResMgr::GetPreResKey(kIsland)};
    }
    // Frames until the condition holds; the files move on threads of their own.
    bool StepUntil(const std::function<bool()>& done) { return engine::TestFrames::StepUntil(app_->player(), done); }
};

TEST_F(RemoteContentTest, AnIslandComesFromTheContentFolderAndStaysInTheCacheAcrossARestart) {
    const fs::path folder = MakeContentFolder();
    options_.contentRoot = folder.string();
    testsupport::LogCapture log;
    ASSERT_TRUE(StartPastWelcome());
    EXPECT_EQ(log.Errors(), 0) << "a normal start logs no error";
    const std::vector<std::string> keys = Keys();
    ASSERT_EQ(IslandSceneResMgr::Instance().GetDownloadResKeys(kIsland), keys);
    ASSERT_FALSE(IslandSceneResMgr::Instance().CheckAllSceneResExist(kIsland));

    IslandSceneResMgr::Instance().DownLoadAllSceneRes(kIsland);
    ASSERT_TRUE(StepUntil([&] { return IslandSceneResMgr::Instance().CheckAllSceneResExist(kIsland); }));
    ASSERT_TRUE(StepUntil([&] { return !ABDownloadMgr::ExistABIsDownloading(); }));
    EXPECT_TRUE(ABDownloadMgr::CheckABExist(keys, false));
    EXPECT_EQ(log.Errors(), 0);

    // A new process, the folder emptied: the island still loads, from the download folder.
    Quit();
    fs::remove_all(folder / "remote");
    Start();
    ASSERT_TRUE(FramesUntil([&] { return app_->ready(); }));
    EXPECT_TRUE(ABDownloadMgr::CheckABExist(keys, false));
    EXPECT_TRUE(IslandSceneResMgr::Instance().CheckAllSceneResExist(kIsland));
    std::shared_ptr<engine::Prefab> scene;
    bool answered = false;
    IslandSceneResMgr::Instance().LoadScenePrefabAsync(kIsland, [&](const std::shared_ptr<engine::Prefab>& p) {
        scene = p;
        answered = true;
    });
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_NE(scene, nullptr);
    EXPECT_FALSE(ABDownloadMgr::CheckIsDownloading(keys.front()));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(RemoteContentTest, AMissingContentFolderIsOneErrorLineAndTheGamePlaysOn) {
    options_.contentRoot = (dir_ / "nowhere").string();
    testsupport::LogCapture log;
    ASSERT_TRUE(StartPastWelcome());
    IslandSceneResMgr::Instance().DownLoadAllSceneRes(kIsland);
    Frames(10);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(log.CountContaining("The remote content folder " + (dir_ / "nowhere").string() + " does not exist"), 1);
    EXPECT_FALSE(IslandSceneResMgr::Instance().CheckAllSceneResExist(kIsland));
}

TEST_F(RemoteContentTest, ByDefaultTheBuildsOwnFolderServesEveryRemoteBundle) {
    options_.contentRoot.reset();
    testsupport::LogCapture log;
    ASSERT_TRUE(StartPastWelcome());
    EXPECT_EQ(game::RemoteContentRoot::Folder(), fs::canonical(engine::Resources::BuiltRemoteContentFolder()).string());
    IslandSceneResMgr::Instance().DownLoadAllSceneRes(kIsland);
    EXPECT_TRUE(ABDownloadMgr::CheckIsDownloading(Keys().front()));
    ASSERT_TRUE(StepUntil([&] { return IslandSceneResMgr::Instance().CheckAllSceneResExist(kIsland); }));
    EXPECT_EQ(log.Errors(), 0);
}

} // namespace
