// The limits every transfer runs under: how long a connection may take to open, how slow an answer
// may get before it is given up, how long a request without a time-out of its own may run, how much
// of an answer is held in memory and how many redirects are followed. A setting of the process,
// read when a transfer starts.
#pragma once

#include <cstdint>

namespace engine {

struct NetSettings {
    int32_t connectTimeoutSeconds = 15;
    // A transfer slower than this many bytes a second for lowSpeedSeconds is given up.
    int32_t lowSpeedBytesPerSecond = 100;
    int32_t lowSpeedSeconds = 30;
    // For answers held in memory when the request sets no time-out; downloads into files rely on
    // the low-speed limit instead, since a large file may rightly take long.
    int32_t defaultTimeoutSeconds = 60;
    int64_t maxMemoryAnswerBytes = int64_t{32} << 20;
    int32_t maxRedirects = 5;

    static NetSettings Current();
    // Values of 0 or below fall back to their defaults.
    static void Set(const NetSettings& settings);
};

} // namespace engine
