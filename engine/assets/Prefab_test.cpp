/*
 * Checks how prefabs are parsed, built into game objects and refused. The fixture registers Camera
 * and a Probe component whose Awake records what was already set, which lets the tests prove the
 * order of filling and waking. Most prefabs go through Make, so they take the same path from text
 * to objects as a loaded file. The bad inputs are checked both for their results and for the error
 * lines they log.
 */
#include "engine/assets/Prefab.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/Camera.h"

namespace {

using engine::GameObject;
using nlohmann::json;

// Records what it saw at Awake, to prove references and fields are set before it runs.
class Probe : public engine::Behaviour {
public:
    int32_t count = 0;
    std::string label;
    engine::Ref<engine::Camera> camera;
    engine::Ref<GameObject> target;
    std::vector<engine::Ref<GameObject>> items;
    std::vector<engine::Ref<engine::Camera>> eyes;
    // Both AtAwake members start at values that show Awake has not run. The -1 matters because 0
    // is what Awake records when the prefab sets no count.
    bool cameraSetAtAwake = false;
    int32_t countAtAwake = -1;
    void Awake() override {
        cameraSetAtAwake = static_cast<bool>(camera);
        countAtAwake = count;
    }
    const char* TypeName() const override { return "Probe"; }
};

class PrefabTest : public ::testing::Test {
protected:
    // The registry is shared state, so it is reset before and after each test to keep
    // registrations from leaking between tests.
    void SetUp() override {
        engine::Seam<engine::TypeRegistry::State>::Reset();
        engine::TypeRegistry::Register<engine::Camera>("Camera").Field("depth", &engine::Camera::SetDepth);
        // The strings are the keys a prefab uses under "fields", so they must match the JSON in
        // the tests below.
        engine::TypeRegistry::Register<Probe>("Probe")
            .Field("count", &Probe::count)
            .Field("label", &Probe::label)
            .Reference("camera", &Probe::camera)
            .Reference("target", &Probe::target)
            .ReferenceList("items", &Probe::items)
            .ReferenceList("eyes", &Probe::eyes);
    }
    void TearDown() override { engine::Seam<engine::TypeRegistry::State>::Reset(); }

    // Goes through text so that FromBytes is tested too. The error is dropped, so a refused prefab
    // shows only as a null result.
    static std::unique_ptr<engine::Prefab> Make(const json& j) {
        const std::string text = j.dump();
        std::string error;
        return engine::Prefab::FromBytes("Test.prefab", engine::Bytes(text.begin(), text.end()), error);
    }

    engine::Player player_;
};

// The Probe on the root refers to Eye and Panel/Button, which come later in the text, so its
// references can be filled only once the whole tree exists. Button also lies under an inactive
// parent and must still be found.
const json kScreen = json::parse(R"({
  "name": "Screen",
  "components": [
    {"type": "Transform", "fields": {"localPosition": [1, 2, 3], "localScale": [2, 2, 2]}},
    {"type": "Probe", "fields": {"count": 7, "label": "hi", "camera": "Eye", "target": "Panel/Button"}}
  ],
  "children": [
    {"name": "Eye", "components": [{"type": "Camera", "fields": {"depth": 4.5}}]},
    {"name": "Panel", "active": false, "tag": "Menu", "layer": 5,
     "children": [{"name": "Button"}]}
  ]
})");

TEST_F(PrefabTest, BuildsTheTreeWithFieldsAndReferencesBeforeAwake) {
    auto prefab = Make(kScreen);
    ASSERT_NE(prefab, nullptr);
    GameObject* root = engine::Instantiate(prefab.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Screen");
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(root->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(root->transform()->localScale(), glm::vec3(2, 2, 2));

    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->label, "hi");
    // These two values were recorded inside Awake, so they show that references and plain fields
    // were in place by then, not merely by the end of Instantiate.
    EXPECT_TRUE(probe->cameraSetAtAwake);
    EXPECT_EQ(probe->countAtAwake, 7);
    ASSERT_TRUE(probe->camera);
    EXPECT_FLOAT_EQ(probe->camera->depth(), 4.5f);
    ASSERT_TRUE(probe->target);
    EXPECT_EQ(probe->target->name(), "Button");

    GameObject* panel = root->transform()->Find("Panel")->gameObject();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->tag(), "Menu");
    EXPECT_EQ(panel->layer(), 5);
}

