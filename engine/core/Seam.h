// The one object a static facade keeps its state in: the facade reaches it through Get(); a test
// starts it afresh (Reset) or puts its own in place (Replace), each in one call.
#pragma once

#include <memory>

namespace engine {

// T may stay incomplete where the seam is only named: the .cpp that defines T includes
// "engine/core/SeamImpl.h" and instantiates the seam with HEXISLE_SEAM(T).
template <class T> class Seam {
public:
    // The object in use, made (default-constructed) on first use.
    static T& Get();
    // A default-constructed object in place of the one in use; the old one is destroyed after the
    // new one is in place, so whatever it tears down already sees the fresh state.
    static void Reset();
    // `next` in place of the one in use (nullptr: a default-constructed one).
    static void Replace(std::unique_ptr<T> next);
};

} // namespace engine
