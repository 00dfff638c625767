// A backend with no graphics API: it keeps the frames it is given so tests can check what would
// be drawn (passes, draw calls, their order), and answers readbacks with blank pixels.
#pragma once

#include <map>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend final : public RenderBackend {
public:
    const char* name() const override { return "null"; }
    void Execute(const RenderFrame& frame) override;
    bool ReadScreen(PixelData& out) override;
    uint64_t BeginReadback(const std::shared_ptr<RenderTexture>& texture) override;
    bool PollReadback(uint64_t ticket, PixelData& out, bool& error) override;

    const RenderFrame& lastFrame() const { return last_; }
    int64_t framesExecuted() const { return frames_; }

private:
    RenderFrame last_;
    int64_t frames_ = 0;
    uint64_t nextTicket_ = 1;
    std::map<uint64_t, PixelData> readbacks_;
};

} // namespace engine
