#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutRebuilder::Rebuild(Transform* /*root*/) {}

} // namespace engine
