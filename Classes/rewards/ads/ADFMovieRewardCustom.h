#pragma once

#include "rewards/ads/VideoAdSdk.h"

/// Plays the SDK's reward videos and turns its news into the EVENT_ADORURI_ events. Without an SDK none is ever ready.
class ADFMovieRewardCustom final : public RewardVideoDelegate {
public:
    static ADFMovieRewardCustom& sharedInstance();

    void init(const std::string& id);
    /// Whether a video is ready. With `post` the answer is also posted.
    bool checkShowMovie(const std::string& id, bool post) const;
    void showMovie(const std::string& id);

    void onRewardVideo(News news) override;

private:
    void handle(News news);

    bool watched_ = false;
};
