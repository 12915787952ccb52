#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

namespace engine {
class Label;
}
class ListChara;
class TitlePlate;

/// Announces an evolution, one piece after another. Its close button hands over to the story popup.
class EvolutionPop final : public QXBasePopup, public Creatable<EvolutionPop> {
public:
    void initPopup(CharaType chara, int stage);
    void endShowPopup() override;

    void setMenuEnabled(bool enabled);
    void closePopForce() { removeFromParent(); }
    /// Says that no video could be had, and allows another try.
    void movieEnabled();
    bool isMovieUsable() const { return movieUsable_; }

private:
    void initContents(CharaType chara);
    void initHeroine(CharaType chara);
    void initMenu();

    void startShowTitle();
    void startShowContents(float delay);
    void contentsDelayFinished();
    void showMainButton(float delay);
    void playSE() const;
    void closeButtonTouched();

    int stage_ = 1;
    bool movieUsable_ = true;
    TitlePlate* title_ = nullptr;
    ListChara* heroine_ = nullptr;
    engine::Label* completion_ = nullptr;
    engine::Label* body_ = nullptr;
    engine::Button* shareButton_ = nullptr;
    engine::Button* movieButton_ = nullptr;
};
