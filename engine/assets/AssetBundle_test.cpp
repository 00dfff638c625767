/*
 * Exercises opening, loading from and unloading asset bundles, plus the manifest and the file-kind
 * and path helpers. Most tests read real bundles from the data folder of the binary directory, so
 * those must exist before the tests run. The fixture gives each test its own scratch directory and
 * a Player whose frames deliver asynchronous results. Damaged bundles are edited copies of the
 * real one, made by WriteVariant.
 */
#include "engine/assets/AssetBundle.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Player.h"
#include "engine/log/testing/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;

const std::string kData = HEXISLE_BINARY_DIR "/data";
const std::string kConfig = kData + "/local/common/1config.ab";
// Where the bundle proper starts inside kConfig. The sizes 11 and 12 in the damaged cases and the
// expected log text depend on this value.
constexpr uint64_t kHeader = 12;

class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("hexisle_assetbundle_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same name may have left if it never reached
        // TearDown.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the frames that deliver what the workers have finished.
    void Settle() {
        // The wait has to come first: a frame stepped while a worker is still busy would have
        // nothing to deliver, and the checks after Settle would depend on timing.
        engine::WorkerPool::Shared().WaitIdle();
        player_.Step(1.0 / 60.0);
    }
    // Reads the whole real bundle into memory, lets the callback edit it and writes the result to
    // the scratch directory, so the source bundle is never changed.
    std::string WriteVariant(const std::string& name, const std::function<void(std::string&)>& change) {
        std::ifstream in(kConfig, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        change(bytes);
        const fs::path p = dir_ / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is handed out.
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }

    engine::Player player_;
    fs::path dir_;
};

TEST_F(AssetBundleTest, OpensAStoredBundleAtItsOffset) {
    auto bundle = AssetBundle::LoadFromFile(kConfig, 0, kHeader);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "local/common/1config.ab");
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"AudioConfig.json", "UIConfig.json"}));
    auto text = bundle->LoadAsset<engine::TextAsset>("UIConfig.json");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name(), "UIConfig.json");
    // Compares pointers: a second load while the first result is held must give the same object,
    // not an equal copy.
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("UIConfig.json"), text);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Nope.json"), nullptr);
    // A file's kind decides what it can become.
    EXPECT_EQ(bundle->LoadAsset<engine::Prefab>("UIConfig.json"), nullptr);
}

TEST_F(AssetBundleTest, UnloadWithObjectsLetsGoOfTheAssets) {
    auto bundle = AssetBundle::LoadFromFile(kConfig, 0, kHeader);
    // The shared pointer returned here dies with the statement. That the weak one is still alive
    // on the next line shows that something other than the test holds the asset.
    std::weak_ptr<engine::TextAsset> weak = bundle->LoadAsset<engine::TextAsset>("UIConfig.json");
    EXPECT_FALSE(weak.expired());
    bundle->Unload(true);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(bundle->isUnloaded());
    // An unloaded bundle object can still be called, but it gives no more assets.
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("UIConfig.json"), nullptr);
}

TEST_F(AssetBundleTest, AsyncOpeningAndLoadingCompleteOnALaterFrame) {
    auto open = AssetBundle::LoadFromFileAsync(kConfig, 0, kHeader);
    int completions = 0;
    open->completed.Add([&](engine::AsyncOperation&) { ++completions; });
    // After this the work is finished but no frame has run, so a request that is already done
    // would have completed outside the frame loop.
    engine::WorkerPool::Shared().WaitIdle();
    EXPECT_FALSE(open->isDone()); // never inside the starting call nor off the frame loop
    Settle();
    ASSERT_TRUE(open->isDone());
    EXPECT_EQ(completions, 1);
    ASSERT_NE(open->assetBundle(), nullptr);

    auto a = open->assetBundle()->LoadAssetAsync<engine::TextAsset>("AudioConfig.json");
    // An unknown asset name must still complete its request, with a null asset, or anyone waiting
    // on it would wait forever.
    auto b = open->assetBundle()->LoadAssetAsync<engine::TextAsset>("Missing.json");
    EXPECT_FALSE(a->isDone());
    Settle();
    ASSERT_TRUE(a->isDone() && b->isDone());
    ASSERT_NE(a->asset(), nullptr);
    // Comparing with the source file shows that the text comes through packing and loading byte
    // for byte.
    std::ifstream source(HEXISLE_SOURCE_DIR "/content/common/1config/AudioConfig.json", std::ios::binary);
    EXPECT_EQ(a->asset()->text(), std::string(std::istreambuf_iterator<char>(source), {}));
    EXPECT_EQ(b->asset(), nullptr);
}

