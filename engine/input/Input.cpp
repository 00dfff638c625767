/*
 * Queues raw input as reports and folds them, in the order they came, into the state the getters
 * read. The Report functions only append to the pending list, so a report changes no getter's
 * answer until BeginFrame runs. BeginFrame clears the one-frame values, ages the touches and then
 * applies the queue. Mouse drags and platform touches both go through ApplyTouch, so they follow
 * the same finger rules.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/SeamImpl.h"

namespace engine {
namespace {

// One shape for all kinds, so a single queue keeps their relative order. value is a position or a
// scroll amount; id is a button, a finger or a key code. The Report functions fill it by position,
// so the order of the fields matters.
struct Report {
    enum class Kind { Move, Button, Scroll, Touch, Text, Key } kind;
    glm::vec2 value{0.0f};
    int32_t id = 0;
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    std::string text;
};

} // namespace

struct Input::State {
    bool multiTouch = true;
    glm::vec2 mouse{0.0f};
    // held lasts across frames, while pressed and released are cleared by each BeginFrame.
    std::array<bool, 3> held{};
    std::array<bool, 3> pressed{};
    std::array<bool, 3> released{};
    glm::vec2 scroll{0.0f};
    // Fingers down, by id, in the order they touched.
    std::vector<Touch> touches;
    std::string typed;
    std::map<KeyCode, bool> keys;
    std::map<KeyCode, bool> keysDown;
    std::map<KeyCode, bool> keysUp;
    std::vector<Report> pending;
    // Fingers that began and lifted within one frame's reports, lifted at the next frame.
    std::vector<std::pair<int32_t, TouchPhase>> liftNextFrame;
};

namespace {
using State = Input::State;

State& S() {
    return engine::Seam<Input::State>::Get();
}

// Guards the three-element button arrays: the getters answer false for any other number and
// BeginFrame drops its report.
bool ValidButton(int32_t b) {
    return b >= 0 && b < 3;
}

// A finger that begins and lifts between two frames is "began" in the first frame and "ended" in
// the next, so a quick tap is still a press and then a release.
void ApplyTouch(State& s, int32_t fingerId, TouchPhase phase, const glm::vec2& p) {
    auto& touches = s.touches;
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    if (phase == TouchPhase::Began) {
        // A repeated begin for a finger already listed is ignored and leaves its position and
        // phase alone.
        if (it == touches.end()) touches.push_back({fingerId, p, {0, 0}, TouchPhase::Began, 1});
        return;
    }
    // A move or lift of a finger that is not listed has nothing to act on and is dropped.
    if (it == touches.end()) return;
    // The delta adds up over all moves in a frame, so it must be taken before position is
    // overwritten.
    it->deltaPosition += p - it->position;
    it->position = p;
    const bool lifted = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    // A new finger stays Began for its whole first frame, even if it moves; a lift is put off
    // through liftNextFrame.
    if (it->phase == TouchPhase::Began) {
        if (lifted) s.liftNextFrame.push_back({fingerId, phase});
        return;
    }
    it->phase = phase;
}

} // namespace

bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
}

glm::vec3 Input::mousePosition() {
    return {S().mouse, 0.0f};
}
bool Input::GetMouseButton(int32_t b) {
    return ValidButton(b) && S().held[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int32_t b) {
    return ValidButton(b) && S().pressed[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int32_t b) {
    return ValidButton(b) && S().released[static_cast<size_t>(b)];
}
glm::vec2 Input::mouseScrollDelta() {
    return S().scroll;
}

int32_t Input::touchCount() {
    const auto n = static_cast<int32_t>(S().touches.size());
    // The switch limits only what is shown. The list keeps every finger, so turning it back on
    // reveals the others at once.
    return S().multiTouch ? n : std::min(n, 1);
}

Touch Input::GetTouch(int32_t index) {
    // The bound comes from touchCount, so hidden fingers cannot be read either. A bad index gives
    // a default Touch, whose phase is Began, so callers should check the count first.
    if (index < 0 || index >= touchCount()) return {};
    return S().touches[static_cast<size_t>(index)];
}

const std::string& Input::inputString() {
    return S().typed;
}
bool Input::GetKey(KeyCode k) {
    // A key never reported is added to the map as false and so reads as up.
    return S().keys[k];
}
bool Input::GetKeyDown(KeyCode k) {
    return S().keysDown[k];
}
bool Input::GetKeyUp(KeyCode k) {
    return S().keysUp[k];
}

bool Input::anyKey() {
    const State& s = S();
    for (const bool held : s.held)
        if (held) return true;
    // Released keys stay in the map as false, so the values have to be tested, not whether the map
    // is empty.
    for (const auto& [key, down] : s.keys)
        if (down) return true;
    return false;
}

void Input::ReportMousePosition(const glm::vec2& p) {
    S().pending.push_back({Report::Kind::Move, p});
}
void Input::ReportMouseButton(int32_t button, bool down) {
    S().pending.push_back({Report::Kind::Button, {}, button, down});
}
void Input::ReportScroll(const glm::vec2& d) {
    S().pending.push_back({Report::Kind::Scroll, d});
}
void Input::ReportTouch(int32_t fingerId, TouchPhase phase, const glm::vec2& p) {
    S().pending.push_back({Report::Kind::Touch, p, fingerId, false, phase});
}
void Input::ReportText(const std::string& utf8) {
    Report r{Report::Kind::Text};
    r.text = utf8;
    S().pending.push_back(std::move(r));
}
void Input::ReportKey(KeyCode key, bool down) {
    S().pending.push_back({Report::Kind::Key, {}, static_cast<int32_t>(key), down});
}

void Input::BeginFrame() {
    State& s = S();
    s.pressed = {};
    s.released = {};
    s.scroll = {0.0f, 0.0f};
    s.typed.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    // Fingers that ended last frame leave; the rest stand still until they move.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // This must come after the removal above: it overwrites the phase, and an ended finger would
    // otherwise never leave.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
    }
    // Postponed lifts go after the reset to Stationary, which would wipe them out, and before the
    // new reports.
    for (const auto& [fingerId, phase] : s.liftNextFrame) {
        for (Touch& t : s.touches)
            if (t.fingerId == fingerId) t.phase = phase;
    }
    s.liftNextFrame.clear();
    std::vector<Report> reports;
    reports.swap(s.pending);
    for (const Report& r : reports) {
        switch (r.kind) {
        case Report::Kind::Move:
            s.mouse = r.value;
            // held[0] follows the reports as they are applied, so a move queued before the press
            // only moves the mouse.
            if (s.held[0]) ApplyTouch(s, kMouseFingerId, TouchPhase::Moved, r.value);
            break;
        case Report::Kind::Button: {
            if (!ValidButton(r.id)) break;
            const auto b = static_cast<size_t>(r.id);
            // Edges compare with the old held value, which is why held is updated last. A repeated
            // down is no second press.
            if (r.down && !s.held[b]) s.pressed[b] = true;
            if (!r.down && s.held[b]) s.released[b] = true;
            // The left button is the finger: down begins it, up lifts it where the mouse is.
            if (b == 0 && r.down != s.held[b])
                ApplyTouch(s, kMouseFingerId, r.down ? TouchPhase::Began : TouchPhase::Ended, s.mouse);
            s.held[b] = r.down;
            break;
        }
        case Report::Kind::Scroll:
            s.scroll += r.value;
            break;
        case Report::Kind::Touch:
            ApplyTouch(s, r.id, r.phase, r.value);
            break;
        case Report::Kind::Text:
            s.typed += r.text;
            break;
        case Report::Kind::Key: {
            const auto key = static_cast<KeyCode>(r.id);
            // As with buttons, a down for a key already held sets no new keysDown.
            if (r.down && !s.keys[key]) s.keysDown[key] = true;
            if (!r.down && s.keys[key]) s.keysUp[key] = true;
            s.keys[key] = r.down;
            break;
        }
        }
    }
}

} // namespace engine

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(engine::Input::State);
