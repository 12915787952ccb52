#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Value;
}

/// Posts about the game, and passes on the outcome of a post that somebody waits for.
class SNSCustom final : public engine::Ref {
public:
    static SNSCustom& sharedModule();

    SNSCustom();

    /// With `awaitResult` the outcome comes, once, as EVENT_SNS_CUSTOM_TWITTER_COMPLETED.
    static void postTwitter(bool awaitResult, int pictureNumber);
    /// The same words whatever the number.
    static std::string makeText(int number);

    /// Darkens the running scene.
    static void showShadow();
    static void hideShadow();

private:
    void relayResult(const engine::Value& posted);

    bool _bTwitterCallbeck = false;
};
