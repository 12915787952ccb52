#pragma once

#include "config/Types.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

#include <vector>

namespace engine {
class Button;
}

/// The buttons at the top of the main screen, with their NEW marks. Each only posts an event, on which the main screen
/// opens the popup.
class UpperMenu final : public engine::Layer, public Creatable<UpperMenu> {
public:
    void init(CharaType chara, int stage);

    void setStage(int stage) { stage_ = stage; }
    int getStage() const { return stage_; }
    void setMenuEnabled(bool enabled);
    /// Brings the NEW marks in line with the save data.
    void updateShowNew();

private:
    using ButtonFactory = engine::Button* (*)(engine::Vec2 position);

    void initMenu();
    /// Takes the next free place. Without an event, a tap only sounds and sparkles.
    engine::Button* addButton(ButtonFactory create, const char* event, engine::Value payload = {});

    bool isListNewExist() const;
    bool isEsaListNewExist() const;
    static bool isMemoryNewExist();

    CharaType chara_ = CharaType::A;
    int stage_ = 0;
    std::vector<engine::Button*> buttons_;
    engine::Node* listNewIcon_ = nullptr;
    /// Null in a build without the food catalogue.
    engine::Node* esaListNewIcon_ = nullptr;
    engine::Node* memoryNewIcon_ = nullptr;
};
