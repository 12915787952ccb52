/*
 * Chooses a font's source by looking among the files first; an empty name skips the lookup.
 */
#include "engine/text/Font.h"

#include "engine/Services.h"
#include "engine/io/Files.h"

namespace engine {

Font Font::named(const std::string& name, float size) {
    const bool isFile = !name.empty() && files().exists(name);
    return {isFile ? Source::File : Source::System, name, size};
}

}