TEST_F(AssetBundleTest, DamagedFilesAreRefusedWithoutAnErrorLine) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> change;
        uint64_t offset;
    };
    // Eleven bytes is one short of the header, and twelve is a header with nothing after it. The
    // last case leaves the bytes alone and gives a wrong offset instead.
    const std::vector<Case> cases = {
        {"truncated.ab", [](std::string& b) { b.resize(11); }, kHeader},
        {"exactly_header.ab", [](std::string& b) { b.resize(12); }, kHeader},
        {"cut_in_half.ab", [](std::string& b) { b.resize(b.size() / 2); }, kHeader},
        {"garbage.ab", [](std::string& b) { b.assign(400, 'x'); }, kHeader},
        {"wrong_offset.ab", [](std::string&) {}, 3},
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        const std::string path = WriteVariant(c.name, c.change);
        EXPECT_EQ(AssetBundle::LoadFromFile(path, 0, c.offset), nullptr) << c.name;
        // The same file goes through the asynchronous path too, where failure means a finished
        // request without a bundle.
        auto request = AssetBundle::LoadFromFileAsync(path, 0, c.offset);
        Settle();
        EXPECT_TRUE(request->isDone()) << c.name;
        EXPECT_EQ(request->assetBundle(), nullptr) << c.name;
    }
    EXPECT_EQ(AssetBundle::LoadFromFile((dir_ / "none.ab").string(), 0, kHeader), nullptr);
    // The caller decides what a failed opening means; the engine only explains it.
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(log.Contains("shorter than its 12-byte header"));
}

TEST_F(AssetBundleTest, ADamagedEntryGivesNull) {
    // Flip bytes inside the compressed data of the last entry; the index stays readable.
    const std::string path = WriteVariant("flipped.ab", [](std::string& b) {
        const size_t at = b.rfind("UIConfig.json");
        // The name has to occur at least twice from byte 40 on. The edit goes after the first of
        // these and leaves the last occurrence alone.
        const size_t local = b.find("UIConfig.json", 40);
        ASSERT_NE(local, std::string::npos);
        ASSERT_NE(at, local);
        // The name is 13 characters long, so offsets 14 and 15 are the second and third bytes
        // after it. XOR with a non-zero value is certain to change a byte.
        b[local + 14] ^= 0x5a;
        b[local + 15] ^= 0x5a;
    });
    auto bundle = AssetBundle::LoadFromFile(path, 0, kHeader);
    // The damage shows only when the entry itself is read: the bundle opens, and its other asset
    // still loads.
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("UIConfig.json"), nullptr);
    EXPECT_NE(bundle->LoadAsset<engine::TextAsset>("AudioConfig.json"), nullptr);
}

TEST_F(AssetBundleTest, CrcCheckRefusesAnotherBundle) {
    // File and offset are those of the successful openings, so only the second argument, 0
    // elsewhere, can cause the refusal.
    EXPECT_EQ(AssetBundle::LoadFromFile(kConfig, 12345, kHeader), nullptr);
}

TEST_F(AssetBundleTest, ManifestListsEveryBundleWithItsDependencies) {
    // The manifest bundle is opened at offset 0, unlike kConfig, which is opened past its header.
    auto bundle = AssetBundle::LoadFromFile(kData + "/AssetBundleManifest", 0, 0);
    ASSERT_NE(bundle, nullptr);
    auto manifests = bundle->LoadAllAssets<engine::AssetBundleManifest>();
    ASSERT_EQ(manifests.size(), 1u);
    const auto all = manifests[0]->GetAllAssetBundles();
    EXPECT_NE(std::find(all.begin(), all.end(), "local/common/1config.ab"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "remote/listcommon/1config.ab"), all.end());
    auto config = AssetBundle::LoadFromFile(kConfig, 0, kHeader);
    // The hash is recorded twice, in the manifest and in the bundle's own index, and the two must
    // agree.
    EXPECT_EQ(manifests[0]->GetAssetBundleHash("local/common/1config.ab"), config->index().hash);
    EXPECT_TRUE(manifests[0]->GetDirectDependencies("local/nothing.ab").empty());
}

