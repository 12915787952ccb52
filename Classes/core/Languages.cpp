/*
 * Keeps one table that ties each language to its tag, its build switch and the suffixes of its
 * files, and builds file names from it. A language that is switched off or not in the table gets
 * the English entry. The language in force is read through gdm(), which must exist by then.
 */
#include "core/Languages.h"

#include "config/Switches.h"
#include "core/GameDM.h"
#include "engine/base/Log.h"

#include <array>

namespace {
constexpr bool ALWAYS = true;

struct Entry {
    Language language;
    // Refers to the switch itself, which needs static storage for the table to be constexpr.
    const bool& enabled;
    std::string_view tag;
    const char* tableSuffix;
    const char* titleSuffix;
};

constexpr Entry ENGLISH{Language::English, ALWAYS, "en", "_en", "_en"};
constexpr std::array<Entry, 9> LANGUAGES{{
    {Language::Japanese, ALWAYS, "ja", "_jp", "_jp"},
    ENGLISH,
    {Language::SimplifiedChinese, LANG_ZH_HANS_ENABLED, "zh-Hans", "_zh-Hans", "_zhs"},
    {Language::TraditionalChinese, LANG_ZH_HANT_ENABLED, "zh-Hant", "_zh-Hant", "_zht"},
    {Language::Korean, LANG_KR_ENABLED, "ko", "_kr", "_kr"},
    {Language::French, LANG_FR_ENABLED, "fr", "_fr", "_fr"},
    {Language::Italian, LANG_IT_ENABLED, "it", "_it", "_it"},
    {Language::Spanish, LANG_ES_ENABLED, "es", "_es", "_es"},
    {Language::Thai, LANG_TH_ENABLED, "th", "_th", "_th"},
}};

// The type_identity_t keeps the value out of the deduction, so the member alone sets the type and
// a std::string can be looked up as a string_view.
template <class Field>
const Entry* findEntry(Field Entry::*field, const std::type_identity_t<Field>& value) {
    const auto found = std::ranges::find(LANGUAGES, value, field);
    return found == LANGUAGES.end() ? nullptr : &*found;
}

const Entry& filesOf(Language language) {
    const Entry* entry = findEntry(&Entry::language, language);
    return entry && entry->enabled ? *entry : ENGLISH;
}
}

// A stored language that is switched off is still returned here; filesOf then turns it into
// English when a file name is built.
Language getLocaLizedLanguageWithDB() {
    const Language stored = gdm()->getLanguage();
    return findEntry(&Entry::language, stored) ? stored : getLocaLizedLanguage();
}

Language getLocaLizedLanguage() {
    return Language::SimplifiedChinese;
}

bool isLanguageEnabled(Language language) {
    // With Thai switched off, filesOf gives the English entry, whose language is not Thai, so the
    // result is false.
    return filesOf(language).language == language;
}

std::optional<Language> findLanguage(const std::string& tag) {
    // The tag must match in full, so "zh" finds nothing. The build switch is not checked.
    const Entry* entry = findEntry(&Entry::tag, tag);
    return entry ? std::optional(entry->language) : std::nullopt;
}

std::string getLocalizedFileName(const std::string& name) {
    std::string file = name + filesOf(getLocaLizedLanguageWithDB()).tableSuffix;
    engine::logDebug("ローカライズファイル名:%s", file.c_str());
    return file;
}

std::string getTitlePictureName(Language language) {
    return engine::format("title-tall%s.png", filesOf(language).titleSuffix);
}
