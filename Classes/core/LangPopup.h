#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

/// Lets the player choose among the languages of this build, each named in its own script.
class LangPopup final : public QXBasePopup, public Creatable<LangPopup> {
public:
    bool init() override;

    /// Saves the choice, and takes its font.
    static void updateLang(Language language);

private:
    void addChoice(Language language, const std::string& name, float y);
};
