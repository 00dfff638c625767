// The process's one sound device on SDL2_mixer: opened on first use with the real output, or with
// SDL's silent dummy driver when there is none. Decodes WAV and OGG files into its own format and
// plays them on numbered mixer channels for the audio system.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"

struct Mix_Chunk;

namespace engine {

class AudioDevice {
public:
    // Every clip is decoded into this format, whatever the output underneath wants.
    static constexpr int32_t kFrequency = 44100;
    static constexpr int32_t kChannels = 2;
    static constexpr int32_t kBytesPerFrame = 2 * kChannels;

    // Opens the device when it is not open yet; false when not even the dummy driver opens (the
    // reason is logged once). Safe on any thread; while a background open runs, waits for it.
    static bool Open();
    // Starts opening the device on a thread of its own, so that choosing a driver (which can take a
    // tenth of a second when the first one fails) never holds up a frame. Does nothing when the
    // device is open or being opened.
    static void OpenInBackground();
    // Closes it; the next Open chooses a driver again. Chunks made before stay valid.
    static void Close();
    // Never waits: false while a background open is still running.
    static bool IsOpen();
    // The SDL driver in use ("pulseaudio", "alsa", "dummy", ...); empty while closed.
    static std::string driver();

    // The file's sound in the device format, or null with the reason. Opens the device first.
    static Mix_Chunk* Decode(const Bytes& file, std::string& error);
    static void Free(Mix_Chunk* chunk);
    // Sound frames in a decoded chunk.
    static int64_t FrameCount(const Mix_Chunk* chunk);

    // The mixer channels; Play halts whatever the channel still plays.
    static void EnsureChannels(int32_t count);
    static void Play(int32_t channel, Mix_Chunk* chunk, bool loop, float volume);
    static void Halt(int32_t channel);
    static void SetVolume(int32_t channel, float volume);
};

} // namespace engine
