/*
 * Works out from the saved game which stages and endings are open; stage numbers run on from the
 * normal stages into the endings.
 */
#include "story/Unlocks.h"

#include "core/GameDM.h"

bool isStageUnlock(CharaType chara, int stage) {
    const int current = gdm()->getCharaStageNow(chara);
    const int lastNormal = GameDM::getMaxNormalStage(chara);
    if (stage <= lastNormal)
        return stage <= current || gdm()->countClearedEndings(chara) > 0;
    // With 5 normal stages, stage 7 is the second ending, at index 7 - 5 - 1 = 1.
    return stage == current || gdm()->isCharaComplete(chara, stage - lastNormal - 1);
}

bool areAllEndingsCleared(CharaType chara) {
    return gdm()->countClearedEndings(chara) >= GameDM::getMaxExStage(chara);
}

bool isFinalEndingUnlocked() {
    return areAllEndingsCleared(CharaType::A) && areAllEndingsCleared(CharaType::B);
}

int finalEndingOf(CharaType chara) {
    return GameDM::getMaxExStage(chara) + 1;
}
