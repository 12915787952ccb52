/*
 * Fills the shared collection popup with food: setChara loads the texts before it starts the base
 * class, and the overrides here supply the figure, title, description and mark of a stage.
 */
#include "story/EsaListPopup.h"

#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "story/ListSubChara.h"
#include "story/NewMark.h"

using namespace engine;

namespace {

constexpr float TITLE_FONT_SIZE = 30;
/// From half the screen's height.
constexpr float FOOD_GAP = -78;

}

void EsaListPopup::setChara(CharaType chara) {
    descriptions_ = ParamLoader::getEsaText();
    initCollection(chara, TITLE_FONT_SIZE, Text::FoodLocked);
}

Node* EsaListPopup::createFigure(int stage) {
    auto* food = ListSubChara::create();
    food->setChara(stage, {frameCenterX(), fromCenter().y + FOOD_GAP});
    return food;
}

std::string EsaListPopup::getTitle(int stage) const {
    return ParamLoader::getEsaName(stage);
}

std::string EsaListPopup::getDescription(int stage) const {
    return ParamLoader::entryOf(descriptions_, stage);
}

// Stages count from 1 and marks from 0, so stage 1 has mark 0.
NewMark EsaListPopup::getNewMark(int stage) const {
    return NewMark(save::NEW_ESA_LIST.of(chara()), stage - 1);
}
