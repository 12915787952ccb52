/*
 * Checks labels by their measurements and by the pixels of the frames they are drawn in. show()
 * puts a label in the middle of the scene, player.look() gives the frame as an image, and
 * findInk() and countPixels() reduce that to a box or a number. Most comparisons are between two
 * frames of the same run, so they need no stored pictures. The later tests turn to fonts that lack
 * characters or cannot be read, and to an atlas that overflows.
 */
#include "engine/text/Label.h"

#include "engine/scene/Director.h"
#include "engine/text/GlyphAtlas.h"
#include "support/DeviceTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color4B RED{255, 0, 0, OPAQUE};
const Font GAME_FONT{Font::Source::File, "font_en.otf", 40};

/// The box about every pixel of the frame that is more than half red.
Rect findInk(const Image& image) {
    // The bounds start inside out, so the first pixel found sets both. Without any ink the width
    // comes out negative, which fails a test that asks for a least width.
    Vec2 least{1e6, 1e6};
    Vec2 most{-1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // White has full red too, so this finds white text as well as a red outline.
            if (image.at(x, y).r > OPAQUE / 2) {
                least = {std::min<float>(least.x, x), std::min<float>(least.y, y)};
                // The far edge lies one past the pixel: a single pixel at x 5 gives 5 to 6, a
                // width of 1.
                most = {std::max<float>(most.x, x + 1), std::max<float>(most.y, y + 1)};
            }
        }
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

// Counts exact matches only, so the blended pixels at a glyph's edge are left out and a blurred
// text scores lower.
int countPixels(const Image& image, Color4B color) {
    return static_cast<int>(std::ranges::count(image.pixels, color));
}

class Labels : public EngineTest {
protected:
    Label* show(const std::string& text, const Font& font = GAME_FONT) {
        auto* label = add<Label>(text, font);
        label->setPosition(fromCenter());
        return label;
    }
};

TEST_F(Labels, KnowTheirSizeBeforeTheyAreDrawn) {
    const float pitch = GAME_FONT.size * Label::LINE_PITCH;
    auto* label = make<Label>("sprout", GAME_FONT);
    const Size word = label->getContentSize();
    EXPECT_FLOAT_EQ(word.height, pitch);

    // Room for one word but not for two, so three words make three lines. The height of 0 leaves
    // the label as high as its text.
    label->setDimensions({word.width + 1, 0});
    label->setText("sprout sprout sprout");
    EXPECT_EQ(label->getContentSize(), (Size{word.width + 1, 3 * pitch}));

    // A fixed height sets the content size, while the text size still tells what the lines take
    // up.
    label->setDimensions({word.width + 1, 10});
    EXPECT_EQ(label->getContentSize().height, 10);
    EXPECT_EQ(label->getTextSize(), (Size{word.width, 3 * pitch}));
}

TEST_F(Labels, LookCentredAndFollowTheirAlignment) {
    Label* label = show("");
    for (const char* text : {"HOH", "国国"}) {
        label->setText(text);
        EXPECT_LT((findInk(player.look()).center() - fromCenter()).length(), 2) << text;
    }
    // How far the text moves from the middle of the box to its edge: a text of 100 by 50 in 400 by
    // 300 gives (150, 125). Left and top, the alignment at the start, is minus that, and right and
    // bottom is plus.
    const Vec2 slack = Size{400, 300}.center() - label->getTextSize().center();
    label->setDimensions({400, 300});
    EXPECT_LT((findInk(player.look()).center() - fromCenter(slack * -1)).length(), 2);
    label->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    EXPECT_LT((findInk(player.look()).center() - fromCenter(slack)).length(), 2);
}

TEST_F(Labels, StaySharpBetweenPixelsAndInALargerWindow) {
    Label* label = show("Hill");
    const Image before = player.look();
    // A position between pixels would smear the glyphs' edges and lose solid pixels if they were
    // drawn just there.
    label->setPosition(fromCenter({10.4F, 10.4F}));
    EXPECT_EQ(countPixels(player.look(), withOpacity(WHITE)), countPixels(before, withOpacity(WHITE)));

    label->setFont({GAME_FONT.source, GAME_FONT.name, 2 * GAME_FONT.size});
    const int solidAtTwiceTheSize = countPixels(player.look(), withOpacity(WHITE));
    label->setFont(GAME_FONT);
    // Draws once at the old size, so that the label must adapt to the larger window and not merely
    // start out in it.
    player.draw();
    device.setFrameSize({1440, 2560});
    EXPECT_EQ(countPixels(player.look(), withOpacity(WHITE)), solidAtTwiceTheSize);
}

TEST_F(Labels, AnOutlineSurroundsTheTextAndCoversNoneOfIt) {
    Label* label = show("WWW");
    const Image plain = player.look();
    label->setOutline(RED, 8);
    const Image outlined = player.look();
    EXPECT_EQ(countPixels(outlined, withOpacity(WHITE)), countPixels(plain, withOpacity(WHITE)));
    // The outline adds 8 above and 8 below.
    EXPECT_NEAR(findInk(outlined).height, findInk(plain).height + 16, 2);
    EXPECT_EQ(director().draw().getBatches().size(), 1U);
}

TEST_F(Labels, BorrowWhatTheirFontLacks) {
    Label* label = show("A鱻한鱻");
    // The character that occurs twice is listed once, and the "A" is not borrowed.
    EXPECT_EQ(label->getBorrowedCharacters(), U"鱻한");
    label->setText("鱻");
    const Image dense = player.look();
    label->setText("犇");
    EXPECT_NE(player.look().pixels, dense.pixels) << "both are the sign for a missing glyph";
}

TEST_F(Labels, ABoldSystemFontIsHeavier) {
    Label* label = show("Miri", Font::named("Helvetica", 40));
    const int regular = countPixels(player.look(), withOpacity(WHITE));
    label->setFont(Font::named("Helvetica Bold", 40));
    EXPECT_GT(countPixels(player.look(), withOpacity(WHITE)), regular * 1.3);
}

TEST_F(Labels, ABadFontFileCostsOneLineAndTheTextStillShows) {
    writeFile("damaged.otf", "OTTO and no more");
    for (const std::string& file : {pathOf("damaged.otf"), pathOf("missing.otf")}) {
        // A second label with the same bad file in another size, which must not add an error line
        // of its own.
        make<Label>("one", Font{Font::Source::File, file, 20});
        Label* label = show("two", {Font::Source::File, file, 40});
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file)));
        EXPECT_GT(findInk(player.look()).width, 40);
        label->removeFromParent();
    }
}

TEST_F(Labels, OverflowingTheAtlasSpoilsNoFrameAndHoardsNoTextures) {
    show("Miri");
    const Image before = player.look();
    std::string alphabet;
    for (char letter = '!'; letter <= '~'; ++letter)
        alphabet += letter;
    Label* offScreen = show(alphabet);
    // Out of sight, its glyphs still fill the atlas, while the visible frame has to stay as it
    // was.
    offScreen->setPosition({0, -1000});
    const std::size_t objects = Ref::getLiveCount();
    const unsigned generation = perRun<GlyphAtlas>().getGeneration();

    for (float size = 290; size < 296; ++size) {
        offScreen->setFont({GAME_FONT.source, GAME_FONT.name, size});
        EXPECT_TRUE(player.look().pixels == before.pixels);
        player.nextFrame();
    }
    // Proves that the atlas did start over; without that the comparisons above would show nothing.
    EXPECT_NE(perRun<GlyphAtlas>().getGeneration(), generation);
    EXPECT_LT(Ref::getLiveCount(), objects + GlyphAtlas::MAX_PAGES);
}

}
