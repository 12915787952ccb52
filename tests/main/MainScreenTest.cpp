/*
 * Reads the main screen for the tests by searching the nodes of the running scene on each call, so
 * a result describes one moment and is stale as soon as time passes. Counts, gauge and spoken line
 * come from labels, the stock from a picture's name. The few actions go through the simulated
 * player and the story steps inherited from StoryTest.
 */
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

using namespace engine;

namespace {

constexpr int TAG_FLASH = 35;

// A missing node is reported at this expectation. ASSERT_NE can't stand here, because it returns
// from void functions only.
template <class T>
T& findShown() {
    T* found = screen::find<T>();
    EXPECT_NE(found, nullptr);
    return *found;
}

// Looks at direct children only, in their order, and returns the first that is a T or derived from
// it; null when there is none.
template <class T>
T* childOf(const Node& parent) {
    for (const Handle<Node>& child : parent.getChildren())
        if (auto* match = dynamic_cast<T*>(child.get()))
            return match;
    return nullptr;
}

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

// The gauge's label is known by its place, exactly two levels below an ExpCounter. Nesting it
// differently ends in the failure "No gauge".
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

std::string MainScreen::pictureStartingWith(const std::string& start) {
    for (const Sprite* sprite : screen::findAll<Sprite>())
        if (sprite->getPictureName().starts_with(start))
            return sprite->getPictureName();
    return {};
}

std::string MainScreen::stockPicture() {
    return pictureStartingWith("main_ui_EXP_up_");
}

// An empty result means that the plate is not found, since the label is read only after that
// check.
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
