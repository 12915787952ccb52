/*
 * Fills a modal frame with a column of buttons, one for each language that the build has, and
 * makes a tap store the choice and start closing the popup.
 */
#include "core/LangPopup.h"

#include "config/Layout.h"
#include "core/GameDM.h"
#include "core/Languages.h"
#include "core/ParamLoader.h"
#include "framework/QXUI.h"
#include "main/ParticleController.h"

#include <array>

using namespace engine;

namespace {
constexpr int TAG_CLOSE = 0;
constexpr int TAG_FIRST_LANGUAGE = 1;
constexpr int Z_BUTTONS = 1;
constexpr float FIRST_Y = 820;
constexpr float ROW_PITCH = 140;
/// No language's own font has every script.
constexpr const char* SYSTEM_FONT = "";

struct Choice {
    Language language;
    const char* name;
};
constexpr std::array<Choice, 6> CHOICES{{
    {Language::Japanese, "日本語"},
    {Language::English, "English"},
    {Language::SimplifiedChinese, "简体字"},
    {Language::TraditionalChinese, "繁體字"},
    {Language::Korean, "한국어"},
    {Language::Thai, "ไทย"},
}};
}

bool LangPopup::init() {
    initModal(FRAME_LARGE);
    addCloseButton(Z_BUTTONS, TAG_CLOSE);
    float y = FIRST_Y;
    for (const auto& [language, name] : CHOICES) {
        if (isLanguageEnabled(language)) {
            addChoice(language, name, y);
            // Only a language that is shown moves the next row down, so a missing one leaves no
            // gap: the rows lie at 820, 680, 540 and so on.
            y -= ROW_PITCH;
        }
    }
    return true;
}

void LangPopup::addChoice(Language language, const std::string& name, float y) {
    Button* button =
        QXUI::createButtonPlistWithTextWQ({frameCenterX(), y}, {"btn_l_on.png", "btn_l_off.png", "btn_l_off.png"},
                                          {name, SYSTEM_FONT, SIZE_BTN_FONT_SMALL, COLOR_GENERAL_BTN_L_TEXT});
    onTapWithSparks(button, [this, language] {
        updateLang(language);
        startClosePopup();
    });
    // The tag comes from the language and not from the row, so it stays the same whichever others
    // are shown.
    addToFrame(button, Z_BUTTONS, TAG_FIRST_LANGUAGE + static_cast<int>(language));
}

void LangPopup::updateLang(Language language) {
    gdm()->setLanguage(language);
    gdm()->saveGameData();
    // Comes after setLanguage, because the font table is looked up in the language in force.
    ParamLoader::updateFontname();
}