TEST_F(PrefabTest, TwoInstancesAreIndependentAndParented) {
    auto prefab = Make(kScreen);
    GameObject* parent = GameObject::Create("Canvas");
    GameObject* a = engine::Instantiate(prefab.get(), parent->transform());
    GameObject* b = engine::Instantiate(prefab.get(), parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 2);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    // Each instance must point to its own Eye. A reference shared between instances would make
    // both pointers equal.
    EXPECT_NE(a->GetComponent<Probe>()->camera.Get(), b->GetComponent<Probe>()->camera.Get());
    // The camera sits on Eye, whose parent has to be the root of the same instance.
    EXPECT_EQ(a->GetComponent<Probe>()->camera->gameObject()->transform()->parent(), a->transform());
}

TEST_F(PrefabTest, BadPartsAreLoggedAndSkipped) {
    const json broken = json::parse(R"({
      "name": "Broken",
      "components": [
        {"type": "NoSuchType"},
        {"type": "Probe", "fields": {"count": "seven", "label": "ok", "camera": "Missing", "extra": 1}}
      ],
      "children": [{"name": "Kid", "components": [{"fields": {}}]}]
    })");
    testsupport::LogCapture log;
    auto prefab = Make(broken);
    GameObject* root = engine::Instantiate(prefab.get());
    ASSERT_NE(root, nullptr);
    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // The string "seven" cannot be read as a number, so count keeps its default.
    EXPECT_EQ(probe->count, 0);
    // One bad field does not stop the others on the same component.
    EXPECT_EQ(probe->label, "ok");
    EXPECT_FALSE(probe->camera);
    EXPECT_TRUE(log.Contains("unknown component type NoSuchType"));
    EXPECT_TRUE(log.Contains("cannot set field Broken.Probe.count"));
    EXPECT_TRUE(log.Contains("cannot set field Broken.Probe.camera"));
    EXPECT_TRUE(log.Contains("has no type"));
    // The four are the unknown type, count, camera and Kid's component without a type. The unknown
    // field "extra" gives a warning and is not counted.
    EXPECT_EQ(log.Errors(), 4);
}

TEST_F(PrefabTest, ReferenceListsKeepTheirOrderAndRefuseAMissingPath) {
    const json lists = json::parse(R"({
      "name": "Bolt",
      "components": [{"type": "Probe", "fields": {"items": ["B", "A", "B"], "eyes": ["A", "B"]}}],
      "children": [{"name": "A", "components": [{"type": "Camera"}]},
                   {"name": "B", "components": [{"type": "Camera"}]}]
    })");
    // The prefab is a temporary that is gone after this statement, so the checks below also show
    // that the built objects live on without it.
    GameObject* root = engine::Instantiate(Make(lists).get());
    auto* probe = root->GetComponent<Probe>();
    ASSERT_EQ(probe->items.size(), 3u);
    EXPECT_EQ(probe->items[0]->name(), "B");
    EXPECT_EQ(probe->items[1]->name(), "A");
    // Naming the same path twice gives the same object twice; duplicates are kept.
    EXPECT_EQ(probe->items[2].Get(), probe->items[0].Get());
    ASSERT_EQ(probe->eyes.size(), 2u);
    EXPECT_EQ(probe->eyes[1]->gameObject()->name(), "B");

    json broken = lists;
    broken["components"][0]["fields"]["items"] = json::array({"A", "Nowhere"});
    // The empty path means the root, which has a Probe but no Camera, so looking up the component
    // fails even though the object exists.
    broken["components"][0]["fields"]["eyes"] = json::array({"A", ""});
    testsupport::LogCapture log;
    auto* refused = engine::Instantiate(Make(broken).get())->GetComponent<Probe>();
    // A list with one bad entry is refused whole, not cut short.
    EXPECT_TRUE(refused->items.empty());
    EXPECT_TRUE(refused->eyes.empty());
    EXPECT_TRUE(log.Contains("cannot set field Bolt.Probe.items"));
    EXPECT_TRUE(log.Contains("cannot set field Bolt.Probe.eyes"));
}

