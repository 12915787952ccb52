#pragma once

#include "config/TableKeys.h"
#include "config/Types.h"

#include <string>

/// One stage of one heroine, and the files and numbers that her stage table gives it.
struct HeroineStage {
    CharaType chara = CharaType::A;
    /// From 1.
    int stage = 0;

    bool has(StageMain key) const;
    int getNumber(StageMain key) const;
    std::string getSound(StageMain key) const;
    /// "name.png".
    std::string getPicture(StageMain key) const;
    /// "name2.png".
    std::string getNumberedPicture(StageMain key, int number) const;
    /// "name_2.png".
    std::string getFrame(StageMain key, int number) const;

private:
    std::string getName(StageMain key) const;
};
