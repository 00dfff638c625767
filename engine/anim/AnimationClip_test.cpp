/*
 * Exercises clips through their public calls: loading a fixture through the asset layer and back
 * through JSON, refusing malformed input, and mapping play time to clip times and events. The
 * fixture is read from the HEXISLE_TESTDATA directory, while the other tests build their clips in
 * place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {
namespace {

// The file name decides the asset kind. A file that cannot be opened yields empty bytes. The name
// "fallback" differs from the fixture's own, so the test can tell which one was used.
std::shared_ptr<AnimationClip> LoadFixture(const char* file, std::string& error) {
    std::ifstream in(std::string(HEXISLE_TESTDATA) + "/" + file, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return MakeAsset<AnimationClip>(AssetKindForFile(file), "fallback", std::move(bytes), error);
}

std::vector<std::string> Names(const std::vector<AnimationEvent>& events) {
    std::vector<std::string> out;
    for (const auto& e : events)
        out.push_back(e.functionName + "@" + std::to_string(e.time));
    return out;
}

TEST(AnimationClipTest, LoadsFromAnAnimFile) {
    std::string error;
    auto clip = LoadFixture("Pulse.anim", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "Pulse");
    EXPECT_EQ(clip->wrapMode(), WrapMode::Loop);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    ASSERT_EQ(clip->curves().size(), 2u);
    EXPECT_EQ(clip->curves()[1].path, "Badge");
    EXPECT_FLOAT_EQ(clip->curves()[0].curve.Evaluate(0.5f), 2.0f);
    ASSERT_EQ(clip->events().size(), 1u);
    const AnimationEvent& e = clip->events()[0];
    EXPECT_EQ(e.functionName, "OnPeak");
    EXPECT_EQ(e.stringParameter, "top");
    EXPECT_FLOAT_EQ(e.floatParameter, 2.5f);
    EXPECT_EQ(e.intParameter, 3);

    // The JSON carries the clip's name, so "x" goes unused; if it were taken, the comparison below
    // would fail.
    auto back = AnimationClip::FromJson(clip->ToJson(), "x", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->ToJson(), clip->ToJson());
}

TEST(AnimationClipTest, RefusesBadClips) {
    std::string error;
    EXPECT_FALSE(AnimationClip::FromBytes("bad", Bytes{'{', 'x'}, error));
    EXPECT_NE(error.find("not JSON"), std::string::npos);
    // One broken rule each: a root that is no object, an unknown wrap mode, a curve without a
    // property, keys that are no array, an event without a time, and a length given as text.
    for (const char* bad :
         {R"([])", R"({"wrapMode":"Twice"})", R"({"curves":[{"type":"Transform"}]})",
          R"({"curves":[{"type":"Transform","property":"localScale.x","curve":{"keys":1}}]})",
          R"({"events":[{"function":"f"}]})", R"({"length":"long"})"}) {
        // Cleared so that a message left by the previous case cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(AnimationClip::FromJson(nlohmann::json::parse(bad), "bad", error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_FALSE(AnimationClip::Accepts("Prefab"));
}

TEST(AnimationClipTest, LengthAndWrappedTimes) {
    AnimationClip clip;
    clip.SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 1));
    // The curve ends at 2 and the event lies at 3, so the derived length is 3 until SetLength
    // overrides it.
    clip.AddEvent({3.0f, "late"});
    EXPECT_FLOAT_EQ(clip.length(), 3.0f);
    clip.SetLength(2.0f);
    EXPECT_FLOAT_EQ(clip.TimeAt(2.5, WrapMode::Once), 2.0f);
    EXPECT_FLOAT_EQ(clip.TimeAt(2.5, WrapMode::Loop), 0.5f);
    // 2.5 is half a second into the backward pass, 2 - 0.5; 4.5 is half a second into the next
    // forward one.
    EXPECT_FLOAT_EQ(clip.TimeAt(2.5, WrapMode::PingPong), 1.5f);
    EXPECT_FLOAT_EQ(clip.TimeAt(4.5, WrapMode::PingPong), 0.5f);
    // Setting the same binding again replaces its curve.
    clip.SetCurve("", "Transform", "localPosition.x", AnimationCurve::Constant(0, 1, 5));
    EXPECT_EQ(clip.curves().size(), 1u);
}

TEST(AnimationClipTest, EventsOncePerPass) {
    AnimationClip clip;
    clip.SetLength(1.0f);
    clip.AddEvent({0.0f, "start"});
    clip.AddEvent({0.5f, "mid"});
    std::vector<AnimationEvent> events;
    clip.CollectEvents(0.0, 0.25, true, WrapMode::Loop, events);
    EXPECT_EQ(Names(events), (std::vector<std::string>{"start@0.000000"}));
    events.clear();
    // Across the loop boundary: the rest of the first pass, then the start of the second.
    clip.CollectEvents(0.25, 1.75, false, WrapMode::Loop, events);
    EXPECT_EQ(Names(events), (std::vector<std::string>{"mid@0.500000", "start@0.000000", "mid@0.500000"}));
    events.clear();
    // Play time runs far past the end, yet a clip played once has a single pass; the event at 0
    // lies before the range.
    clip.CollectEvents(0.25, 5.0, false, WrapMode::Once, events);
    EXPECT_EQ(Names(events), (std::vector<std::string>{"mid@0.500000"}));
    events.clear();
    // An empty range sitting on an event yields nothing, so a frame that adds no time does not
    // repeat it.
    clip.CollectEvents(0.5, 0.5, false, WrapMode::Once, events);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace engine
