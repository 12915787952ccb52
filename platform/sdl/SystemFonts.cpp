/*
 * Finds typefaces by file or by font name and character. For a name, fontconfig ranks the
 * installed fonts by closeness, and the first that has the character and can be opened is used.
 * Rankings and faces are kept as long as the font source lives, failures included, so the returned
 * pointers stay owned by it and repeated searches are cheap.
 */
#include "platform/sdl/SystemFonts.h"

#include "platform/sdl/FreeTypeFace.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <span>
#include <string_view>

namespace engine {

namespace {

constexpr const char* DEFAULT_FAMILY = "sans-serif";
/// Decides between the regional shapes of Han characters.
constexpr const char* PREFERRED_LANGUAGE = "zh-cn";
constexpr std::string_view BOLD_SUFFIXES[] = {" Bold", "-Bold"};

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

Library openLibrary() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return {library, FT_Done_FreeType};
}

// Fontconfig copies the text, so the pattern may outlive the string it was given.
void addText(const Pattern& pattern, const char* property, const char* text) {
    FcPatternAddString(pattern.get(), property, reinterpret_cast<const FcChar8*>(text));
}

Pattern describe(std::string family) {
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    for (const std::string_view suffix : BOLD_SUFFIXES) {
        // "Serif Bold" asks for the family "Serif" in bold weight. A name that is nothing but a
        // suffix ends up empty and gets the default family.
        if (family.ends_with(suffix)) {
            family.resize(family.size() - suffix.size());
            FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        }
    }
    addText(pattern, FC_FAMILY, family.empty() ? DEFAULT_FAMILY : family.c_str());
    addText(pattern, FC_LANG, PREFERRED_LANGUAGE);
    return pattern;
}

bool covers(const FcPattern* font, char32_t character) {
    // Belongs to the pattern and must not be freed here.
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

class SystemFonts final : public FontSource {
public:
    Typeface* openFile(const std::string& path) override { return open(path, 0); }

    Typeface* findSystemFont(const std::string& name, char32_t character) override {
        // A font that covers the character but cannot be opened is passed over for the next one.
        for (const FcPattern* font : getFontsNearest(name))
            if (Typeface* face = covers(font, character) ? open(font) : nullptr)
                return face;
        return nullptr;
    }

private:
    Typeface* open(const std::string& path, int index) {
        // The index is part of the key because one collection file can hold several faces.
        const auto [entry, isNew] = faces_.try_emplace({path, index});
        if (isNew)
            entry->second = FreeTypeFace::open(library_.get(), path, index);
        return entry->second.get();
    }

    Typeface* open(const FcPattern* font) {
        FcChar8* path = nullptr;
        int index = 0;
        // A pattern without an index leaves it at 0, the first face in the file.
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch)
            return nullptr;
        return open(reinterpret_cast<const char*>(path), index);
    }

    std::span<FcPattern*> getFontsNearest(const std::string& name) {
        auto ranking = rankings_.find(name);
        if (ranking == rankings_.end())
            ranking = rankings_.emplace(name, rankFonts(name)).first;
        const FontSet& fonts = ranking->second;
        // The span points into a set owned by `rankings_`, where adding other names does not move
        // it. A failed ranking is an empty span.
        return fonts ? std::span(fonts->fonts, fonts->nfont) : std::span<FcPattern*>();
    }

    /// The list of installed fonts is read only here, so a run that needs none of them never waits for it.
    FontSet rankFonts(const std::string& name) {
        if (!config_)
            config_.reset(FcInitLoadConfigAndFonts());
        const Pattern pattern = describe(name);
        // Both substitutions have to be made before sorting, because they fill in the aliases and
        // defaults that the match depends on.
        FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result{};
        // Without trimming, fonts that add no new characters stay in the list, so they can step in
        // when an earlier one fails to open.
        return {FcFontSort(config_.get(), pattern.get(), /*trim=*/FcFalse, nullptr, &result), FcFontSetDestroy};
    }

    // Declared before `faces_` so that it is destroyed after them: closing the library also frees
    // the faces opened from it.
    Library library_ = openLibrary();
    Config config_{nullptr, FcConfigDestroy};
    std::map<std::string, FontSet> rankings_;
    std::map<std::pair<std::string, int>, std::unique_ptr<FreeTypeFace>> faces_;
};

}

std::unique_ptr<FontSource> createFontSource() {
    return std::make_unique<SystemFonts>();
}

}
