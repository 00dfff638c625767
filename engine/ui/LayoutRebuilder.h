// Runs the layout of a UI tree: sizes first, children before parents (content size fitters and
// layout groups' preferred sizes), then positions, parents before children (layout groups placing
// their children). Only the enabled layout components the UI system knows are visited, so a tree
// without layout costs nothing.
#pragma once

namespace engine {

class Behaviour;
class Transform;

class LayoutRebuilder {
public:
    static void Rebuild(Transform* root);
    // A layout component's enable and disable (and destruction) keep the UI system's list.
    static void Track(Behaviour& layout, bool& registered, bool enabled);
};

} // namespace engine
