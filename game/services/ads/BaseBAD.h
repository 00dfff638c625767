// The banner unit: a load status of its own and one class-wide life status holding what the game
// last asked the banner to do, so that a show, hide or destroy asked for before the banner loaded
// is carried out when it loads. The concrete unit supplies the SDK calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "game/services/ads/ADCallback.h"
#include "game/services/ads/ADDefine.h"

namespace game {

class BaseBAD;

class BaseBADCallback final : public ADCallback::BADCallback {
public:
    explicit BaseBADCallback(BaseBAD* InParent) : parent(InParent) {}
    void onAdLoaded(const std::string& network, const std::string& msg) override;
    void onAdFailedToLoad(const std::string& msg) override;
    void onAdClicked(const std::string& network, const std::string& msg) override;

    BaseBAD* parent;
};

class BaseBAD {
public:
    using TextAction = engine::Action<std::string, std::string>;

    virtual ~BaseBAD();
    BaseBAD(const BaseBAD&) = delete;
    BaseBAD& operator=(const BaseBAD&) = delete;

    const std::string unitID;
    const BADSize badSize;
    BADLoadStatus loadStatus = BADLoadStatus::None;
    int32_t continue_failed_count = 0;
    const std::shared_ptr<BaseBADCallback> badCallback;

    void load();
    void show();
    void hide();
    void destroy();
    bool isShowing() const;

    void OnLoaded(const std::string& network, const std::string& msg);
    void OnFailedToLoad(const std::string& msg);
    void OnClicked(const std::string& network, const std::string& msg);

    static BADLifeStatus lifeStatus();
    static void SetPrepareLifeStatus(BADLifeStatus status);
    static TextAction& clickAction();
    static engine::Event<BADEvent>& OnADEvent();

    virtual bool inner_auto_retry() = 0;
    virtual bool inner_auto_show() = 0;
    virtual void inner_load(const std::string& unitId) = 0;
    virtual void inner_show(const std::string& unitId) = 0;
    virtual void inner_hide(const std::string& unitId) = 0;
    virtual void inner_destroy(const std::string& unitId) = 0;
    virtual float inner_adaptive_height_after_init(BADSize targetBADSize) = 0;

protected:
    BaseBAD(std::string unitId, BADSize size);
};

} // namespace game
