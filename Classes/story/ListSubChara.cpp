/*
 * Loops the stage's pickup pictures at the given position, through `PictureChara`.
 */
#include "story/ListSubChara.h"

#include "core/ParamLoader.h"

using namespace engine;

void ListSubChara::setChara(int stage, Vec2 position) {
    showLoop(ParamLoader::getStageOut(StageOut::Pickup, stage), position);
}
