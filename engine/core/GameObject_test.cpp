/*
 * Tests the two values a game object caches: its component look-ups and its active-in-hierarchy
 * flag. The look-up cases ask first, so that an answer is remembered, then change the object and
 * ask again, which exposes an answer that outlived the change. The flag cases compare the cached
 * value with a fresh walk up the parents, and record what callbacks see while a change is under
 * way. A Player is alive in each case, because GameObject::Create throws without a current World.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/RectTransform.h"

namespace engine {
namespace {

// Round and Square share a base, so one object can hold several matches for Shape; Other stands
// outside that family and outside Behaviour.
class Shape : public Behaviour {};
class Round : public Shape {};
class Square : public Shape {};
class Other : public Component {};

// Looks a component up from its own OnDestroy, the moment a stale answer would be remembered.
class AsksOnDestroy : public Behaviour {
public:
    // Points at a variable of the test, so the answer can still be read after the component is
    // gone.
    Round** seen = nullptr;
    void OnDestroy() override { *seen = GetComponent<Round>(); }
};

class ComponentLookupTest : public ::testing::Test {
protected:
    Player player;
};

// Every case first asks, so the answers are remembered, then changes the object and asks again.
TEST_F(ComponentLookupTest, AnswersFollowEveryChangeOfTheComponentList) {
    // The change must also edit the vector of shapes to match, as that vector is the expected
    // answer afterwards. The two flags say whether a Round and an Other should then be found.
    struct Case {
        const char* name;
        std::function<void(GameObject*, std::vector<Shape*>&)> change;
        bool roundAfter;
        bool otherAfter;
    };
    const std::vector<Case> cases = {
        {"add a type asked for before it existed",
         [](GameObject* go, std::vector<Shape*>&) { go->AddComponent<Other>(); }, true, true},
        {"add a second of a type",
         [](GameObject* go, std::vector<Shape*>& s) { s.push_back(go->AddComponent<Square>()); }, true, false},
        {"destroy at once the first of a type",
         [](GameObject*, std::vector<Shape*>& s) {
             // The only Round goes, leaving the Square as the first Shape, so a remembered first
             // pointer would be wrong for both types.
             DestroyImmediate(s[0]);
             s.erase(s.begin());
         },
         false, false},
        {"destroy at the end of the frame",
         [](GameObject*, std::vector<Shape*>& s) {
             Destroy(s[1]);
             // Destroy takes effect at the end of the frame, so one step is needed before the
             // answers are compared.
             Player::Current()->Step(1.0 / 60.0);
             s.pop_back();
         },
         true, false},
        {"destroy the second and add another",
         [](GameObject* go, std::vector<Shape*>& s) {
             DestroyImmediate(s[1]);
             s.pop_back();
             // The list goes from Round, Square to Round, Round. Its length is two both times, so
             // only comparing the pointers shows a stale answer.
             s.push_back(go->AddComponent<Round>());
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create(c.name);
        std::vector<Shape*> shapes = {go->AddComponent<Round>(), go->AddComponent<Square>()};
        ASSERT_EQ(go->GetComponent<Shape>(), shapes[0]);
        ASSERT_EQ(go->GetComponents<Shape>().size(), 2u);
        // Makes the object remember that it has no Other, which the first case then has to
        // overturn.
        ASSERT_EQ(go->GetComponent<Other>(), nullptr);
        c.change(go, shapes);
        // Compares pointers and order, not just the number found.
        EXPECT_EQ(go->GetComponents<Shape>(), shapes);
        EXPECT_EQ(go->GetComponent<Shape>(), shapes.empty() ? nullptr : shapes.front());
        EXPECT_EQ(go->HasComponent<Round>(), c.roundAfter);
        EXPECT_EQ(go->GetComponent<Round>() != nullptr, c.roundAfter);
        EXPECT_EQ(go->GetComponent<Other>() != nullptr, c.otherAfter);
        EXPECT_EQ(go->HasComponent<Other>(), c.otherAfter);
    }
}

TEST_F(ComponentLookupTest, BaseAndDerivedTypesAreAskedApart) {
    GameObject* go = GameObject::Create("shapes");
    // Added before the Round, so look-ups by the shared bases Shape and Behaviour must give the
    // Square.
    Square* square = go->AddComponent<Square>();
    Round* round = go->AddComponent<Round>();
    Other* other = go->AddComponent<Other>();
    EXPECT_EQ(go->GetComponent<Round>(), round);
    EXPECT_EQ(go->GetComponent<Square>(), square);
    EXPECT_EQ(go->GetComponent<Shape>(), square);
    EXPECT_EQ(go->GetComponent<Behaviour>(), square);
    EXPECT_EQ(go->GetComponent<Other>(), other);
    // Every component, the transform first.
    EXPECT_EQ(go->GetComponents<Component>().size(), 4u);
    EXPECT_EQ(go->GetComponent<Component>(), go->transform());
    EXPECT_EQ(round->GetComponent<Square>(), square);
}

TEST_F(ComponentLookupTest, ReplacedTransformIsFoundUnderBothTypes) {
    GameObject* go = GameObject::Create("ui");
    ASSERT_EQ(go->GetComponent<RectTransform>(), nullptr);
    // Both answers, null for RectTransform and the old pointer for Transform, are now remembered
    // and must be dropped by the swap.
    Transform* before = go->GetComponent<Transform>();
    auto* rect = go->ReplaceTransform<RectTransform>();
    // The replacement is built while the old transform still exists, so the two addresses cannot
    // coincide.
    EXPECT_NE(before, static_cast<Transform*>(rect));
    EXPECT_EQ(go->GetComponent<RectTransform>(), rect);
    EXPECT_EQ(go->GetComponent<Transform>(), rect);
}

TEST_F(ComponentLookupTest, DestroyedTreeAnswersNothingAndOnDestroyStillSeesItsNeighbours) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    Round* round = child->AddComponent<Round>();
    Round* seen = nullptr;
    // Added after the Round, and destroyed through the root rather than directly, so the look-up
    // happens in the middle of a whole tree's destruction.
    child->AddComponent<AsksOnDestroy>()->seen = &seen;
    ASSERT_EQ(child->GetComponent<Round>(), round);
    ASSERT_EQ(root->GetComponentInChildren<Round>(), round);
    DestroyImmediate(root);
    // The Round was still found from inside OnDestroy; the checks below show that this answer was
    // not kept.
    EXPECT_EQ(seen, round);
    // The object stays readable until the frame's end clears the dead.
    EXPECT_EQ(child->GetComponent<Round>(), nullptr);
    EXPECT_TRUE(child->GetComponents<Shape>().empty());
    EXPECT_EQ(FindObjectOfType<Round>(), nullptr);
}


// The hierarchy flag as the tree says it, walked up to the root.
bool WalkedActive(const GameObject* go) {
    // Starts at the object itself, so its own switch counts as well as those of its ancestors.
    for (const Transform* t = go->transform(); t != nullptr; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

// Records the flag its object reports from inside its own enable and disable calls.
class ReportsFlag : public Behaviour {
public:
    explicit ReportsFlag(std::vector<std::string>* InLog) : log(InLog) {}
    std::vector<std::string>* log;
    // The flag is read during the callback, so the log shows the state at that moment and not the
    // one after the change.
    void OnEnable() override { log->push_back("enable " + gameObject()->name() + Flag()); }
    void OnDisable() override { log->push_back("disable " + gameObject()->name() + Flag()); }

private:
    std::string Flag() const { return gameObject()->activeInHierarchy() ? " active" : " inactive"; }
};

TEST(ActiveInHierarchyTest, CachedFlagAgreesWithTheTreeAfterEveryOrderOfChanges) {
    // Six changes to a chain a/b/c and a root d, applied in all 720 orders; after each step every
    // object's flag must equal the walk up its parents.
    enum Op { OffA, OffB, OnA, OnB, CUnderD, BToRoot };
    // Must start in ascending order: next_permutation stops after the last ordering, so a later
    // start would skip some of the 6! = 720.
    std::array<int, 6> order{OffA, OffB, OnA, OnB, CUnderD, BToRoot};
    int orders = 0;
    do {
        // A new player for each order, so no object or flag carries over from the previous one.
        Player player;
        GameObject* a = GameObject::Create("a");
        GameObject* b = GameObject::Create("b", a->transform());
        GameObject* c = GameObject::Create("c", b->transform());
        GameObject* d = GameObject::Create("d");
        // With d off, moving c under it must clear c's cached flag although c's own switch stays
        // on.
        d->SetActive(false);
        const std::array<GameObject*, 4> all{a, b, c, d};
        for (const int op : order) {
            switch (op) {
            case OffA: a->SetActive(false); break;
            case OffB: b->SetActive(false); break;
            case OnA: a->SetActive(true); break;
            case OnB: b->SetActive(true); break;
            case CUnderD: c->transform()->SetParent(d->transform(), false); break;
            case BToRoot: b->transform()->SetParent(nullptr, false); break;
            }
            // Checked after each step, since a later change could repair a wrong flag. After OffA,
            // OffB, OnA, for example, b and c must still be inactive, because b's own switch is
            // off.
            for (const GameObject* go : all) ASSERT_EQ(go->activeInHierarchy(), WalkedActive(go)) << go->name();
        }
        // In every order c ends below the inactive d, so an object created there must start
        // inactive although its own switch is on.
        GameObject* late = GameObject::Create("late", c->transform());
        ASSERT_EQ(late->activeInHierarchy(), WalkedActive(late));
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    // Guards the loop itself: fewer rounds would mean that some orders were never tried.
    EXPECT_EQ(orders, 720);
}

TEST(ActiveInHierarchyTest, EnableAndDisableSeeTheFlagOfTheirMoment) {
    // Deactivated or moved under an inactive parent, an object disables inside the still-active
    // tree, once; enabling runs once the tree is active.
    std::vector<std::string> log;
    Player player;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* other = GameObject::Create("other");
    other->SetActive(false);
    child->AddComponent<ReportsFlag>(&log);
    // Adding the component to an active object has already logged an enable, which is not part of
    // this check.
    log.clear();
    root->SetActive(false);
    root->SetActive(true);
    // Moving below an inactive parent disables the child just as switching it off would, and the
    // callback still sees the flag as active.
    child->transform()->SetParent(other->transform(), false);
    other->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"disable child active", "enable child active",
                                             "disable child active", "enable child active"}));
}

} // namespace
} // namespace engine
