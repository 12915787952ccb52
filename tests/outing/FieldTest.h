#pragma once

#include "engine/scene/Sprite.h"
#include "main/MainLayer.h"
#include "outing/SubChara.h"
#include "outing/SubLayer.h"
#include "support/GameTest.h"

/// The pictures of the pickups that are in sight, in the order of the grid.
inline std::vector<engine::Sprite*> findPickups() {
    std::vector<engine::Sprite*> found = screen::findAll<engine::Sprite>();
    std::erase_if(found, [](engine::Sprite* sprite) { return !dynamic_cast<SubChara*>(sprite->getParent()); });
    return found;
}

/// Takes no time.
inline void takePickups(engine::Player& player, std::size_t count) {
    const std::vector<engine::Sprite*> pickups = findPickups();
    ASSERT_LE(count, pickups.size());
    for (std::size_t index = 0; index < count; ++index)
        player.tap(screen::centerOf(*pickups[index]));
}

/// Plays on the outing or the bonus stage, which it reaches from the main screen.
class FieldTest : public GameTest {
protected:
    static constexpr auto FLIGHT = 0.55s;

    void goOut() {
        tap("main_ui_out.png");
        settle();
    }
    void tapHome() { tap(Text::Home); }
    void goHome() {
        tapHome();
        settle();
    }
    static bool isAtHome() { return screen::find<MainLayer>() != nullptr; }

    static std::vector<engine::Sprite*> pickups() { return findPickups(); }
    static std::vector<engine::Vec2> pickupPlaces() {
        std::vector<engine::Vec2> places;
        for (const engine::Sprite* pickup : pickups())
            places.push_back(screen::centerOf(*pickup));
        return places;
    }
    void takePickups(std::size_t count) { ::takePickups(player, count); }
};
