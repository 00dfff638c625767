// The backend's clock: asked once, then run on from the server's answer with the device's own
// elapsed time. Until an answer with a time arrives, and after a failed request, it is the local clock.
#pragma once

#include "engine/core/Routine.h"
#include "engine/system/DateTime.h"

namespace game {

class NetworkTime {
public:
    static constexpr engine::DateTime UnixEpoch() { return engine::DateTime(621355968000000000); }
    // The wall-clock zone the backend's times are shown in.
    static constexpr int32_t SERVER_UTC_OFFSET_HOURS_I = 8;
    // How long the request waits between checks of the network and the privacy consent.
    static constexpr float WAIT_SECONDS_F = 10.0f;

    // Waits one frame, then runs RequestTime on the step runner.
    static engine::Routine Initialize();
    // Once the network is reachable and the privacy policy agreed, posts to the time link once.
    static engine::Routine RequestTime();

    // The server's time plus the local time passed since its answer; the local time without one.
    static engine::DateTime GetNetworkDateTime();

    // The server's time of the answer, or the zero date-time while there is none.
    static engine::DateTime launch_network_datetime();
    // The local time when the answer, or the failure, arrived.
    static engine::DateTime launch_client_datetime();

    // Reads a reply of the time link: {"time": seconds since the epoch, as a decimal text or number}.
    static void OnAnswer(const std::string& text);
    static void OnFailed();

    // What the class keeps between calls; a test starts it afresh with
    // engine::Seam<game::NetworkTime::State>::Reset().
    struct State {
        engine::DateTime networkTime;
        engine::DateTime clientTime;
    };
};

} // namespace game
