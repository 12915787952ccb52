#pragma once

// What the saved progress has unlocked. Stages and endings count from 1.

#include "config/Types.h"

/// Whether the collections show the stage. An ending sends the heroine back to stage 1, and leaves open what led to it.
bool isStageUnlock(CharaType chara, int stage);
/// Also true of a heroine who has no endings.
bool areAllEndingsCleared(CharaType chara);
bool isFinalEndingUnlocked();
/// The number that follows those of the heroine's normal endings.
int finalEndingOf(CharaType chara);
