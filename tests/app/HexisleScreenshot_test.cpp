// The desktop program run headless: --screenshot writes a PNG of the last frame with no display.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/render/ScreenCapture.h"

namespace {

TEST(HexisleScreenshotTest, HeadlessRunWritesThePictureOfItsLastFrame) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("hexisle_shot_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "last.png").string();
    const std::string cmd = std::string(HEXISLE_APP) + " --headless --frames 3 --data-dir " +
                            (dir / "data").string() + " --screenshot " + shot;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    engine::PixelData pixels;
    ASSERT_TRUE(engine::ScreenCapture::LoadPng(shot, pixels));
    EXPECT_EQ(pixels.width, 540);
    EXPECT_EQ(pixels.height, 960);
    std::filesystem::remove_all(dir);
}

TEST(HexisleScreenshotTest, UnwritableScreenshotPathFails) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("hexisle_shot_fail_" + std::to_string(getpid()));
    const std::string cmd = std::string(HEXISLE_APP) + " --headless --frames 1 --data-dir " +
                            (dir / "data").string() +
                            " --screenshot /nonexistent-folder/x.png > /dev/null 2>&1";
    EXPECT_NE(std::system(cmd.c_str()), 0);
    std::filesystem::remove_all(dir);
}

// An error line naming a path with a byte that is not UTF-8 aborted the program: the crash report
// of that line threw, and the throw came out of the logger. The run now fails honestly.
TEST(HexisleScreenshotTest, AnUnwritablePathWithAnOddByteFailsWithoutAborting) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("hexisle_shot_odd_" + std::to_string(getpid()));
    const std::string cmd = std::string(HEXISLE_APP) + " --headless --frames 200 --data-dir " + (dir / "data").string() +
                            " --screenshot '/nonexistent-caf\xE9/x.png' > " + (dir.string() + ".log") + " 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::filesystem::remove_all(dir);
    std::filesystem::remove(dir.string() + ".log");
}

} // namespace
