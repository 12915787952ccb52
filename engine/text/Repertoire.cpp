/*
 * Finds which face draws a character and how wide it is, and remembers the answer for each font.
 * Repertoire::of hands out one shared object per source and name, and getGlyph fills that object's
 * cache on the first request. The search in findGlyph tries the own face first, then a system font
 * that has the character.
 */
#include "engine/text/Repertoire.h"

#include "engine/Services.h"
#include "engine/io/Files.h"
#include "engine/ports/FontSource.h"
#include "engine/ports/Platform.h"
#include "engine/text/Characters.h"

#include <map>

namespace engine {

namespace {

struct Repertoires {
    std::map<std::pair<Font::Source, std::string>, Repertoire> byFont;
};

Typeface* openOwnFace(const Font& font) {
    FontSource& source = platform().getFontSource();
    if (font.source == Font::Source::System)
        return source.findSystemFont(font.name, U'a');
    Typeface* face = source.openFile(files().getFullPath(font.name));
    if (face == nullptr)
        files().reportBadAsset("font", font.name);
    return face;
}

}

Repertoire& Repertoire::of(const Font& font) {
    // The size is left out of the key, as advances are fractions of it. A map never moves its
    // entries, so the reference stays good while other fonts are added.
    return perRun<Repertoires>().byFont.try_emplace({font.source, font.name}, font).first->second;
}

Repertoire::Repertoire(const Font& font)
    : ownFace_(openOwnFace(font)), systemName_(font.source == Font::Source::System ? font.name : "") {}

const Repertoire::Glyph& Repertoire::getGlyph(char32_t character) {
    // A character that draws nothing gets an entry too, so it is not searched for again.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew)
        entry->second = findGlyph(character);
    return entry->second;
}

Repertoire::Glyph Repertoire::findGlyph(char32_t character) const {
    if (isInvisible(character))
        return {};
    const bool borrowed = ownFace_ == nullptr || !ownFace_->hasGlyph(character);
    Typeface* lender = borrowed ? platform().getFontSource().findSystemFont(systemName_, character) : nullptr;
    // When no font has the character, the own face shows its sign for a missing glyph.
    Typeface* face = lender != nullptr ? lender : ownFace_;
    return {face, face != nullptr ? face->getAdvance(character) : 0, borrowed};
}

}
