/*
 * Turns a heroine, a stage and a key into the file names and numbers of her stage table; nothing
 * is kept here, so a changed stage counts from the next call.
 */
#include "main/HeroineStage.h"

#include "core/ParamLoader.h"
#include "engine/base/Log.h"
#include "framework/QXUtil.h"

using namespace engine;

// An empty entry means that the stage lacks the thing. The name builders do not check for it:
// getNumberedPicture would give just "2.png".
bool HeroineStage::has(StageMain key) const {
    return !getName(key).empty();
}

int HeroineStage::getNumber(StageMain key) const {
    return ParamLoader::getStageMainNumber(chara, key, stage);
}

std::string HeroineStage::getSound(StageMain key) const {
    return QXUtil::soundFile(getName(key));
}

std::string HeroineStage::getPicture(StageMain key) const {
    return QXUtil::pictureFile(getName(key));
}

std::string HeroineStage::getNumberedPicture(StageMain key, int number) const {
    return format("%s%d.png", getName(key).c_str(), number);
}

std::string HeroineStage::getFrame(StageMain key, int number) const {
    return format("%s_%d.png", getName(key).c_str(), number);
}

std::string HeroineStage::getName(StageMain key) const {
    return ParamLoader::getStageMain(chara, key, stage);
}
