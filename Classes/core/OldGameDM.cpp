#include "core/OldGameDM.h"

#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "framework/QXUtil.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr int LAST_OLD_VERSION = 3;
constexpr int CONVERTED = 99;
constexpr std::array HEROINES{CharaType::A, CharaType::B};

// Until the old files bear their mark, each current file notes that it has had its copy. The note is written in one
// step with the values, so that whichever write fails, they are neither lost nor copied over later progress.
using save::GAME_COPIED;
using save::MAIN_COPIED;

void dropNotes() {
    gdm()->erase(MAIN_COPIED);
    gdm()->erase(GAME_COPIED);
}

void copy(OldGameDM::Number value, const save::Key& key) {
    if (value)
        gdm()->set(key, *value);
}

// The copy would replace a game when this start found one in the current files (GameDM found progress in the main
// file, and not just the defaults that a start writes when it begins anew), unless they are the copy's own: once both
// notes are there, they hold the copy already, and whatever was played since, which the copy leaves alone. A fresh
// start, with no main file or an empty one, has nothing to lose, nor has one that was killed before the copy was
// written over the defaults that it had written.
bool replacesAGame() {
    return gdm()->foundAGame() && !(gdm()->get(MAIN_COPIED) && gdm()->get(GAME_COPIED));
}
}

bool OldGameDM::init() {
    if (!loadMainData())
        return true;
    if (getDBVersion() == CONVERTED)
        dropNotes();
    else
        DataConvert();
    return true;
}

void OldGameDM::DataConvert() {
    loadDataAll();
    if (files().hasStopped())
        return;
    if (replacesAGame() && !keepGameInProgress())
        return;
    if (!gdm()->get(MAIN_COPIED))
        copyMainData();
    if (!gdm()->get(GAME_COPIED))
        copyGameData();
    gdm()->set(MAIN_COPIED, true);
    gdm()->set(GAME_COPIED, true);
    if (gdm()->saveDataAll() && markAsConverted())
        dropNotes();
}

bool OldGameDM::keepGameInProgress() const {
    const auto [mainPath, gamePath] = gdm()->getPaths();
    // One pair at one number, made in one change. The progress was found in the main file; the game file may be
    // missing, and then has nothing to keep.
    const Files::Copies copies = files().keepCopies({mainPath, gamePath});
    const std::vector<std::string> paths{mainPath, gamePath};
    const auto joined = [&](bool copied) {
        std::string text;
        for (std::size_t index = 0; index < paths.size(); ++index)
            if (index == 0 || files().exists(paths[index]))
                text += (text.empty() ? "" : " and ") + (copied ? copies.paths[index] : paths[index]);
        return text;
    };
    if (copies.error) {
        // The copy that failed, or else all of them, and what stopped that.
        const auto failed = std::ranges::find(copies.paths, copies.culprit);
        const std::string what = failed != copies.paths.end()
                                     ? paths[failed - copies.paths.begin()] + " cannot be copied to " + copies.culprit
                                     : joined(false) + " cannot be copied to " + joined(true);
        const std::string cause = failed == copies.paths.end() && !copies.culprit.empty()
                                      ? copies.culprit + ": " + copies.error.message()
                                      : copies.error.message();
        logError("The save files of the previous version in %s are not copied over the game in progress, which plays "
                 "on as it is, since %s: %s",
                 main_.getPath().c_str(), what.c_str(), cause.c_str());
        return false;
    }
    logError("The save files of the previous version in %s are copied over the game in progress, which is kept as %s",
             main_.getPath().c_str(), joined(true).c_str());
    return true;
}

void OldGameDM::copyMainData() const {
    using enum GameDM::InitPlay;
    if (getInitPlay(CharaType::A) > 0)
        for (const GameDM::InitPlay flag : {FirstStory, FirstStoryOfB, Outing})
            gdm()->setInitPlay(flag, true);
    for (const CharaType chara : HEROINES) {
        gdm()->setShowAttention(chara, true);
        gdm()->setShowSerifAttention(chara, true);
        copy(getCharaStageNow(chara), save::STAGE.of(chara));
        copyEndings(chara);
    }
    copy(getAppReviewStatus(), save::REVIEW_STATUS);
    copy(getEvolutionCount(), save::EVOLUTION_COUNT);
}

void OldGameDM::copyEndings(CharaType chara) const {
    const Value endings = getCharaComplete(chara);
    for (int ending = 0; ending < GameDM::getMaxExStage(chara); ++ending)
        if (const Number cleared = QXUtil::parseInt(endings.at(ending).asString()))
            gdm()->setCharaComplete(chara, ending, *cleared > 0);
}

void OldGameDM::copyGameData() const {
    copy(getFoodNormal(), save::FOOD_NORMAL);
    copy(getExistFoodNormal(), save::PICKUPS);
    copy(getItemBonusStage(), save::ITEMS);
    for (const CharaType chara : HEROINES) {
        copy(getFoodSpecial(chara), save::FOOD_SPECIAL.of(chara));
        copy(getExp(chara), save::EXPERIENCE.of(chara));
    }
}

bool OldGameDM::markAsConverted() {
    setDBVersion(CONVERTED);
    return saveMainData();
}

bool OldGameDM::loadMainData() {
    load(main_);
    return !main_.isEmpty() && !files().hasStopped();
}

void OldGameDM::loadGameData() {
    load(game_);
}

void OldGameDM::load(SaveFile& file) {
    // A damaged file reads as none, as a missing one does. One that cannot be read now, for a passing cause, is no
    // verdict on the old save: the start ends, and the next one copies the whole of it.
    const std::error_code error = file.load();
    if (error && !isDamage(error))
        files().stopStart(file.getPath(), error);
}

void OldGameDM::loadDataAll() {
    loadMainData();
    loadGameData();
}

void OldGameDM::saveDataAll() {
    saveMainData();
    saveGameData();
}

void OldGameDM::setInitMainData() {
    setDBVersion(LAST_OLD_VERSION);
    main_.setNumber("BootCount", 0);
    setAppReviewStatus(WQ_SERVER_STATUS_NG);
    setEvolutionCount(0);
    for (const CharaType chara : HEROINES) {
        setInitPlay(chara, false);
        main_.setNumber(keyOf("ShowAttention", chara), 0);
        main_.setNumber(keyOf("ShowSerifAttention", chara), 0);
        setCharaStageNow(chara, 1);
        setCharaComplete(chara, ValueVector(MAX_ENDING, "0"));
    }
}

void OldGameDM::setInitGameData() {
    setFoodNormal(0);
    setExistFoodNormal(MAX_PICKUPS);
    setItemBonusStage(INIT_ITEM_BONUSSTAGE);
    for (const CharaType chara : HEROINES) {
        setFoodSpecial(chara, MAX_FOOD_SPECIAL);
        setExp(chara, 0);
    }
}

void OldGameDM::setInitDataAll() {
    setInitMainData();
    setInitGameData();
    saveDataAll();
}

void OldGameDM::setCharaComplete(CharaType chara, ValueVector endings) {
    main_.setValue(keyOf("CharaComplete", chara), std::move(endings));
}

std::string OldGameDM::keyOf(const char* name, CharaType chara) {
    return format("%s%02d", name, static_cast<int>(chara));
}
