/*
 * Runs the bundle builder over the sample content and checks what lands on disk: which files go to
 * the packed data, resources and server folders, how a bundle is stored, what the remote asset
 * list records, and that bad content fails with a fitting message. The fixture gives each test its
 * own scratch root, below which every build writes to a tree named by its tag. Only the test that
 * damages the content works on a copy of it. The last test calls static helpers and needs no
 * scratch folder.
 */
#include "tools/bundler/BundleBuilder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"

namespace {

namespace fs = std::filesystem;
const fs::path kContent = HEXISLE_TESTDATA "/content";

// Reads in binary so byte comparisons hold. A file that cannot be opened reads as an empty string,
// not as an error.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class BundleBuilderTest : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs out of each other's folders. The root is
    // cleared but not created, so whatever writes below it must make its own folders.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("hexisle_bundler_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    // The tag separates builds within one test. The three output folders share the parent
    // root_/tag, so one check on that parent covers them all.
    tools::BundleBuilder::Options Out(const fs::path& content, const std::string& tag) const {
        return {content.string(), (root_ / tag / "data").string(), (root_ / tag / "res").string(),
                (root_ / tag / "server").string()};
    }
    // A writable copy of the test content, for cases that change it.
    fs::path CopyContent() const {
        // The target exists before the copy, so the content's children land directly in it; it
        // sits below root_ and goes with it in TearDown.
        const fs::path copy = root_ / "content";
        fs::create_directories(copy);
        fs::copy(kContent, copy, fs::copy_options::recursive);
        return copy;
    }
    fs::path root_;
};

TEST_F(BundleBuilderTest, LaysOutLocalRemoteListsAndResources) {
    tools::BundleBuilder builder(Out(kContent, "a"));
    ASSERT_TRUE(builder.Build()) << builder.error();
    const fs::path data = root_ / "a" / "data";
    for (const char* f :
         {"local/base/shared.ab", "local/mid/items.ab", "local/top/screens.ab", "remote/listmod/cfg.ab",
          "remote/listmod/V2/RemoteListSubV5/RemoteAssetsList.ab", "AssetBundleManifest"})
        EXPECT_TRUE(fs::exists(data / f)) << f;
    // Not packed: only on the server, under its download key.
    EXPECT_FALSE(fs::exists(data / "remote/listmod/extra_v2.ab"));
    // A remote bundle reaches the server whether it is packed or not: cfg is in both places, extra
    // in this one alone.
    EXPECT_TRUE(fs::exists(root_ / "a" / "server" / "remote/listmod/extra_v2.ab"));
    EXPECT_TRUE(fs::exists(root_ / "a" / "server" / "remote/listmod/cfg.ab"));
    EXPECT_TRUE(fs::exists(root_ / "a" / "res" / "AssetBundleSettings.asset"));
    EXPECT_FALSE(fs::exists(data / "local/_ignored.ab"));

    const std::vector<std::string> keys = [&] {
        std::vector<std::string> k;
        for (const auto& b : builder.bundles())
            k.push_back(b.key);
        return k;
    }();
    // Keys carry no local or remote prefix, and extra keeps its own key although its file is named
    // extra_v2. Comparing vectors fixes the order too.
    EXPECT_EQ(keys, (std::vector<std::string>{"base/shared", "listmod/cfg", "listmod/extra", "mid/items",
                                              "top/screens"}));

    // The stored form: the first 12 bytes twice, then a standard zip.
    const std::string stored = Slurp(data / "local/top/screens.ab");
    EXPECT_EQ(stored.substr(0, 12), stored.substr(12, 12));
    const fs::path inner = root_ / "inner.zip";
    // The temporary stream closes at the end of this statement, so unzip reads a complete file.
    std::ofstream(inner, std::ios::binary) << stored.substr(12);
    EXPECT_EQ(std::system(("unzip -tqq " + inner.string() + " >/dev/null").c_str()), 0);
    // The manifest is plain.
    EXPECT_EQ(Slurp(data / "AssetBundleManifest").substr(0, 2), "PK");

    auto top = engine::AssetBundle::LoadFromFile((data / "local/top/screens.ab").string(), 0, 12);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->index().dependencies,
              (std::vector<std::string>{"local/mid/items.ab", "local/base/shared.ab"}));
    EXPECT_EQ(top->GetAllAssetNames(), (std::vector<std::string>{"Config.json", "Screen.prefab"}));
}

