/*
 * Sets up a fixed number of pickups in a staggered grid, shows hidden ones at random and takes
 * those that are touched. initChara creates them, and after that they are shown and hidden, not
 * added or removed. A touch goes through checkTapAndHide, which starts the pickup's own removal
 * and then tells the subclass through deleteChara.
 */
#include "outing/PickupField.h"

#include "config/Constants.h"
#include "config/Layout.h"
#include "config/Switches.h"
#include "engine/Services.h"
#include "framework/QXRandom.h"
#include "outing/SubChara.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr int FIRST_TAG_AND_Z = 100;
constexpr int COLUMNS = 4;
constexpr Vec2 TOP_LEFT_FROM_CENTER{-160, 200};
constexpr Vec2 SPACING{130, -100};
constexpr float ODD_ROW_SHIFT = -60;

// Index 5 gives row 1 and column 1. Its offset in x is -160 + 130 - 60 = -90, and in y it is 200 -
// 100 = 100 plus the gap for the layer type.
Vec2 homeOf(int index, SubLayerType type) {
    const int row = index / COLUMNS;
    const int column = index % COLUMNS;
    const Vec2 inGrid{SPACING.x * static_cast<float>(column), SPACING.y * static_cast<float>(row)};
    const Vec2 shift{row % 2 == 1 ? ODD_ROW_SHIFT : 0,
                     type == SubLayerType::Outing ? H_SUB_CHARA_GAP : H_SUB_BONUS_CHARA_GAP};
    return fromCenter(TOP_LEFT_FROM_CENTER + inGrid + shift);
}

bool isShown(const SubChara* chara) {
    return chara->getCharaState() == SubChara::State::Shown;
}
}

bool PickupField::touchBegan(Vec2 point) {
    checkTapAndHide(point);
    // True even when nothing was hit, since the result is about taking touches and not about a
    // find.
    return true;
}

void PickupField::finishFlights() {
    for (SubChara* chara : charas_)
        if (chara->getCharaState() == SubChara::State::Flying)
            chara->setCharaVisible(false);
}

void PickupField::initCharaPosition(SubLayerType type) {
    positions_.clear();
    for (int index = 0; index < MAX_PICKUPS; ++index)
        positions_.push_back(homeOf(index, type));
}

void PickupField::initChara(int stage, SubLayerType type) {
    initCharaPosition(type);
    for (int index = 0; index < MAX_PICKUPS; ++index) {
        auto* chara = SubChara::create();
        chara->setChara(stage, positions_[static_cast<std::size_t>(index)], type);
        chara->setCharaIndex(index + 1);
        chara->setActionType(ESA_ANIMATION_TYPE);
        addChild(chara, FIRST_TAG_AND_Z + index, FIRST_TAG_AND_Z + index);
        charas_.push_back(chara);
    }
}

void PickupField::setRandomVisible(int count) {
    std::vector<SubChara*> missing = charas_;
    // Whatever is not in the Shown state is open to the draw, a pickup in flight included.
    std::erase_if(missing, isShown);
    for (; count > 0 && !missing.empty(); --count) {
        const auto drawn = missing.begin() + grd()->randomIntAtOnce(0, static_cast<int>(missing.size()) - 1);
        (*drawn)->setCharaVisible(true);
        // Each one drawn leaves the list, so none is picked twice. Asked for five with three
        // missing, the loop shows three and stops before it would draw from an empty list.
        missing.erase(drawn);
    }
}

int PickupField::getShownCount() const {
    return static_cast<int>(std::ranges::count_if(charas_, isShown));
}

void PickupField::checkTapAndHide(Vec2 point) {
    const auto hit =
        std::ranges::find_if(charas_, [point](const SubChara* chara) { return isShown(chara) && chara->isTap(point); });
    if (hit == charas_.end())
        return;
    (*hit)->delAction(point);
    deleteChara();
}
