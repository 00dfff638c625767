#include "engine/input/Input.h"

namespace engine {
namespace {
bool g_multiTouch = true;
}

bool Input::multiTouchEnabled() {
    return g_multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    g_multiTouch = enabled;
}
void Input::ResetForTests() {
    g_multiTouch = true;
}

} // namespace engine
