#pragma once

#include "config/Types.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

#include <functional>

/// A stage's food at full size over a darkened screen, with its sound. Any touch ends it.
class ListCharaLarge final : public engine::Layer, public Creatable<ListCharaLarge> {
public:
    using CloseListener = std::function<void(engine::Ref* view)>;

    void init(CharaType chara, int stage, bool special);
    /// Told just before the view removes itself.
    void addCloseEventListener(CloseListener listener) { closeListener_ = std::move(listener); }

private:
    void initPicture(CharaType chara, int stage, bool special);
    static void playSE(CharaType chara, int stage, bool special);
    void onTouchEnded();
    void closeLayer();

    CloseListener closeListener_;
};
