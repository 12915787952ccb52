/*
 * Draws labels with tiny fonts made on the spot and checks their size and single pixels of the
 * frame. Just one cell of the glyph picture is red, so the color of a pixel tells which glyph was
 * drawn there.
 */
#include "engine/text/BitmapLabel.h"

#include "platform/png/Png.h"
#include "support/DeviceTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color4B RED{255, 0, 0, OPAQUE};
constexpr Color4B BLUE{0, 0, 255, OPAQUE};
constexpr int CELL = 10;

class BitmapLabels : public EngineTest {
protected:
    /// Two cells by two: red at the top left and blue elsewhere.
    BitmapLabels() {
        Image cells = Image::filled(2 * CELL, 2 * CELL, BLUE);
        for (int y = 0; y < CELL; ++y)
            std::fill_n(&cells.at(0, y), CELL, RED);
        savePng(cells, pathOf("two cells.png"));
    }

    Color4B colorAt(int x, int y) {
        const Image frame = player.look();
        // Rows of the image count from the top, while the tests give y from the bottom.
        return frame.at(x, frame.height - 1 - y);
    }
};

TEST_F(BitmapLabels, AFontDescriptionPlacesItsGlyphs) {
    writeFile("font.fnt", "common lineHeight=30\r\npage id=0 file=\"two cells.png\"\r\n"
                          "char id=65  x=0  y=0 width=10 height=10 xoffset=0 yoffset=0  xadvance=20\r\n"
                          "char id=233 x=10 y=0 width=10 height=10 xoffset=5 yoffset=20 xadvance=15\r\n");
    auto* label = add<BitmapLabel>("A?é", pathOf("font.fnt"));
    label->setAnchor(anchor::BOTTOM_LEFT);
    // A advances by 20 and é, which is 233, by 15; the question mark has no glyph and takes no
    // room. With its offsets é covers x 25 to 35 at the bottom, so x 22 stays black.
    EXPECT_EQ(label->getContentSize(), (Size{35, 30}));
    EXPECT_EQ(colorAt(5, 25), RED);
    EXPECT_EQ(colorAt(32, 5), BLUE);
    EXPECT_EQ(colorAt(22, 5), withOpacity(BLACK));
}

TEST_F(BitmapLabels, ACharacterMapCountsItsCellsRowByRow) {
    auto* label = add<BitmapLabel>("", pathOf("two cells.png"), Size{CELL, CELL}, U'0');
    label->setAnchor(anchor::BOTTOM_LEFT);
    // Four cells from '0' on reach up to '3', so 4 and 9 are left out and the rows are 30 and 0.
    label->setText("3409\n0");
    EXPECT_EQ(label->getContentSize(), (Size{2 * CELL, 2 * CELL}));
    EXPECT_EQ(colorAt(5, 15), BLUE);
    EXPECT_EQ(colorAt(15, 15), RED);
    EXPECT_EQ(colorAt(5, 5), RED);
}

TEST_F(BitmapLabels, ABadDescriptionOrPictureCostsOneLine) {
    writeFile("damaged.fnt", "common lineHeight=\npage file=\"unclosed\nchar = = id=99999999999999");
    writeFile("blind.fnt", "common lineHeight=9\npage file=gone.png\nchar id=49 width=9 height=9");
    add<BitmapLabel>("1", pathOf("damaged.fnt"));
    add<BitmapLabel>("1", pathOf("blind.fnt"));
    player.draw();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged.fnt"), HasSubstr("gone.png")));
}

}
