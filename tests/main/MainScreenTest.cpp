#include "main/MainScreenTest.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "main/EsaButton.h"
#include "main/ExpCounter.h"
#include "main/ExpLargeButton.h"
#include "main/HeroineBody.h"
#include "main/MainChara2.h"
#include "main/MainLayer.h"
#include "main/SpeechBalloon.h"
#include "platform/posix/PosixFileSystem.h"

#include <fstream>
#include <map>
#include <sstream>

using namespace engine;

namespace {

constexpr int STAGE_TABLE_BLOCK = 15;
constexpr int TAG_FLASH = 35;

/// The real files, but for the resources that a test has rewritten.
class EditedFiles final : public PosixFileSystem {
public:
    using Edit = std::function<void(std::vector<std::string>&)>;

    EditedFiles() : PosixFileSystem(Syncing::Off) {}

    void add(const std::string& name, Edit edit) { edits_["/" + name] = std::move(edit); }

    std::optional<std::string> read(const std::string& path) override {
        std::optional<std::string> bytes = PosixFileSystem::read(path);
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
        for (const std::string& line : lines)
            joined += line + "\n";
        return joined;
    }

    std::map<std::string, Edit> edits_;
};

template <class T>
T& findShown() {
    T* found = screen::find<T>();
    EXPECT_NE(found, nullptr);
    return *found;
}

template <class T>
T* childOf(const Node& parent) {
    for (const Handle<Node>& child : parent.getChildren())
        if (auto* match = dynamic_cast<T*>(child.get()))
            return match;
    return nullptr;
}

}

void MainScreen::editResource(const std::string& name, std::function<void(Lines&)> edit) {
    auto files = std::make_unique<EditedFiles>();
    files->add(name, std::move(edit));
    device.setFileSystem(std::move(files));
}

void MainScreen::setStageEntry(Lines& lines, StageMain key, int stage, const std::string& value) {
    const auto line = static_cast<std::size_t>(static_cast<int>(key) * STAGE_TABLE_BLOCK + stage - 1);
    lines.resize(std::max(lines.size(), line + 1));
    lines[line] = value;
}

int MainScreen::tableNumber(StageMain key, int stage) {
    std::ifstream table(std::string(RESOURCE_PATH) + "db_stage_main_a");
    std::string line;
    for (int index = 0; index <= static_cast<int>(key) * STAGE_TABLE_BLOCK + stage - 1; ++index)
        std::getline(table, line);
    return std::stoi(line);
}

MainLayer& MainScreen::mainLayer() {
    return findShown<MainLayer>();
}

MainChara2& MainScreen::heroine() {
    return findShown<MainChara2>();
}

HeroineBody& MainScreen::body() {
    HeroineBody* found = childOf<HeroineBody>(heroine());
    EXPECT_NE(found, nullptr);
    return *found;
}

std::string MainScreen::foodCount() {
    return childOf<Label>(findShown<EsaButton>())->getText();
}

std::string MainScreen::gauge() {
    for (const Label* label : screen::findAll<Label>())
        if (label->isShowing() && dynamic_cast<ExpCounter*>(label->getParent()->getParent()) != nullptr)
            return label->getText();
    ADD_FAILURE() << "No gauge";
    return {};
}

float MainScreen::fillHeight() {
    return screen::findPicture("main_ui_EXP_2.png")->getTextureRect().height;
}

std::string MainScreen::stockPicture() {
    for (const Sprite* sprite : screen::findAll<Sprite>())
        if (sprite->getPictureName().starts_with("main_ui_EXP_up_"))
            return sprite->getPictureName();
    return {};
}

std::string MainScreen::countdown() {
    const Sprite* plate = screen::findPicture("main_ui_EXP_timer.png");
    return plate != nullptr ? childOf<Label>(*plate)->getText() : std::string();
}

Node* MainScreen::flash() {
    return mainLayer().getChildByTag<Node>(TAG_FLASH);
}

std::string MainScreen::spokenLine() {
    const auto* balloon = screen::find<SpeechBalloon>();
    return balloon != nullptr ? childOf<Label>(*balloon)->getText() : std::string();
}

void MainScreen::tapHeroine() {
    player.tap(screen::centerOf(body()));
}

void MainScreen::readStory(int stage) {
    readToLastPage(ParamLoader::getStoryTextList(CharaType::A, stage));
    tapAndSettle(CLOSE);
}

void MainScreen::saveByLeaving() {
    player.leaveApp();
    player.returnToApp();
}
