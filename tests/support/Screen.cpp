/*
 * Answers what the player can see by walking the running scene's tree once for each question.
 * collect lists the showing nodes from back to front, and the searches go through that list from
 * its end, so that the frontmost match wins. Nothing is kept between calls, so the answers follow
 * the scene as it changes, but there must be a running scene.
 */
#include "support/Screen.h"

#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

#include <gtest/gtest.h>

using namespace engine;

namespace screen {

namespace {

// Children with a negative order are drawn behind their parent and the others in front of it:
// children of order -1, 0 and 2 give -1, the node, 0, 2. Siblings keep the order in which
// getChildren gives them.
void collect(Node& node, std::vector<Node*>& found) {
    // A hidden node hides everything below it, so the whole branch is left out.
    if (!node.isVisible())
        return;
    for (const Handle<Node>& child : node.getChildren())
        if (child->getZOrder() < 0)
            collect(*child, found);
    // This test leaves out the node alone. Its children are still visited, as they may lie on the
    // screen when its own centre does not.
    if (Rect::of(visibleSize()).contains(centerOf(node)))
        found.push_back(&node);
    for (const Handle<Node>& child : node.getChildren())
        if (child->getZOrder() >= 0)
            collect(*child, found);
}

template <class T, class Predicate>
T* findFrontmost(Predicate matches) {
    const std::vector<T*> all = findAll<T>();
    const auto found = std::find_if(all.rbegin(), all.rend(), matches);
    return found != all.rend() ? *found : nullptr;
}

const Label* findLabel(const std::string& text) {
    return findFrontmost<Label>([&text](const Label* label) { return label->getText() == text; });
}

bool hasCaption(const Button& button, const std::string& text) {
    // Only direct children are looked at, so a label nested deeper does not count as the caption.
    return std::ranges::any_of(button.getChildren(), [&text](const Handle<Node>& child) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        return label != nullptr && label->getText() == text;
    });
}

}

std::vector<Node*> nodes() {
    std::vector<Node*> found;
    collect(*director().getRunningScene(), found);
    return found;
}

Sprite* findPicture(const std::string& name) {
    return findFrontmost<Sprite>([&name](const Sprite* sprite) { return sprite->getPictureName() == name; });
}

Button* findButton(const std::string& titleOrPicture) {
    return findFrontmost<Button>([&titleOrPicture](const Button* button) {
        return button->getPictureName() == titleOrPicture || hasCaption(*button, titleOrPicture);
    });
}

std::vector<std::string> texts() {
    std::vector<std::string> found;
    for (const Label* label : findAll<Label>())
        found.push_back(label->getText());
    return found;
}

bool showsText(const std::string& text) {
    return findLabel(text) != nullptr;
}

Vec2 centerOf(const Node& node) {
    return node.toScene(node.getContentSize().center());
}

Vec2 centerOfText(const std::string& text) {
    const Label* label = findLabel(text);
    EXPECT_NE(label, nullptr) << "No label shows " << text;
    // EXPECT_NE lets the test run on, so a missing label needs a position to return.
    return label != nullptr ? centerOf(*label) : Vec2{};
}

}
