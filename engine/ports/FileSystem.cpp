/*
 * Gives the engine's own file errors a category, so that they travel in the same `std::error_code`
 * as the system's causes and yield a readable message.
 */
#include "engine/ports/FileSystem.h"

namespace engine {

namespace {

class FileErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }
    std::string message(int condition) const override {
        switch (static_cast<FileError>(condition)) {
        case FileError::FolderDeleted:
            return "its folder has been deleted since the game started";
        case FileError::Unreadable:
            return "what lies there cannot be read, and is kept as it is";
        case FileError::SavedWithAnother:
            return "it is saved together with a file that cannot be written";
        case FileError::NotPlain:
            return "it is no plain file";
        case FileError::TooLarge:
            return "it is larger than any save";
        case FileError::Damaged:
            return "it is damaged";
        case FileError::Stopped:
            return "the game stopped at its start, and writes nothing";
        }
        return "unknown error";
    }
};

}

bool isDamage(std::error_code error) {
    // Each comparison checks the category as well as the number, so a system error numbered 4 is
    // not taken for `NotPlain`.
    return error == FileError::NotPlain || error == FileError::TooLarge || error == FileError::Damaged;
}

std::error_code make_error_code(FileError error) {
    // Categories are equal only when they are the same object, so all codes must share this one.
    static const FileErrors category;
    return {static_cast<int>(error), category};
}

}
