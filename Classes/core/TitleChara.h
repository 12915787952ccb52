#pragma once

#include "framework/Creatable.h"
#include "framework/QXBaseChara.h"

#include <functional>
#include <optional>

/// The messenger on the title screen and his balloon, which announce update news. Each has its own switch.
class TitleChara final : public QXBaseChara, public Creatable<TitleChara> {
public:
    bool init() override;

    void addTapFukidashiEventListener(std::function<void()> listener) { balloonListener_ = std::move(listener); }
    bool isCharaTap(engine::Vec2 point) const { return index_ && isTap(point, *index_); }

private:
    void addCharacter();
    void addBalloon();

    std::optional<int> index_;
    std::function<void()> balloonListener_;
};
