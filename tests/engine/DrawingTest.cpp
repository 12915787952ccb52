/*
 * Checks how the scene graph puts sprites, layers and nine-slices on screen by rendering tiny
 * scenes and comparing the pixels as text. The fixture writes a texture and an atlas to the test
 * folder and registers the atlas, so a test can build sprites from the frame "flag". Most
 * expectations go through corner(), which takes a snapshot of the scene and spells its pixels row
 * by row, with "/" between rows. Two tests look past the picture, at the draw list and at the
 * reported errors.
 */
#include "engine/graphics/TextureCache.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Snapshot.h"
#include "engine/scene/Sprite.h"
#include "platform/png/Png.h"
#include "support/DeviceTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color4B RED{255, 0, 0, 255};
constexpr Color4B GREEN{0, 255, 0, 255};
constexpr Color4B BLUE{0, 0, 255, 255};

class Drawing : public EngineTest {
protected:
    /// "flag" is 3 x 3 with its left column and top row trimmed away; what is left is "RG" over "BB".
    Drawing() {
        Image texture = Image::filled(8, 8, withOpacity(WHITE));
        texture.at(4, 2) = RED;
        texture.at(5, 2) = GREEN;
        texture.at(4, 3) = texture.at(5, 3) = BLUE;
        savePng(texture, pathOf("atlas.png"));
        writeAtlas(4);
        spriteFrames().addAtlas(pathOf("atlas.plist"));
    }

    void writeAtlas(int x) const {
        const ValueMap flag{{"x", x},       {"y", 2},       {"width", 2},       {"height", 2},
                            {"offsetX", 1}, {"offsetY", 1}, {"sourceWidth", 3}, {"sourceHeight", 3}};
        writeFile("atlas.plist",
                  toPropertyList({{"texture", pathOf("atlas.png")}, {"frames", ValueMap{{"flag", flag}}}}));
    }

    Sprite* addFlag() {
        auto* flag = add<Sprite>("flag");
        // A zero anchor puts the untrimmed 3 x 3 picture's bottom-left at the origin, so the flag
        // fills exactly the area that corner(3, 3) reads.
        flag->setAnchor({});
        return flag;
    }

    /// The scene's bottom-left corner, top row first, each pixel as the initial of its strongest channel.
    std::string corner(float width, float height) const {
        const Image image = snapshot(scene(), {0, 0, width, height});
        std::string rows;
        for (int y = 0; y < image.height; ++y) {
            rows += y > 0 ? "/" : "";
            for (int x = 0; x < image.width; ++x) {
                const Color4B pixel = image.at(x, y);
                // Channels are tested in the order red, green, blue, so white would read as R. A
                // pixel that is not fully transparent but has no channel above 127 reads as "?".
                rows += pixel.a == 0 ? '.' : pixel.r > 127 ? 'R' : pixel.g > 127 ? 'G' : pixel.b > 127 ? 'B' : '?';
            }
        }
        return rows;
    }
};

TEST_F(Drawing, AFlipMirrorsThePictureAndNotItsChildren) {
    Sprite* flag = addFlag();
    EXPECT_EQ(corner(3, 3), ".../.RG/.BB");
    // The layer lies behind the flag in the left column. Were it mirrored too, it would show on
    // the right, as "..G/GRG/BBG".
    flag->addChild(make<ColorLayer>(GREEN, Size{1, 3}), -1);
    flag->setFlippedX(true);
    EXPECT_EQ(corner(3, 3), "G../GR./BB.");
}

TEST_F(Drawing, ATextureRectangleCountsFromThePicturesTopLeftAndResizesTheSprite) {
    Sprite* flag = addFlag();
    // Two rows from the top are the trimmed empty row and "RG". Counted from the bottom they would
    // be "RG" and "BB".
    flag->setTextureRect({0, 0, 3, 2});
    EXPECT_EQ(flag->getContentSize(), (Size{3, 2}));
    EXPECT_EQ(corner(3, 3), ".../.../.RG");
}