TEST_F(BundleBuilderTest, AssetListsCarryChecksumSizeAndVersions) {
    tools::BundleBuilder builder(Out(kContent, "a"));
    ASSERT_TRUE(builder.Build()) << builder.error();
    const fs::path data = root_ / "a" / "data";
    auto listBundle = engine::AssetBundle::LoadFromFile(
        (data / "remote/listmod/V2/RemoteListSubV5/RemoteAssetsList.ab").string(), 0, 12);
    ASSERT_NE(listBundle, nullptr);
    auto text = listBundle->LoadAsset<engine::TextAsset>("RemoteAssetsList.json");
    ASSERT_NE(text, nullptr);
    const auto list = nlohmann::json::parse(text->text());
    EXPECT_EQ(list["ver"], 2);
    EXPECT_EQ(list["sver"], 5);
    EXPECT_EQ(list["headUrl"], "http://127.0.0.1:9/head");
    // Stops here on a wrong count, since elements 0 and 1 are read next.
    ASSERT_EQ(list["bundleList"].size(), 2u);
    const auto& cfg = list["bundleList"][0];
    EXPECT_EQ(cfg["Key"], "listmod/cfg");
    EXPECT_EQ(cfg["Local"], 1);
    // Size is measured on the stored file, so it includes anything put in front of the zip.
    EXPECT_EQ(cfg["Size"].get<int64_t>(),
              static_cast<int64_t>(fs::file_size(data / "remote/listmod/cfg.ab")));
    const std::string crc = cfg["Crc"];
    EXPECT_EQ(crc.size(), 32u);
    EXPECT_EQ(crc.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    const auto& extra = list["bundleList"][1];
    EXPECT_EQ(extra["DownloadKey"], "listmod/extra_v2");
    EXPECT_EQ(extra["Local"], 0);
    // The bundle has versions of its own, 2 and 7, apart from the list's 2 and 5.
    EXPECT_EQ(extra["Ver"], 2);
    EXPECT_EQ(extra["Sver"], 7);
}

TEST_F(BundleBuilderTest, SameInputSameBytes) {
    tools::BundleBuilder a(Out(kContent, "a"));
    tools::BundleBuilder b(Out(kContent, "b"));
    ASSERT_TRUE(a.Build() && b.Build());
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(root_ / "a")) {
        if (!e.is_regular_file()) continue;
        ++files;
        // The path below a is looked up below b: a/data/x pairs with b/data/x. A missing twin
        // reads as empty and fails against a file with content.
        const fs::path twin = root_ / "b" / fs::relative(e.path(), root_ / "a");
        EXPECT_EQ(Slurp(e.path()), Slurp(twin)) << e.path();
    }
    // Without a minimum, an empty output tree would pass with nothing compared.
    EXPECT_GT(files, 8u);
}

TEST_F(BundleBuilderTest, InvalidContentIsRefusedAndNothingIsWritten) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
        const char* message;
    };
    const auto options = [](const std::string& text) {
        // The text is captured by value because the change runs after options has returned.
        return [text](const fs::path& c) { std::ofstream(c / "bundles.json") << text; };
    };
    const std::vector<Case> cases = {
        {"upper-case folder",
         [](const fs::path& c) {
             fs::create_directories(c / "Base/x");
             std::ofstream(c / "Base/x/a.txt") << 1;
         },
         "not a valid bundle key"},
        {"missing dependency", options(R"({"bundles": {"top/screens": {"dependencies": ["no/such"]}}})"),
         "not a bundle"},
        {"cycle",
         options(
             R"({"bundles": {"base/shared": {"dependencies": ["mid/items"]}, "mid/items": {"dependencies": ["base/shared"]}}})"),
         "dependency cycle"},
        {"remote dependency", options(R"({"bundles": {"top/screens": {"dependencies": ["listmod/cfg"]}}})"),
         "remote-class"},
        {"unknown key", options(R"({"bundles": {"gone/away": {}}})"), "has no folder"},
        {"bad download key", options(R"({"bundles": {"listmod/cfg": {"downloadKey": "../x"}}})"),
         "download key"},
        {"reserved name", [](const fs::path& c) { std::ofstream(c / "base/shared/bundle.json") << 1; },
         "reserved"},
        {"no settings", [](const fs::path& c) { fs::remove(c / "_resources/AssetBundleSettings.asset"); },
         "missing"},
    };
    for (const Case& c : cases) {
        // Starts each case from untouched content; the copy would also throw on files left by the
        // case before, as it does not overwrite.
        fs::remove_all(root_);
        const fs::path content = CopyContent();
        c.change(content);
        tools::BundleBuilder builder(Out(content, "x"));
        EXPECT_FALSE(builder.Build()) << c.name;
        EXPECT_NE(builder.error().find(c.message), std::string::npos) << c.name << ": " << builder.error();
        EXPECT_FALSE(fs::exists(root_ / "x")) << c.name;
    }
}

TEST(BundleBuilderKeyTest, KeysAndStoredForm) {
    for (const char* good : {"common/1config", "listlevels/mainlevel", "a_b/c-d.e"})
        EXPECT_TRUE(tools::BundleBuilder::IsValidKey(good)) << good;
    for (const char* bad : {"Common/1config", "a//b", "/a", "a/../b", "a\\b", "", "a b", "ä"})
        EXPECT_FALSE(tools::BundleBuilder::IsValidKey(bad)) << bad;
    // Sixteen distinct bytes show any shift: the result is 12 + 16 = 28 long, with 0 to 11 first
    // and then 0 to 15 from index 12.
    std::vector<uint8_t> sixteen(16);
    for (uint8_t i = 0; i < 16; ++i)
        sixteen[i] = i;
    const auto stored = tools::BundleBuilder::StoredForm(sixteen);
    ASSERT_EQ(stored.size(), 28u);
    for (uint8_t i = 0; i < 12; ++i)
        EXPECT_EQ(stored[i], i);
    for (uint8_t i = 0; i < 16; ++i)
        EXPECT_EQ(stored[12 + i], i);
}

} // namespace
