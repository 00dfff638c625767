// The lazily made plain singleton. A class T derives from Singleton<T>, has one private
// constructor without parameters and befriends Singleton<T>; a public constructor is refused.
// Each instance belongs to the run it was made in: the run's end (engine::RunRegistry) destroys it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/RunRegistry.h"
#include "game/framework/core/ClassName.h"
#include "game/framework/log/LogUtil.h"

namespace game {

template <class T> class Singleton {
public:
    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The instance, made on first use. Fails (and caches nothing) for a class that can be made
    // from outside, since that would allow more than one instance.
    static T& Instance() {
        if (!instance_) {
            if constexpr (std::is_default_constructible_v<T>) {
                throw std::logic_error(
                    ClassName<T>() +
                    ": Singleton pattern can only have private constructors, otherwise there "
                    "may be multiple instances.");
            } else {
                instance_.reset(new T());
                engine::RunRegistry::Enrol(&EndOfRun);
            }
        }
        return *instance_;
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    // Forgets the instance, so that the next Instance() makes a new one.
    static void DestroySelf() {
        if (!instance_) LogUtil::LogError(ClassName<T>() + ": has been destroyed!", LogModule::Pattern);
        instance_.reset();
    }

    virtual std::string ToString() const { return ClassName<T>() + ": Create by Singleton<T()>()."; }

protected:
    Singleton() = default;

private:
    static void EndOfRun() { instance_.reset(); }

    static inline std::unique_ptr<T> instance_;
};

} // namespace game
