#pragma once

#include "rewards/ads/VideoAdSdk.h"

/// Loads the SDK's native videos, one at a time, and shows them at fixed places. Without an SDK none is ever loaded.
class ADFNativeCustom final : public NativeVideoDelegate {
public:
    static ADFNativeCustom& sharedInstance();

    void init(const std::string& id);
    void load(const std::string& id);
    bool isLoaded() const { return loaded_; }

    // These do nothing until a video is loaded.
    void showResult(const std::string& id) const;
    void showEvolution(const std::string& id) const;
    void showInst(const std::string& id) const;
    /// Also begins to load the next one.
    void hide(const std::string& id);

    void onNativeVideo(News news) override;

private:
    void show(const std::string& id, engine::Size size, float bottom) const;

    bool loaded_ = false;
};
