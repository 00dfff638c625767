/*
 * Finds the camera beside the component in Awake and gives it the orthographic size held by the
 * ScreenAdapter. The setters then work through the handle stored there, so Awake must have found a
 * camera before they are called.
 */
#include "game/framework/ui/UICameraAdapt.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/ui/ScreenAdapter.h"

namespace game {

void UICameraAdapt::Awake() {
    cam = GetComponent<engine::Camera>();
    if (!cam) {
        LogUtil::LogError("Error in UICameraAdapt Awake", LogModule::UtilModule);
        return;
    }
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(ScreenAdapter::Instance().CameraOrthographicSize);
}

// Without a camera these fail on the dead handle, as a missing reference should.
void UICameraAdapt::SetCameraSize(float orthographicSize) {
    cam->SetOrthographicSize(orthographicSize);
}

// Reads the adapter again, so it follows the adapter's present value and not the one Awake saw.
void UICameraAdapt::ResetCameraSize() {
    cam->SetOrthographicSize(ScreenAdapter::Instance().CameraOrthographicSize);
}

void UICameraAdapt::RegisterType() {
    engine::TypeRegistry::Register<UICameraAdapt>("UICameraAdapt");
}

} // namespace game