TEST_F(PrefabTest, RefusesTextThatIsNotAnObject) {
    // The first and last texts do not parse, while the array is valid JSON of the wrong kind. All
    // three must fail with a message.
    for (const std::string text : {"", "[1,2]", "{\"name\": "}) {
        std::string error;
        EXPECT_EQ(engine::Prefab::FromBytes("X.prefab", engine::Bytes(text.begin(), text.end()), error),
                  nullptr)
            << text;
        EXPECT_FALSE(error.empty());
    }
    testsupport::LogCapture log;
    // A null prefab gives null and one error line, not a crash.
    EXPECT_EQ(engine::Instantiate(nullptr), nullptr);
    EXPECT_EQ(log.Errors(), 1);
}

// A chain of objects, each the only child of the one before, written as text so that no
// recursive writer is needed to make it.
std::string Chain(int32_t depth) {
    std::string text;
    // For a depth of 2 the text is {"name":"n","children":[{"name":"n","children":[]}]}.
    for (int32_t i = 0; i < depth; ++i) text += R"({"name":"n","children":[)";
    for (int32_t i = 0; i < depth; ++i) text += "]}";
    return text;
}

TEST_F(PrefabTest, ATreeDeeperThanTheLimitIsRefusedWithAnErrorLine) {
    // The first depth is the smallest one refused. The second is large enough to trouble a depth
    // count that used recursion.
    for (const int32_t depth : {engine::Prefab::kMaxDepth + 1, 20000}) {
        const std::string text = Chain(depth);
        std::string error;
        testsupport::LogCapture log;
        EXPECT_EQ(engine::Prefab::FromBytes("Deep.prefab", engine::Bytes(text.begin(), text.end()), error),
                  nullptr)
            << depth;
        // Exactly one line, and the same refusal also reaches the caller through error.
        EXPECT_EQ(log.Errors(), 1) << depth;
        EXPECT_NE(error.find("Deep.prefab nests deeper than"), std::string::npos) << error;
    }
    // A prefab made in code goes through the same rule when it is built.
    const std::string deep = Chain(engine::Prefab::kMaxDepth + 1);
    // The constructor does not check depth, so the refusal has to come from Instantiate.
    const engine::Prefab made("Made.prefab", json::parse(deep));
    testsupport::LogCapture log;
    EXPECT_EQ(engine::Instantiate(&made), nullptr);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(PrefabTest, ATreeAtTheLimitIsBuiltWhole) {
    const std::string text = Chain(engine::Prefab::kMaxDepth);
    std::string error;
    auto prefab = engine::Prefab::FromBytes("Limit.prefab", engine::Bytes(text.begin(), text.end()), error);
    ASSERT_NE(prefab, nullptr) << error;
    GameObject* root = engine::Instantiate(prefab.get());
    ASSERT_NE(root, nullptr);
    // Starts at 1 for the root and adds one for each step down, so a tree of 128 levels takes 127
    // steps. A smaller total would mean that part of the chain was dropped.
    int32_t levels = 1;
    for (engine::Transform* t = root->transform(); t->childCount() > 0; t = t->GetChild(0)) ++levels;
    EXPECT_EQ(levels, engine::Prefab::kMaxDepth);
}

TEST_F(PrefabTest, InactiveRootStaysAsleep) {
    auto prefab = Make(json::parse(R"({"name": "Off", "active": false, "components": [{"type": "Probe"}]})"));
    GameObject* root = engine::Instantiate(prefab.get());
    EXPECT_FALSE(root->activeSelf());
    // Still the starting value, so Awake has not run on the inactive object.
    EXPECT_EQ(root->GetComponent<Probe>()->countAtAwake, -1);
    // Activating the object is what runs Awake, which then records the default count of 0.
    root->SetActive(true);
    EXPECT_EQ(root->GetComponent<Probe>()->countAtAwake, 0);
}

} // namespace
