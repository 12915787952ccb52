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
        }
        return "unknown error";
    }
};

}

std::error_code make_error_code(FileError error) {
    static const FileErrors category;
    return {static_cast<int>(error), category};
}

}
