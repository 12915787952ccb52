/*
 * Builds a single scene at launch: group nodes scattered over the view, each holding ten small
 * sprites that turn without end. The tree is complete before the scene runs, so later frames only
 * update and draw it.
 */
#include "NodesApplication.h"

#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Action.h"

#include <random>

using namespace engine;

namespace {

constexpr const char* PICTURE = "btn_debug001.png";
constexpr int GROUP_SIZE = 10;
constexpr float GROUP_SPREAD = 60;
constexpr float PICTURE_SCALE = 0.3F;
constexpr float TURN_SECONDS = 1;
constexpr float TURN_DEGREES = 180;

}

bool NodesApplication::onLaunch() {
    director().createView("Bench");
    auto* scene = make<Scene>();
    // The fixed seed gives the same layout in each run, so that runs can be compared.
    std::minstd_rand random(1);
    const Size size = visibleSize();
    // A group keeps 60 units from the edges and its members stray at most 60 from it, so their
    // positions stay within the view.
    std::uniform_real_distribution<float> x(GROUP_SPREAD, size.width - GROUP_SPREAD);
    std::uniform_real_distribution<float> y(GROUP_SPREAD, size.height - GROUP_SPREAD);
    std::uniform_real_distribution<float> offset(-GROUP_SPREAD, GROUP_SPREAD);
    // One action for all: each node runs its own copy of its state.
    const Action turning =
        act::forever(act::sequence({act::rotateTo(TURN_SECONDS, TURN_DEGREES), act::rotateTo(TURN_SECONDS, 0)}));
    // The number is rounded up to whole groups: 25 pictures would become 30.
    for (int placed = 0; placed < pictures_; placed += GROUP_SIZE) {
        auto* group = make<Node>();
        group->setPosition({x(random), y(random)});
        for (int member = 0; member < GROUP_SIZE; ++member) {
            auto* picture = make<Sprite>(PICTURE);
            picture->setPosition({offset(random), offset(random)});
            picture->setScale(PICTURE_SCALE);
            picture->runAction(turning);
            group->addChild(picture);
        }
        scene->addChild(group);
    }
    director().runScene(scene);
    return true;
}
