#pragma once

// The language in force, and the names of its files.

#include "config/Types.h"

#include <optional>
#include <string>

/// The stored language, or the default one while none is chosen.
Language getLocaLizedLanguageWithDB();
/// The default language, whatever is stored.
Language getLocaLizedLanguage();

/// Whether this build has the language. One that it lacks uses the English files.
bool isLanguageEnabled(Language language);
/// The language of a tag such as "en" or "zh-Hant".
std::optional<Language> findLanguage(const std::string& tag);

/// The file of a table in the language in force.
std::string getLocalizedFileName(const std::string& name);
std::string getTitlePictureName(Language language);
