#pragma once

#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

/// Makes the Back key ask before quitting, on the screen that it is added to.
class AndroidKeyController final : public engine::Layer, public Creatable<AndroidKeyController> {
public:
    bool init() override;

    void initKeyPad();
    void removeKeyPad();

private:
    static void onKeyReleased(engine::Key key);

    engine::Weak<engine::InputListener> listener_;
};
