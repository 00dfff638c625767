// For tests: forgets a plain singleton's instance when there is one, so the next Instance() makes
// a fresh one.
#pragma once

namespace testsupport {

template <class T> void Forget() {
    if (T::HasInstance()) T::DestroySelf();
}

} // namespace testsupport
