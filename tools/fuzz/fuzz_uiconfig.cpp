// Fuzz target: the UI configuration's reader, which names a bad entry in its error line; entries of
// any size or depth must neither crash it nor make a line of their own size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "game/shell/ui/UIConfigMgr.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::UIConfigMgr::Read(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
