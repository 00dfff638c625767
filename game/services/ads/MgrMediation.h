// The start of the ad-mediation SDK: the binding of the SDK (privacy metadata, the header-bidding
// start, the SDK's start and its impression reports) and the start loop that retries a failed start
// after 5, 10, ... up to 60 s and runs the success action once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Action.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/services/ads/ADDefine.h"

namespace game {

// A binding of a mediation SDK.
class BaseSDK {
public:
    using InitCallback = std::function<void(bool success, const std::string& error)>;
    virtual ~BaseSDK() = default;
    virtual TabletCheckResult TabletDecision() = 0;
    virtual void init(const std::string& sdkKey, bool user_deny, InitCallback callback) = 0;
    virtual void configSDK(bool user_deny) = 0;
};

class MgrLevelPlay final : public MonoSingleton<MgrLevelPlay>, public BaseSDK {
public:
    static constexpr BindGameObjAttribute BindGameObj{"MgrLevelPlay"};
    using BindGameObjClass = MgrLevelPlay;

    // This binding gives no tablet answer: the screen decides.
    static TabletCheckResult TabletAnswer() { return TabletCheckResult::UnKnown; }
    TabletCheckResult TabletDecision() override { return TabletAnswer(); }
    void init(const std::string& sdkKey, bool user_deny, InitCallback callback) override;
    void configSDK(bool user_deny) override;
    void listenImpression();

    void OnApplicationPause(bool paused) override;
    const char* TypeName() const override { return "MgrLevelPlay"; }

    bool listened = false;

private:
    void startSDK(const std::string& sdkKey, InitCallback callback);
};

class MgrMediation final : public MonoSingleton<MgrMediation> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"MgrMediation"};
    using BindGameObjClass = MgrMediation;

    void Init(bool user_deny, const engine::Action<>& success_callback);
    void configSDK(bool user_deny);
    MediationStatus Status() const { return mediStatus; }
    int32_t FailedCount() const { return continue_failed_count; }

    void Update() override;
    const char* TypeName() const override { return "MgrMediation"; }

private:
    void DoInit();
    void OnInitResult(bool initSuccess, const std::string& errorMsg);

    bool Begin_Loop = false;
    MediationStatus mediStatus = MediationStatus::None;
    int32_t continue_failed_count = 0;
    float lastCheckRetryTimer = 0.0f;
    bool inner_user_deny = false;
    engine::Action<> inner_success_callback;
    bool failed_reported = false;
};

} // namespace game
