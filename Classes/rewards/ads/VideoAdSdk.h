#pragma once

// What the game needs of a video network's SDK. It may call its delegates on any thread.

#include "engine/base/Geometry.h"

#include <string>

class RewardVideoDelegate {
public:
    /// A video that is skipped is `Closed` without having been `Finished`.
    enum class News { Prepared, Started, Finished, Failed, Closed };

    virtual ~RewardVideoDelegate() = default;
    virtual void onRewardVideo(News news) = 0;
};

class NativeVideoDelegate {
public:
    enum class News { Loaded, FailedToLoad, Started, Finished, FailedToPlay };

    virtual ~NativeVideoDelegate() = default;
    virtual void onNativeVideo(News news) = 0;
};

/// Reward videos fill the screen; native ones play in a rectangle over the game. The ids are the network's.
class VideoAdSdk {
public:
    virtual ~VideoAdSdk() = default;

    virtual void initReward(const std::string& id, RewardVideoDelegate& delegate) = 0;
    virtual bool isRewardPrepared(const std::string& id) const = 0;
    virtual void playReward(const std::string& id) = 0;

    virtual void initNative(const std::string& id, NativeVideoDelegate& delegate) = 0;
    virtual void loadNative(const std::string& id) = 0;
    /// `pixels` is measured from the window's top left.
    virtual void showNative(const std::string& id, const engine::Rect& pixels) = 0;
    virtual void disableNative(const std::string& id) = 0;
};
