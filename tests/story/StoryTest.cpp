/*
 * Works the story screens as a player would, and alters or reads the tables behind them. The two
 * file systems are handed to the device before the game starts; they change what is read and leave
 * the files on disk as they are. `stageLine` alone knows the order of the stage table, so the
 * edits of `setStageEntry` and the numbers of `tableNumber` refer to the same lines.
 */
#include "story/StoryTest.h"

#include "engine/widgets/Button.h"
#include "framework/QXBasePopup.h"
#include "platform/posix/PosixFileSystem.h"
#include "story/EndingLayer.h"

#include <fstream>
#include <map>
#include <sstream>

using namespace engine;

namespace {

constexpr int MAX_WAITS = 20;
constexpr int STAGE_TABLE_BLOCK = 15;

/// The line of heroine A's stage table that holds the entry, from 0.
std::size_t stageLine(StageMain key, int stage) {
    // Each key has a block of 15 lines, one for each stage from 1. Key 2 and stage 3 give 2 * 15 +
    // 3 - 1 = 32. A stage above 15 would land in the next key's block.
    return static_cast<std::size_t>(static_cast<int>(key) * STAGE_TABLE_BLOCK + stage - 1);
}

/// The real files, but for those whose path contains the name.
class ReplacingFiles final : public PosixFileSystem {
public:
    ReplacingFiles(std::string name, std::string bytes)
        : PosixFileSystem(Syncing::Off), name_(std::move(name)), bytes_(std::move(bytes)) {}

    std::optional<std::string> read(const std::string& path, std::size_t limit, std::error_code& error) override {
        // The name may stand anywhere in the path, so it has to be specific enough to hit one
        // table only. A replaced file is never looked up on disk and need not exist.
        if (path.find(name_) == std::string::npos)
            return PosixFileSystem::read(path, limit, error);
        // The real read, which would report through `error`, is skipped, so an old error must not
        // be left standing.
        error.clear();
        return bytes_;
    }

private:
    std::string name_;
    std::string bytes_;
};

/// The real files, but for the resources that a test has rewritten.
class EditedFiles final : public PosixFileSystem {
public:
    using Edit = std::function<void(std::vector<std::string>&)>;

    EditedFiles() : PosixFileSystem(Syncing::Off) {}

    // With the slash in front, only a whole file name at the end of a path matches: "/table" fits
    // "data/table" but not "data/my_table".
    void add(const std::string& name, Edit edit) { edits_["/" + name] = std::move(edit); }

    std::optional<std::string> read(const std::string& path, std::size_t limit, std::error_code& error) override {
        std::optional<std::string> bytes = PosixFileSystem::read(path, limit, error);
        for (const auto& [name, edit] : edits_)
            if (bytes && path.ends_with(name))
                bytes = edited(*bytes, edit);
        return bytes;
    }

private:
    static std::string edited(const std::string& bytes, const Edit& edit) {
        std::vector<std::string> lines;
        std::istringstream stream(bytes);
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        edit(lines);
        std::string joined;
        // Every line gets a line break, including a last one that had none.
        for (const std::string& line : lines)
            joined += line + "\n";
        return joined;
    }

    std::map<std::string, Edit> edits_;
};

bool isInside(const Node* node, const Node* ancestor) {
    // A node counts as inside itself. The climb through the parents ends at the ancestor or above
    // the root, where the parent is null.
    return node != nullptr && (node == ancestor || isInside(node->getParent(), ancestor));
}

}

void StoryTest::editResource(const std::string& name, std::function<void(Lines&)> edit) {
    // Each call installs a new file system that knows this one edit, so it does not add to an
    // earlier `editResource` or `replaceTable`.
    auto files = std::make_unique<EditedFiles>();
    files->add(name, std::move(edit));
    device.setFileSystem(std::move(files));
}

void StoryTest::replaceTable(const std::string& table, const std::string& rows) {
    device.setFileSystem(std::make_unique<ReplacingFiles>(table + "_en", rows));
}

std::vector<Vec2> StoryTest::inPopup(const std::string& picture) {
    // Call this only with a popup open, since its frame is used at once. The frame keeps out equal
    // pictures elsewhere in the scene, such as the main screen's badges.
    const Sprite* frame = screen::find<QXBasePopup>()->getPopup();
    std::vector<Vec2> centers;
    for (const Sprite* sprite : screen::findAll<Sprite>())
        if (sprite->getPictureName() == picture && isInside(sprite, frame))
            centers.push_back(frame->fromScene(screen::centerOf(*sprite)));
    return centers;
}

bool StoryTest::isPlaying() {
    const Button* list = screen::findButton(LIST);
    return list != nullptr && list->isEnabled() && screen::find<QXBasePopup>() == nullptr;
}

void StoryTest::readToLastPage(const ParamLoader::Texts& pages) {
    for (const std::string& page : pages) {
        // A missing page ends this function but not the calling test, which goes on with its next
        // step.
        ASSERT_THAT(screen::texts(), testing::Contains(page));
        // Compares addresses and not texts, so an earlier page that reads the same as the last is
        // still turned.
        if (&page != &pages.back())
            tap(Text::Next);
    }
}

void StoryTest::readThrough(const ParamLoader::Texts& pages) {
    readToLastPage(pages);
    tapAndSettle(Text::Next);
}

void StoryTest::setStageEntry(Lines& lines, StageMain key, int stage, const std::string& value) {
    const std::size_t line = stageLine(key, stage);
    // Grows the table if the line lies beyond its end, while the maximum keeps a longer table from
    // being cut.
    lines.resize(std::max(lines.size(), line + 1));
    lines[line] = value;
}

int StoryTest::tableNumber(StageMain key, int stage) {
    // One literal: GCC 12 at -O2 takes the inlined move of a joined string for a copy out of its bounds
    // (-Warray-bounds).
    std::ifstream table(RESOURCE_PATH "db_stage_main_a");
    std::string line;
    for (std::size_t index = 0; index <= stageLine(key, stage); ++index)
        std::getline(table, line);
    return std::stoi(line);
}

void StoryTest::outgrowStage() {
    tap(SPECIAL_FOOD);
    // What follows the meal takes a varying time to appear. The limit keeps a test from hanging if
    // nothing comes; its next expectation then fails instead. The last settle lets the new screen
    // finish coming in.
    for (int waits = 0; waits < MAX_WAITS && !screen::find<QXBasePopup>() && !screen::find<EndingLayer>(); ++waits)
        settle();
    settle();
}

void StoryTest::watchEnding(int ending) {
    readThrough(ParamLoader::getEnding(CharaType::A, ending, ending > STAGE_EX_A));
    // A touch before the picture is ready would be ignored, and the ending would stay on the
    // screen.
    player.wait(5s);
    player.tap(fromCenter());
    settle();
}
