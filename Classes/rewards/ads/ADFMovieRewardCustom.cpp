/*
 * Asks the attached SDK for reward videos, and turns what it reports into events on the main
 * thread. A play runs from `showMovie` through `onRewardVideo` to `handle`, which notes in
 * `watched_` that the video has finished and posts the success only once it is closed. `init` has
 * to come first, since it gives this object to the SDK as the delegate.
 */
#include "rewards/ads/ADFMovieRewardCustom.h"

#include "config/Events.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/input/EventDispatcher.h"
#include "rewards/AttachedSdk.h"

#include <utility>

using namespace engine;

ADFMovieRewardCustom& ADFMovieRewardCustom::sharedInstance() {
    return perRun<ADFMovieRewardCustom>();
}

void ADFMovieRewardCustom::init(const std::string& id) {
    if (VideoAdSdk* sdk = AttachedSdk<VideoAdSdk>::get())
        sdk->initReward(id, *this);
}

bool ADFMovieRewardCustom::checkShowMovie(const std::string& id, bool post) const {
    const VideoAdSdk* sdk = AttachedSdk<VideoAdSdk>::get();
    const bool prepared = sdk != nullptr && sdk->isRewardPrepared(id);
    if (post)
        events().post(EVENT_ADORURI_MOVIE_ENABLED, prepared);
    return prepared;
}

void ADFMovieRewardCustom::showMovie(const std::string& id) {
    // A positive answer also proves that an SDK is attached, so the play below needs no null
    // check.
    if (!checkShowMovie(id, false))
        return;
    watched_ = false;
    AttachedSdk<VideoAdSdk>::get()->playReward(id);
}

void ADFMovieRewardCustom::onRewardVideo(News news) {
    // The SDK may call on any thread; queueing keeps `watched_` and the events on the main thread.
    mainThread().post([this, news] { handle(news); });
}

void ADFMovieRewardCustom::handle(News news) {
    switch (news) {
    case News::Prepared:
        events().post(EVENT_ADORURI_MOVIE_LOADED);
        break;
    case News::Started:
        logDebug("[ADFMovieRewardCustom] started");
        break;
    case News::Finished:
        watched_ = true;
        break;
    case News::Failed:
        events().post(EVENT_ADORURI_MOVIE_COMPLETED, false);
        break;
    case News::Closed:
        // Reading the flag also clears it, so one finished video gives one success, however often
        // Closed comes.
        if (std::exchange(watched_, false))
            events().post(EVENT_ADORURI_MOVIE_COMPLETED, true);
        break;
    }
}
