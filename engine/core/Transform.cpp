/*
 * Keeps the local pose of each object and derives its world pose through the chain of parents.
 * Setters change local values and mark the cached matrix dirty down the tree; localToWorldMatrix()
 * rebuilds it on the next read. World setters convert into the parent's space and go through the
 * local setters. Hierarchy changes edit the parent's child list or the scene's root list, and
 * SetParent also tells the World which behaviours to disable or enable.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Degrees, applied Z then X then Y (a rotation about Y last).
glm::quat FromEuler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    // Quaternion products apply from right to left, so Z turns first and Y last; ToEuler must
    // extract in the same YXZ order to give the angles back.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
glm::vec3 ToEuler(const glm::quat& q) {
    const glm::mat4 m = glm::mat4_cast(q);
    float x = 0, y = 0, z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Brings each angle into 0 up to but not including 360: -90 becomes 270. A tiny negative
        // such as -0.000001 rounds to exactly 360 when 360 is added, and the next check turns that
        // into 0.
        if (deg[i] < 0.0f) deg[i] += 360.0f;
        if (deg[i] >= 360.0f) deg[i] -= 360.0f;
    }
    return deg;
}
} // namespace

Transform::~Transform() = default;

RectTransform* Transform::AsRect() {
    // The static_cast relies on IsRect() being true for nothing but a RectTransform.
    return IsRect() ? static_cast<RectTransform*>(this) : nullptr;
}
const RectTransform* Transform::AsRect() const {
    return IsRect() ? static_cast<const RectTransform*>(this) : nullptr;
}

// Setting the value a transform already has leaves its cached matrices, and its children's, alone:
// layout and canvases set the same values every frame.
void Transform::SetLocalPosition(const glm::vec3& p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& r) {
    // Normalized before the comparison, so a scaled copy of the current rotation can count as
    // unchanged. The comparison is by component: q and -q differ although they turn alike.
    const glm::quat normalized = glm::normalize(r);
    if (normalized == localRotation_) return;
    localRotation_ = normalized;
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkDirty();
}
glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

// Rebuilds through the parent first, so a transform that has just been read has clean ancestors
// too. MarkDirty leans on this when it stops at dirty children.
const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ != nullptr ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

glm::quat Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

// Solves parent rotation * local = r for the local rotation.
void Transform::SetRotation(const glm::quat& r) {
    SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * r : r);
}

// Multiplies the scales axis by axis and ignores rotations in between, so under a rotated,
// unevenly scaled parent it is only an approximation of the matrix.
glm::vec3 Transform::lossyScale() const {
    return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Rotation only: neither position nor scale has an effect, so the length stays.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }

void Transform::MarkDirty() {
    if (!dirty_) {
        dirty_ = true;
        for (Transform* c : children_) c->MarkDirty();
    } else {
        // A transform can be dirty over clean children, as SetParent sets dirty_ directly; those
        // children still have to hear of it. Children already dirty are passed over.
        for (Transform* c : children_)
            if (!c->dirty_) c->MarkDirty();
    }
    OnTransformChanged();
}

// Takes the transform off the list that holds it: the parent's children, or the scene's roots when
// it has no parent.
void Transform::DetachFromParent() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    } else if (gameObject() != nullptr && gameObject()->scene_ != nullptr) {
        auto& roots = gameObject()->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), gameObject()), roots.end());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a parent from its own subtree: the loop this would make would keep root() and
    // IsChildOf() from ending.
    if (parent == parent_ || parent == this || (parent != nullptr && parent->IsChildOf(this))) return;
    GameObject* go = gameObject();
    const bool wasActive = go->activeInHierarchy();
    World* world = World::Current();
    // Moving under an inactive parent disables inside the tree it leaves, as deactivating does.
    const bool willBeActive = go->activeSelf() && (parent == nullptr || parent->gameObject()->activeInHierarchy());
    // Has to come before the move, since DeactivateTree skips objects that are no longer active in
    // the hierarchy.
    if (world != nullptr && wasActive && !willBeActive) world->DeactivateTree(go);
    // Read while the old parent is still linked; after the detach these would give other values.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    Scene* scene = go->scene();
    Transform* const oldParent = parent_;
    DetachFromParent();
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
    } else if (scene != nullptr) {
        go->scene_ = scene;
        scene->roots_.push_back(go);
    }
    go->RefreshActiveInHierarchy();
    if (worldPositionStays) {
        dirty_ = true;
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 ps = parent_ != nullptr ? parent_->lossyScale() : glm::vec3(1.0f);
        // Divides the parent's scale out per axis: a world scale of 6 under a parent scale of 2
        // gives 3 locally. An axis the parent scales to 0 gets 0 instead of a division by zero.
        SetLocalScale(glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                ps.z != 0 ? worldScale.z / ps.z : 0));
    }
    MarkDirty();
    OnParentChanged(oldParent);
    // Comes last, so Awake and OnEnable see the new parent and final pose.
    if (world != nullptr && !wasActive && go->activeInHierarchy()) world->ActivateTree(go);
}

Transform* Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// The position among the siblings, or among the scene's roots; 0 also when there is no list to
// look in.
int32_t Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> rootsAsTransforms;
    if (parent_ != nullptr) {
        list = &parent_->children_;
    } else if (gameObject()->scene_ != nullptr) {
        for (GameObject* g : gameObject()->scene_->roots_) rootsAsTransforms.push_back(g->transform());
        list = &rootsAsTransforms;
    }
    if (list == nullptr) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int32_t>(it - list->begin());
}

// The index counts positions after the transform has been taken out: in A B C D, moving A to 2
// gives B C A D. Out-of-range values are clamped to either end.
void Transform::SetSiblingIndex(int32_t index) {
    if (parent_ == nullptr) {
        if (gameObject()->scene_ == nullptr) return;
        auto& roots = gameObject()->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), gameObject()), roots.end());
        index = std::clamp(index, 0, static_cast<int32_t>(roots.size()));
        roots.insert(roots.begin() + index, gameObject());
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int32_t>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    OnTransformChanged();
}

// Far beyond any real list, so the clamp puts it at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Takes the first child of each name and never goes back: with two children "a", "a/b" looks under
// the first alone. An empty path answers this transform, and a missing part null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

} // namespace engine
