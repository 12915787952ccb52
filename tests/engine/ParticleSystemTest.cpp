/*
 * Plays particle effects in a test scene and compares particle counts, drawn quads and logged
 * errors with values worked out by hand. Several tests describe an effect as a map, which the
 * fixture writes out as a property list and loads back, so parsing is exercised along with motion.
 * The effect is told to remove itself when done, and an empty scene is then the sign that it has
 * ended.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "support/DeviceTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Particles : public EngineTest {
protected:
    ParticleSystem* play(ValueMap entries) {
        // The picture is added last, so it replaces any texture entry that a test passes.
        entries["texture"] = makePicture("spark.png", 4, 4, withOpacity(WHITE));
        writeFile("effect.plist", toPropertyList(entries));
        return playFile(pathOf("effect.plist"));
    }

    ParticleSystem* playFile(const std::string& file) {
        auto* effect = add<ParticleSystem>(file);
        effect->setPosition(fromCenter());
        effect->setRemovesItself(true);
        return effect;
    }

    // Holds while the effect is the scene's sole child; it is also true before anything was
    // played.
    bool isOver() const { return scene().getChildren().empty(); }
};

TEST_F(Particles, AnEffectEmitsForItsDurationAndLeavesWithItsLastParticle) {
    ParticleSystem* effect = play({{"burst", 5}, {"rate", 10}, {"duration", 1.05}, {"life", 2}});
    player.wait(1.5s);
    // 5 from the burst and floor(10 × 1.05) = 10 from the rate, none of them 2 s old yet.
    EXPECT_EQ(effect->getParticleCount(), 15U);
    effect->restart();
    EXPECT_EQ(effect->getParticleCount(), 5U);
    // The last particle appears about 1.0 s after the restart and lives 2 s, so the effect should
    // end near 3.0 s, between the looks at 2.9 s and 3.1 s.
    player.wait(2.9s);
    EXPECT_FALSE(isOver());
    player.wait(0.2s);
    EXPECT_TRUE(isOver());
}

TEST_F(Particles, AnEndlessEffectRunsUntilItIsStopped) {
    ParticleSystem* effect = play({{"rate", 20}, {"duration", -1}, {"life", 1}});
    player.wait(20s);
    // The steady state is rate × life = 20 particles; one more or less allows for births and
    // deaths between frames.
    EXPECT_NEAR(effect->getParticleCount(), 20, 1);
    effect->stopEmitting();
    player.wait(1.1s);
    EXPECT_TRUE(isOver());
}

TEST_F(Particles, AParticleFliesGrowsAndFadesAsDescribed) {
    play({{"burst", 1},
          {"life", 1.25},
          {"angle", 90},
          {"speed", 100},
          {"offsetY", 30},
          {"gravityX", 80},
          {"startSize", 10},
          {"endSize", 60},
          {"opacity", 0.8},
          {"additive", true},
          {"colors", ValueVector{"#FF8001"}}});
    player.wait(1s);
    const DrawList& list = director().draw();
    ASSERT_EQ(list.getVertices().size(), DrawList::VERTICES_PER_QUAD);
    const Vertex& topLeft = list.getVertices()[0];
    const Vertex& bottomRight = list.getVertices()[2];
    // In 1 s gravity moves it ½ × 80 = 40 points sideways, and the speed adds 100 to the offset of
    // 30. The resulting 130 is expected at negative y in the drawn vertices.
    EXPECT_LT(((topLeft.position + bottomRight.position) * 0.5F - fromCenter({40, -130})).length(), 2);
    // 1 s is 0.8 of the 1.25 s life, so the size is 10 + (60 − 10) × 0.8 = 50.
    EXPECT_NEAR(bottomRight.position.x - topLeft.position.x, 50, 1);
    EXPECT_EQ(topLeft.color.rgb(), (Color3B{255, 128, 1}));
    // Half of the 0.8 opacity is expected to be left at this age, about 102 of 255.
    EXPECT_NEAR(topLeft.color.a, OPAQUE * 0.8 * 0.5, 2);
    EXPECT_EQ(list.getBatches()[0].blend, Blend::Additive);
}

TEST_F(Particles, AbsurdValuesAreBounded) {
    ParticleSystem* effect = play({{"burst", 1e30},
                                   {"rate", 1e300},
                                   {"duration", 1e30},
                                   {"life", 1e30},
                                   {"speed", "nan"},
                                   {"drag", -1e9},
                                   {"startSize", 5},
                                   {"colors", ValueVector{"#", 7}}});
    player.wait(0.2s);
    EXPECT_EQ(effect->getParticleCount(), std::size_t{ParticleDescription::MAX_PARTICLES});
    // Even with a speed that is not a number, each living particle still has to yield a full quad.
    EXPECT_EQ(director().draw().getVertices().size(), effect->getParticleCount() * DrawList::VERTICES_PER_QUAD);
}

TEST_F(Particles, ABadFileCostsOneLineAndIsOverAtOnce) {
    writeFile("damaged.plist", "<plist><dict><key>burst");
    // The damaged file is played twice, yet two errors are expected in total: a file that fails
    // again is not logged again.
    for (const char* file : {"damaged.plist", "damaged.plist", "missing.plist"})
        playFile(pathOf(file));
    player.draw();
    player.nextFrame();
    EXPECT_TRUE(isOver());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged.plist"), HasSubstr("missing.plist")));
}

TEST_F(Particles, EveryBakedEffectShowsAndEnds) {
    for (const std::string name : {"ExCounter2", "angelring", "bonus", "evolution01", "tapChara", "tapIcon"}) {
        ParticleSystem* effect = playFile("par_" + name + ".plist");
        player.wait(0.25s);
        EXPECT_FALSE(director().draw().getVertices().empty()) << name;
        // Stopping first lets an endless effect end too; its last particles then have 5 s to die.
        effect->stopEmitting();
        player.wait(5s);
        EXPECT_TRUE(isOver()) << name;
    }
}

}
