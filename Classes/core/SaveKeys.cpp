/*
 * Turns the key constants into what the files hold: the stored name of an entry, and the list of
 * one file's entries, with a heroine's keys given once for each of the two.
 */
#include "core/SaveKeys.h"

namespace save {

std::string Key::getStoredName() const {
    return heroine ? name + std::to_string(static_cast<int>(*heroine)) : name;
}

std::vector<Key> keysOf(File file) {
    // clang-format off
    std::vector<Key> keys{
        DB_VERSION, INIT_PLAY, SHOW_ATTENTION, SHOW_SERIF_ATTENTION, ENDINGS, REVIEW_STATUS, EVOLUTION_COUNT,
        FOOD_NORMAL, PICKUPS, ITEMS, MOVIE_AD_01, MOVIE_AD_02_TIME, MOVIE_AD_03, INFO_LONG_MAIN, INFO_LONG_OUT,
        AD_CHARA_LONG_MAIN, AD_CHARA_LONG_OUT, NEW_REAL_MEMORY, NEW_OPENING_MEMORY, LANGUAGE, VOLUME_BGM, VOLUME_SE,
        VOLUME_VOICE, NOTIFICATIONS};
    // clang-format on
    for (const Key& key : {STAGE, FOOD_SPECIAL, EXPERIENCE, NEW_LIST, NEW_ESA_LIST, NEW_MEMORY})
        keys.insert(keys.end(), {key.of(CharaType::A), key.of(CharaType::B)});
    // The list above mixes both files, so this cut is what makes the result belong to one.
    std::erase_if(keys, [file](const Key& key) { return key.file != file; });
    return keys;
}

}
