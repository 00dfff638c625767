/*
 * Compares the JSON as text, so key order, spacing and escaping count as much as the values. The
 * records come from one helper that varies only the reduced flag, the tracking state and the
 * density.
 */
#include "game/framework/device/BasicInfo.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The model holds quotation marks so that the expected texts also cover escaping.
BasicInfo Make(bool reduced, int32_t track = 3, float dpi = 420.0f) {
    return BasicInfo(reduced, track, "ad-id", "fi", "244", "1.0.0", "100", "eng 1", "com.x", "android",
                     "Linux 6", "Model \"Q\"", "My phone", 1024, 8000, "dev-id", "g-u-i-d", dpi, "1080*2400",
                     1);
}

TEST(BasicInfoTest, FullRecordWritesEveryKeyInOrder) {
    EXPECT_EQ(
        Make(false).ConstantInfoStr(),
        R"({"w0":3,"w1":"ad-id","w2":"fi","w3":"244","w4":"1.0.0","w5":"100","w6":"eng 1","w7":"com.x",)"
        R"("w8":"android","w9":"Linux 6","w10":"Model \"Q\"","w11":"My phone","w12":1024,"w13":8000,)"
        R"("w14":"dev-id","w15":"g-u-i-d","w16":420.0,"w17":"1080*2400","w18":1})");
}

// Missing here are w1, w11, w14 and w18; w15, the user's own id, stays.
TEST(BasicInfoTest, ReducedRecordLeavesOutTheIdentifyingKeys) {
    EXPECT_EQ(Make(true).ConstantInfoStr(),
              R"({"w0":3,"w2":"fi","w3":"244","w4":"1.0.0","w5":"100","w6":"eng 1","w7":"com.x",)"
              R"("w8":"android","w9":"Linux 6","w10":"Model \"Q\"","w12":1024,"w13":8000,)"
              R"("w15":"g-u-i-d","w16":420.0,"w17":"1080*2400"})");
}

// 2.625 is exact in binary and prints short, while 2.6 is not, so its stored error becomes
// visible.
TEST(BasicInfoTest, DensityIsTheWidenedSinglePrecisionValue) {
    EXPECT_NE(Make(false, 3, 2.625f).ConstantInfoStr().find(R"("w16":2.625,)"), std::string::npos);
    EXPECT_NE(Make(false, 3, 2.6f).ConstantInfoStr().find(R"("w16":2.5999999046325684,)"), std::string::npos);
}

TEST(BasicInfoTest, StateChangesRebuildOnlyWhenTheValueDiffers) {
    BasicInfo info = Make(false, 3);
    const std::string before = info.ConstantInfoStr();
    // The helper already set tracking to 3 and notifications to 1, so neither call may change the
    // text.
    info.SetAdvertisingTrackState(3);
    info.UpdateNotifState(1);
    EXPECT_EQ(info.ConstantInfoStr(), before);
    info.SetAdvertisingTrackState(1);
    std::string expected = before;
    // The first seven characters are the opening brace, the key w0 and its value 3; everything
    // after them must stay as it was.
    expected.replace(0, 7, R"({"w0":1)");
    EXPECT_EQ(info.ConstantInfoStr(), expected);
    info.UpdateNotifState(0);
    EXPECT_EQ(info.NotifOn(), 0);
    // The closing brace in the searched text shows that w18 is still the last key.
    EXPECT_NE(info.ConstantInfoStr().find(R"("w18":0})"), std::string::npos);
}

} // namespace
} // namespace game
