/*
 * Loads a native video through the attached SDK and places it over the game at one of three fixed
 * heights. `init` registers this object as the delegate, `load` asks for a video, and the Loaded
 * news sets `loaded_`, without which nothing is shown. `hide` ends the round by clearing the flag
 * and loading again.
 */
#include "rewards/ads/ADFNativeCustom.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Director.h"
#include "rewards/AttachedSdk.h"

using namespace engine;

namespace {
constexpr Size SMALL_VIDEO{568, 320};
constexpr Size LARGE_VIDEO{600, 338};
constexpr float RESULT_BOTTOM = 566;
constexpr float EVOLUTION_BOTTOM = 715;
constexpr float INST_BOTTOM = 456;
}

ADFNativeCustom& ADFNativeCustom::sharedInstance() {
    return perRun<ADFNativeCustom>();
}

void ADFNativeCustom::init(const std::string& id) {
    if (VideoAdSdk* sdk = AttachedSdk<VideoAdSdk>::get())
        sdk->initNative(id, *this);
}

void ADFNativeCustom::load(const std::string& id) {
    if (VideoAdSdk* sdk = AttachedSdk<VideoAdSdk>::get())
        sdk->loadNative(id);
}

void ADFNativeCustom::showResult(const std::string& id) const {
    show(id, SMALL_VIDEO, RESULT_BOTTOM);
}

void ADFNativeCustom::showEvolution(const std::string& id) const {
    show(id, SMALL_VIDEO, EVOLUTION_BOTTOM);
}

void ADFNativeCustom::showInst(const std::string& id) const {
    show(id, LARGE_VIDEO, INST_BOTTOM);
}

void ADFNativeCustom::show(const std::string& id, Size size, float bottom) const {
    if (!loaded_)
        return;
    // Centred across: on a view 640 wide, the small video begins at (640 - 568) / 2 = 36. The area
    // is in scene units, and the SDK gets it in window pixels.
    const Rect area{(visibleSize().width - size.width) / 2, bottom, size.width, size.height};
    // Only the SDK's news sets `loaded_`, so an SDK has been attached by now.
    AttachedSdk<VideoAdSdk>::get()->showNative(id, director().getView()->getSceneToPixels().boundsOf(area));
}

void ADFNativeCustom::hide(const std::string& id) {
    if (VideoAdSdk* sdk = AttachedSdk<VideoAdSdk>::get())
        sdk->disableNative(id);
    // Cleared before the new request, so that showing waits for further Loaded news.
    loaded_ = false;
    load(id);
}

void ADFNativeCustom::onNativeVideo(News news) {
    logDebug("[ADFNativeCustom] news[%d]", static_cast<int>(news));
    if (news == News::Loaded)
        mainThread().post([this] { loaded_ = true; });
}
