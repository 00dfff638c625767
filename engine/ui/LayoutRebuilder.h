// Runs the layout of a UI tree: sizes first, children before parents (content size fitters and
// layout groups' preferred sizes), then positions, parents before children (layout groups placing
// their children).
#pragma once

namespace engine {

class Transform;

class LayoutRebuilder {
public:
    static void Rebuild(Transform* root);
};

} // namespace engine
