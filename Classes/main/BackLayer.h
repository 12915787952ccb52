#pragma once

#include "framework/Creatable.h"
#include "framework/QXBaseLayer.h"

#include <string>

/// The background of the main screen, the outing or the bonus stage, as the stage tables name it.
class BackLayer final : public QXBaseLayer, public Creatable<BackLayer> {
public:
    enum class Type { MainA, MainB, Outing, BonusStage };

    void init(Type type, int stage);
    /// Shows another stage's picture, and ends the darkness that a flash leaves.
    void replaceBg(Type type, int stage);
    static std::string getFileName(Type type, int stage);

    /// Blinks faster and faster, stays black, and asks for the heroine to be replaced.
    void startFlash();
    // The floating of the front picture, where there is one.
    void startAnime();
    void stopAnime();

private:
    void flashFinished();

    engine::Sprite* picture_ = nullptr;
    engine::Sprite* front_ = nullptr;
    engine::Node* flash_ = nullptr;
};
