/*
 * Checks LocalFileAddress on a real folder tree in the temporary directory, since symlinks and
 * missing files need a file system. The fixture builds a content folder with files and links, plus
 * files beside it that must stay out of reach. One test covers accepted addresses, one runs a
 * table of refused ones and compares the reason, and the last covers the plain text functions.
 */
#include "engine/net/LocalFileAddress.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written before the
    // next step.
    std::ofstream(file, std::ios::binary) << text;
}

// A content folder with a bundle, a folder and links inside it, and files beside it that no
// address may reach.
class LocalFileAddressTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    LocalFileAddressTest() : base_(fs::temp_directory_path() / ("hexisle_local_" + std::to_string(getpid()))) {
        // Clears what an earlier run with the same id may have left, since create_symlink fails on
        // an existing name.
        fs::remove_all(base_);
        Write(root() / "remote" / "mod" / "a.ab", "bundle");
        Write(root() / "remote" / "with space" / "b c.ab", "spaced");
        Write(base_ / "secret.txt", "secret");
        // The sibling's name begins with "content", so a prefix comparison without the closing
        // slash would let it pass.
        Write(base_ / "content-evil" / "remote" / "x.ab", "evil");
        // Three links: out.ab leads to a file outside, up to the parent of the content folder, and
        // in.ab to a file that stays inside.
        fs::create_symlink(base_ / "secret.txt", root() / "remote" / "out.ab");
        fs::create_symlink(base_, root() / "remote" / "up");
        fs::create_symlink(root() / "remote" / "mod" / "a.ab", root() / "remote" / "in.ab");
    }
    // remove_all deletes the links themselves and does not follow them, so the link back up to
    // base_ does no harm.
    ~LocalFileAddressTest() override { fs::remove_all(base_); }

    fs::path root() const { return base_ / "content"; }
    std::string Url(const std::string& tail) const { return "file://" + root().string() + tail; }

    fs::path base_;
};

TEST_F(LocalFileAddressTest, AcceptsOnlyRegularFilesInsideTheFolder) {
    std::string error;
    const auto plain = LocalFileAddress::Resolve(Url("/remote/mod/a.ab"), root().string(), error);
    ASSERT_TRUE(plain) << error;
    // Compared with the canonical path because the temporary directory may itself be reached
    // through a symlink.
    EXPECT_EQ(*plain, fs::canonical(root() / "remote" / "mod" / "a.ab").string());
    // An address made from a path with spaces reads back to that path.
    const auto spaced = LocalFileAddress::Resolve(
        LocalFileAddress::FromPath((root() / "remote" / "with space" / "b c.ab").string()), root().string(), error);
    ASSERT_TRUE(spaced) << error;
    EXPECT_EQ(*spaced, fs::canonical(root() / "remote" / "with space" / "b c.ab").string());
    // A link that stays inside the folder names its target.
    const auto link = LocalFileAddress::Resolve(Url("/remote/in.ab"), root().string(), error);
    ASSERT_TRUE(link) << error;
    EXPECT_EQ(*link, *plain);
    // A missing file inside the folder passes only when it need not exist yet.
    EXPECT_FALSE(LocalFileAddress::Resolve(Url("/remote/mod/later.ab"), root().string(), error));
    EXPECT_TRUE(LocalFileAddress::Resolve(Url("/remote/mod/later.ab"), root().string(), error, false));
    // The link up resolves to base_, so the target would be base_/later.ab: outside, and refused
    // even though it need not exist.
    EXPECT_FALSE(LocalFileAddress::Resolve(Url("/remote/up/later.ab"), root().string(), error, false));
}

TEST_F(LocalFileAddressTest, RefusesEveryAddressThatCouldLeaveTheFolder) {
    const std::string r = root().string();
    // Each row holds an address, the content folder and a part of the expected reason. "%2E%2E"
    // decodes to ".." and fails the segment test, while "%2F" already fails in decoding. A double
    // slash shares the dot-segment message. The folder's own address counts as outside, because a
    // file must lie below it.
    const struct {
        std::string url;
        std::string folder;
        std::string why;
    } cases[] = {
        {Url("/remote/../../secret.txt"), r, "dot segment"},
        {Url("/remote/./mod/a.ab"), r, "dot segment"},
        {Url("/remote//mod/a.ab"), r, "dot segment"},
        {Url("/remote/%2E%2E/%2E%2E/secret.txt"), r, "dot segment"},
        {Url("/remote/..%2F..%2Fsecret.txt"), r, "encoded separator"},
        {Url("/remote/..%2f..%2fsecret.txt"), r, "encoded separator"},
        {Url("/remote/..%5C..%5Csecret.txt"), r, "encoded separator"},
        {Url("/remote/mod/a.ab%00.png"), r, "encoded separator"},
        {Url("/remote/mod/a.ab%zz"), r, "broken escape"},
        {Url("/remote/mod/a.ab%2"), r, "broken escape"},
        {Url("/remote/..\\..\\secret.txt"), r, "backslash"},
        {Url("/remote/mod/a.ab?x=1"), r, "query"},
        {Url("/remote/mod/a.ab#x"), r, "fragment"},
        {Url("/remote/out.ab"), r, "outside"},
        {Url("/remote/up/secret.txt"), r, "outside"},
        {"file://" + (base_ / "secret.txt").string(), r, "outside"},
        {"file://" + (base_ / "content-evil" / "remote" / "x.ab").string(), r, "outside"},
        {"file://" + r, r, "outside"},
        {Url("/remote/mod"), r, "not a file"},
        {Url("/remote/mod/missing.ab"), r, "No such file"},
        {Url("/remote/up/missing.ab"), r, "outside"},
        {"file://host" + r + "/remote/mod/a.ab", r, "host"},
        {"file:remote/mod/a.ab", r, "not a file:// address"},
        {"FILE://" + r + "/remote/mod/a.ab", r, "not a file:// address"},
        {"https://example.com/a.ab", r, "not a file:// address"},
        {Url("/remote/mod/a.ab"), "", "no local content folder"},
        {Url("/remote/mod/a.ab"), (base_ / "nowhere").string(), "does not exist"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LocalFileAddress::Resolve(c.url, c.folder, error)) << c.url;
        // Matching the reason shows that the intended test refused the address and not an earlier
        // one by accident.
        EXPECT_NE(error.find(c.why), std::string::npos) << c.url << ": " << error;
    }
}

TEST(LocalFileAddress, MakesAddressesOfPaths) {
    EXPECT_EQ(LocalFileAddress::FromPath("/a/b-c_d.e~f"), "file:///a/b-c_d.e~f");
    // The space (0x20) and the percent sign (0x25) are encoded; leaving the latter bare would make
    // it read as the start of an escape.
    EXPECT_EQ(LocalFileAddress::FromPath("/a b/%"), "file:///a%20b/%25");
    // A two-byte UTF-8 letter is encoded byte by byte, giving two escapes.
    EXPECT_EQ(LocalFileAddress::FromPath("/\xC3\xA9"), "file:///%C3%A9");
    EXPECT_TRUE(LocalFileAddress::IsLocal("File:///x"));
    EXPECT_FALSE(LocalFileAddress::IsLocal("https://x"));
}

} // namespace
} // namespace engine
