#pragma once

#include <string>

namespace engine {

/// A font file among the resources, or a font of the system by its name; an empty name is the system's default.
struct Font {
    enum class Source { File, System };

    Source source = Source::System;
    std::string name{};
    float size = 12;

    /// The file of that name if there is one, otherwise the system font.
    static Font named(const std::string& name, float size);

    bool operator==(const Font&) const = default;
};

}
