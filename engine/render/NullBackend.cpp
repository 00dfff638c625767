/*
 * Records the latest frame instead of drawing it and answers readbacks with zeroed pixels, ready
 * on the first poll.
 */
#include "engine/render/NullBackend.h"

namespace engine {

void NullBackend::Execute(const RenderFrame& frame) {
    last_ = frame;
    ++frames_;
}

bool NullBackend::ReadScreen(PixelData& out) {
    // Before the first Execute there is no frame size, so out is left untouched.
    if (frames_ == 0 || last_.width <= 0 || last_.height <= 0) return false;
    out.width = last_.width;
    out.height = last_.height;
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    return true;
}

uint64_t NullBackend::BeginReadback(const std::shared_ptr<RenderTexture>& texture) {
    const uint64_t ticket = nextTicket_++;
    PixelData blank;
    // A null texture still gets a ticket, whose result holds no pixels.
    if (texture) {
        blank.width = texture->width();
        blank.height = texture->height();
        blank.rgba.assign(static_cast<size_t>(blank.width) * blank.height * 4, 0);
    }
    readbacks_[ticket] = std::move(blank);
    return ticket;
}

bool NullBackend::PollReadback(uint64_t ticket, PixelData& out, bool& error) {
    auto it = readbacks_.find(ticket);
    // An unknown or already collected ticket reports done with an error, so callers stop polling.
    error = it == readbacks_.end();
    if (error) return true;
    out = std::move(it->second);
    readbacks_.erase(it);
    return true;
}

} // namespace engine
