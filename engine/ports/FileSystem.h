#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// The few file operations from which the engine builds its reads and its atomic writes. Each one that changes the disk
/// gives the cause of its failure, or no error.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// From now on, the files directly in the folder that `path` names now are reached through that folder itself: if
    /// it is moved, they move with it, and once it is deleted nothing more is written in it, whatever has taken its
    /// place. `path` ends in a slash.
    virtual std::error_code holdFolder(const std::string& path) = 0;

    /// Whether the path names anything, a link or a pipe too.
    virtual bool exists(const std::string& path) = 0;
    /// The bytes of the regular file at the path, if it holds no more than `limit` of them. Else nothing, and `error`
    /// says why: `no_such_file_or_directory` when nothing is there, `FileError::NotPlain` for anything but a regular
    /// file, `FileError::TooLarge`, or the system's cause, such as a lack of memory or of descriptors. In a held folder
    /// a link is not followed; a pipe is never waited for.
    virtual std::optional<std::string> read(const std::string& path, std::size_t limit, std::error_code& error) = 0;
    /// Creates a file beside `path`, under a new name that nothing else has, never through a link, and writes the bytes
    /// into it and onto the disk. Gives the new file's path in `made`, also when the bytes fail, so that it can be
    /// removed.
    virtual std::error_code writeNew(const std::string& path, std::string_view bytes, std::string& made) = 0;
    /// Replaces `to` in one step, durably.
    virtual std::error_code rename(const std::string& from, const std::string& to) = 0;
    virtual std::error_code remove(const std::string& path) = 0;
    /// Removes what a run that ended too soon left in the folder, which ends in a slash: each regular file that
    /// `writeNew` made beside a name for which `isOwn` holds, and that was neither renamed nor removed, and each file
    /// that the platform made there to learn whether the folder takes writes. Whatever else lies there is another's,
    /// however like them its name, and stays, as does a link, a folder or a pipe at such a name.
    virtual void removeLeftovers(const std::string& folder,
                                 const std::function<bool(std::string_view name)>& isOwn) = 0;
};

/// The causes that the system's own error numbers do not name.
enum class FileError {
    /// The held folder was deleted while the game ran.
    FolderDeleted = 1,
    /// A file that is to be replaced cannot be read, as when it is a folder, a pipe or a link, and is kept as it is.
    Unreadable,
    /// The file is written in one change with another, which cannot be.
    SavedWithAnother,
    /// Something other than a regular file, such as a link, a pipe or a folder, lies at the name.
    NotPlain,
    /// The file is larger than any that the reader takes.
    TooLarge,
    /// The file is whole, but does not hold what it should.
    Damaged,
    /// The start stopped before it could read the save files, and nothing is written.
    Stopped,
};

/// Whether what a read found can never be the file that was looked for: it is damaged, as opposed to unread for a
/// passing cause.
bool isDamage(std::error_code error);

std::error_code make_error_code(FileError error);

}

template <>
struct std::is_error_code_enum<engine::FileError> : std::true_type {};
