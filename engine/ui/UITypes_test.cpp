/*
 * Checks the registered UI types from end to end: a demo prefab is loaded from the source tree,
 * built, drawn and clicked, and a small inline prefab shows what happens to bad values. The
 * fixture starts each test with an empty type registry and fresh input, so only what
 * UITypes::Register adds is known.
 */
#include "engine/ui/UITypes.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/input/Input.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// EXPECT_NE records a failed load but doesn't stop the test, so the null is passed on and the
// caller has to assert on it.
std::unique_ptr<Prefab> LoadDemo() {
    std::ifstream in(std::string(HEXISLE_SOURCE_DIR) + "/content/demo/prefabs/DemoScreen.prefab",
                     std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    std::string error;
    auto prefab = Prefab::FromBytes("DemoScreen", Bytes(text.begin(), text.end()), error);
    EXPECT_NE(prefab, nullptr) << error;
    return prefab;
}

class UITypesDemoTest : public testsupport::RenderTest {
protected:
    // A quarter of 1080 by 1920 each way, the scale that the click position in the demo test
    // counts on.
    UITypesDemoTest() { UseScreenSize(270, 480); }
    void SetUp() override {
        testsupport::RenderTest::SetUp();
        engine::Seam<TypeRegistry::State>::Reset();
        UITypes::Register();
        engine::Seam<Input::State>::Reset();
    }
    // Both states outlive a test, so they are reset again to keep types and a held button from
    // reaching the next one.
    void TearDown() override {
        testsupport::RenderTest::TearDown();
        engine::Seam<TypeRegistry::State>::Reset();
        engine::Seam<Input::State>::Reset();
    }
};

TEST_F(UITypesDemoTest, DemoScreenPrefabBuildsALiveScreen) {
    testsupport::LogCapture log;
    auto prefab = LoadDemo();
    ASSERT_NE(prefab, nullptr);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* root = Instantiate(prefab.get());
    ASSERT_NE(root, nullptr);
    // The capture began before loading, so zero errors means no field of the demo was refused with
    // an error line.
    EXPECT_EQ(log.Errors(), 0);
    ASSERT_NE(root->GetComponent<Canvas>(), nullptr);
    GameObject* play = GameObject::Find("DemoScreen/Panel/PlayButton");
    ASSERT_NE(play, nullptr);
    auto* button = play->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    // One frame has to run first, as layout and drawing happen within it.
    player().Step(1.0 / 60.0);
    ExpectScreenshot("demo_screen");
    const Text* greeting = GameObject::Find("DemoScreen/Panel/Greeting")->GetComponent<Text>();
    EXPECT_EQ(greeting->lastImage().lineCount, 1);
    EXPECT_GE(greeting->lastImage().facesUsed.size(), 3u);
    // The play button sits 560 design units below the centre: 140 pixels at a quarter scale.
    Input::ReportMousePosition({135, 240 - 140});
    // Press and release get a frame each, so that the event system sees the button down and then
    // up.
    Input::ReportMouseButton(0, true);
    player().Step(1.0 / 60.0);
    Input::ReportMouseButton(0, false);
    player().Step(1.0 / 60.0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITypesDemoTest, BadFieldValuesAreRefusedWithAnErrorLine) {
    testsupport::LogCapture log;
    const auto j = nlohmann::json::parse(R"({"name": "Bad", "components": [
        {"type": "RectTransform"},
        {"type": "Image", "fields": {"color": "#XYZ", "type": "Wobbly"}}]})");
    const std::string text = j.dump();
    std::string error;
    auto prefab = Prefab::FromBytes("Bad", Bytes(text.begin(), text.end()), error);
    ASSERT_NE(prefab, nullptr);
    GameObject* go = Instantiate(prefab.get());
    ASSERT_NE(go, nullptr);
    ASSERT_NE(go->GetComponent<Image>(), nullptr);
    EXPECT_EQ(go->GetComponent<Image>()->type(), Image::Type::Simple);
    // One line at least for the colour and one for the enum name. Neither stops the object from
    // being built, and the type stays Simple.
    EXPECT_GE(log.Errors(), 2);
}

} // namespace