TEST(AssetBundleManifestTest, AllDependenciesFollowTheChainOnce) {
    // c is reached both from a directly and through b, so a walk that did not check for repeats
    // would list it twice.
    const std::map<std::string, engine::AssetBundleManifest::BundleInfo> bundles = {
        {"a", {{"b", "c"}, "1"}}, {"b", {{"c"}, "2"}}, {"c", {{"d"}, "3"}}, {"d", {{}, "4"}}};
    const std::string text = engine::AssetBundleManifest::ToJson(bundles);
    std::string error;
    auto manifest =
        engine::AssetBundleManifest::FromBytes("m", engine::Bytes(text.begin(), text.end()), error);
    ASSERT_NE(manifest, nullptr) << error;
    EXPECT_EQ(manifest->GetDirectDependencies("a"), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(manifest->GetAllDependencies("a"), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(manifest->GetAssetBundleHash("c"), "3");
    // An empty object is valid JSON but has no "bundles" member, so this covers the failure after
    // parsing.
    EXPECT_EQ(engine::AssetBundleManifest::FromBytes("m", engine::Bytes{'{', '}'}, error), nullptr);
}

TEST(AssetKindTest, KindsFollowTheExtension) {
    // The upper-case extension checks that letter case does not matter here, and the name without
    // an extension below falls back to TextAsset.
    EXPECT_EQ(engine::AssetKindForFile("a.PNG"), "Texture2D");
    EXPECT_EQ(engine::AssetKindForFile("GlobalTip.prefab"), "Prefab");
    EXPECT_EQ(engine::AssetKindForFile("IslandAniConfig.asset"), "ScriptableSettings");
    EXPECT_EQ(engine::AssetKindForFile("key.json"), "TextAsset");
    EXPECT_EQ(engine::AssetKindForFile("noext"), "TextAsset");
    // Refused are the empty path, a leading or trailing slash, an empty segment, "." and ".."
    // segments, and a backslash.
    for (const char* bad : {"", "/a", "a//b", "a/../b", "..", "a\\b", "a/", "./a"})
        EXPECT_FALSE(engine::IsPlainRelativePath(bad)) << bad;
    for (const char* good : {"a", "common/1config", "Settings/NetworkSetting", "a.b/c"})
        EXPECT_TRUE(engine::IsPlainRelativePath(good)) << good;
}

} // namespace

// The fixture and constants sit in the unnamed namespace above, whose names stay visible in the
// rest of this source file.
TEST_F(AssetBundleTest, UnloadUnusedAssetsDropsOnlyWhatNobodyHolds) {
    auto bundle = AssetBundle::LoadFromFile(kConfig, 0, kHeader);
    ASSERT_NE(bundle, nullptr);
    std::shared_ptr<engine::TextAsset> held = bundle->LoadAsset<engine::TextAsset>("UIConfig.json");
    // Only a weak pointer is kept, so after this line the test itself no longer holds
    // AudioConfig.json, while held keeps UIConfig.json in use.
    std::weak_ptr<engine::TextAsset> loose = bundle->LoadAsset<engine::TextAsset>("AudioConfig.json");
    ASSERT_FALSE(loose.expired());
    // The call names no bundle, so the count has only a lower bound, and AudioConfig.json alone
    // accounts for one.
    EXPECT_GE(engine::Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(loose.expired());
    // The held one stays the same object; the dropped one is read again on demand.
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("UIConfig.json"), held);
    EXPECT_NE(bundle->LoadAsset<engine::TextAsset>("AudioConfig.json"), nullptr);
    EXPECT_EQ(held->sourceBundle(), bundle);
}
