#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBaseLayer.h"

class TitleChara;

/// The title screen. A touch leaves it for good: for the opening until the first story has been read, and for the
/// main screen from then on.
class TitleLayer final : public QXBaseLayer, public Creatable<TitleLayer> {
public:
    enum class Type { Normal = 1 };

    bool init() override;
    void init(Type type);
    bool onTouchBegan(const engine::Touch& touch) override;

    /// Shows the title picture of that language.
    void setSplash(Language language);
    /// Changes the scene, the first time only.
    void transSene();

    void showLangPop();
    void showPrivacyPolicyPopup();
    void showUpdateInfoPop();

private:
    void addPrompt();
    void addTitleChara();
    void closeLangPopup();

    bool leaving_ = false;
    bool canTap_ = false;
    engine::Sprite* splash_ = nullptr;
    TitleChara* chara_ = nullptr;
};
