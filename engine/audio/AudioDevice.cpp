#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct DeviceState {
    std::mutex mutex;
    std::condition_variable opened; // an open in progress has ended
    // The background open, waited for by the next Close or at exit. An SDL thread, so that SDL's
    // per-thread error text is freed when it ends.
    SDL_Thread* opener = nullptr;
    bool opening = false;
    bool open = false;
    bool failed = false;      // not even the dummy driver opened; said once
    bool forcedDummy = false; // the driver hint is ours, given back on Close
    std::string driver;
    int32_t channels = 0;

    ~DeviceState() {
        if (opener != nullptr) SDL_WaitThread(opener, nullptr);
    }
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// A finished background open's thread, waited for so that Close and the process's end never leave it behind.
void JoinOpener(DeviceState& s) {
    if (s.opener != nullptr) SDL_WaitThread(s.opener, nullptr);
    s.opener = nullptr;
}

// Opens the mixer on the driver SDL picks (or the hint names); false with SDL's reason.
bool TryOpen(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts to the output, so decoded clips fit any device.
    if (Mix_OpenAudioDevice(AudioDevice::kFrequency, AUDIO_S16SYS, AudioDevice::kChannels, 1024, nullptr, 0) !=
        0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

int32_t MixVolume(float volume) {
    return static_cast<int32_t>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Chooses and opens a driver; called by exactly one thread at a time (the one that set `opening`).
void OpenDriver(DeviceState& s) {
    std::string error;
    bool ok = TryOpen(error);
    bool forcedDummy = false;
    if (!ok) {
        const std::string reason = error;
        // Over any driver the environment names: that one just failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        forcedDummy = true;
        ok = TryOpen(error);
        if (ok)
            Log::Info("Audio: no sound device (" + reason + "); playing silently on the dummy driver");
        else
            Log::Error("Audio: no sound device (" + reason + ") and the dummy driver failed too: " + error);
    }
    const char* name = ok ? SDL_GetCurrentAudioDriver() : nullptr;
    const int32_t channels = ok ? Mix_AllocateChannels(16) : 0;
    std::lock_guard lock(s.mutex);
    s.forcedDummy = s.forcedDummy || forcedDummy;
    s.failed = !ok;
    s.open = ok;
    s.driver = name != nullptr ? name : "";
    s.channels = channels;
    s.opening = false;
    s.opened.notify_all();
}

} // namespace

bool AudioDevice::Open() {
    DeviceState& s = State();
    std::unique_lock lock(s.mutex);
    // Whoever asks while the device is being opened waits for that open instead of starting another.
    s.opened.wait(lock, [&s] { return !s.opening; });
    if (s.open) return true;
    if (s.failed) return false;
    s.opening = true;
    lock.unlock();
    OpenDriver(s);
    lock.lock();
    return s.open;
}

void AudioDevice::OpenInBackground() {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.open || s.failed || s.opening) return;
    JoinOpener(s);
    s.opening = true;
    s.opener = SDL_CreateThread(
        [](void* state) {
            OpenDriver(*static_cast<DeviceState*>(state));
            return 0;
        },
        "audio-open", &s);
    // Without a thread the open still happens, on the first sound that needs it.
    if (s.opener == nullptr) s.opening = false;
}

void AudioDevice::Close() {
    DeviceState& s = State();
    std::unique_lock lock(s.mutex);
    s.opened.wait(lock, [&s] { return !s.opening; });
    JoinOpener(s);
    if (s.open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (s.forcedDummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    s.forcedDummy = false;
    s.open = false;
    s.failed = false;
    s.driver.clear();
    s.channels = 0;
}

bool AudioDevice::IsOpen() {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    return s.open;
}

std::string AudioDevice::driver() {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    return s.driver;
}

Mix_Chunk* AudioDevice::Decode(const Bytes& file, std::string& error) {
    if (!Open()) {
        error = "no sound device";
        return nullptr;
    }
    if (file.empty()) {
        error = "empty file";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (rw == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // Closed here: the mixer does not free the stream on some of its failure paths.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (chunk == nullptr) error = std::string("not a readable WAV or OGG file: ") + Mix_GetError();
    return chunk;
}

void AudioDevice::Free(Mix_Chunk* chunk) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
}

int64_t AudioDevice::FrameCount(const Mix_Chunk* chunk) {
    return chunk != nullptr ? static_cast<int64_t>(chunk->alen) / kBytesPerFrame : 0;
}

void AudioDevice::EnsureChannels(int32_t count) {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.open || count <= s.channels) return;
    s.channels = Mix_AllocateChannels(std::max(count, s.channels * 2));
}

void AudioDevice::Play(int32_t channel, Mix_Chunk* chunk, bool loop, float volume) {
    if (!IsOpen() || chunk == nullptr) return;
    EnsureChannels(channel + 1);
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void AudioDevice::Halt(int32_t channel) {
    if (IsOpen() && channel >= 0) Mix_HaltChannel(channel);
}

void AudioDevice::SetVolume(int32_t channel, float volume) {
    if (IsOpen() && channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

} // namespace engine