TEST_F(Drawing, ChildrenArePlacedFromTheBottomLeftAndTurnClockwise) {
    auto* parent = add<Node>();
    parent->setContentSize({2, 2});
    parent->setAnchor(anchor::CENTER);
    parent->setPosition({1, 1});
    parent->addChild(make<ColorLayer>(RED, Size{1, 1}));
    EXPECT_EQ(corner(2, 2), "../R.");
    parent->setRotation(90);
    EXPECT_EQ(corner(2, 2), "R./..");
}

TEST_F(Drawing, VisibilityCascadesAndOpacityOnlyWhenAsked) {
    auto* parent = add<Node>();
    parent->addChild(make<ColorLayer>(RED), 0, 0);
    parent->setOpacity(0);
    EXPECT_EQ(corner(1, 1), "R");
    parent->setOpacityCascades(true);
    EXPECT_EQ(corner(1, 1), ".");
    // Opacity is restored first, so that only the visibility can account for the empty pixel that
    // follows.
    parent->setOpacity(OPAQUE);
    parent->setVisible(false);
    EXPECT_EQ(corner(1, 1), ".");
    EXPECT_NE(parent->getChildByTag<ColorLayer>(0), nullptr);
}

TEST_F(Drawing, ANineSliceKeepsItsCornersAndAClipCutsChildren) {
    auto* window = add<Node>();
    auto* panel = make<NineSliceSprite>("flag", Rect{1, 1, 1, 1});
    panel->setAnchor({});
    panel->setContentSize({4, 4});
    window->addChild(panel);
    // The middle column and row stretch from 1 to 2 while the outer ones stay 1 wide, so ".RG"
    // becomes ".RRG" and appears twice.
    EXPECT_EQ(corner(4, 4), "..../.RRG/.RRG/.BBB");
    window->setContentSize({3, 2});
    window->setClipsChildren(true);
    EXPECT_EQ(corner(4, 4), "..../..../.RR./.BB.");
}

TEST_F(Drawing, AtlasFramesOutliveTheTextureCache) {
    textures().clear();
    // With the picture gone from disk as well, the flag cannot be drawn by loading it again.
    std::filesystem::remove(pathOf("atlas.png"));
    addFlag();
    EXPECT_EQ(corner(3, 2), ".RG/.BB");
}

TEST_F(Drawing, QuadsOfOneTextureShareADrawCallAndWhatIsHiddenIsNotDrawn) {
    addFlag();
    add<ColorLayer>(BLUE);
    for (int count = 0; count < 5; ++count)
        addFlag();
    addFlag()->setPosition({-10, 0});
    const DrawList& list = director().draw();
    // One batch is the blue layer and the other the five flags above it, six quads in all. The
    // first flag lies under the layer and the last ends left of the screen, so neither counts.
    EXPECT_EQ(list.getBatches().size(), 2U);
    EXPECT_EQ(list.getVertices().size(), 6 * DrawList::VERTICES_PER_QUAD);
}

TEST_F(Drawing, ABadPictureOrAtlasCostsOneLineThatNamesIt) {
    writeFile("torn.png", readFile("atlas.png").substr(0, 40));
    // From x = 7 a frame 2 wide would end at 9, beyond the 8 pixels of the texture.
    writeAtlas(7);
    // The second round repeats each failure, yet the list below still holds one line for each
    // cause.
    for (int time = 0; time < 2; ++time) {
        add<Sprite>("absent.png");
        add<Sprite>(pathOf("torn.png"));
        EXPECT_FALSE(spriteFrames().addAtlas(pathOf("atlas.plist")));
        EXPECT_FALSE(spriteFrames().addAtlas("tex_ui_main.plist")) << "the key has not been set";
    }
    EXPECT_EQ(corner(1, 1), ".");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent.png\" is missing"), HasSubstr("torn.png\" is damaged"),
                                          HasSubstr("atlas.plist"), HasSubstr("tex_ui_main.tex")));
}

}
