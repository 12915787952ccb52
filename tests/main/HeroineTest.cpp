/*
 * The tests watch the heroine of the main screen in simulated time: how she idles, walks,
 * flutters, speaks and changes with her stage, and what the switches add to that. Her loops pick
 * their own times, so the tests sample her sprites at a fixed step, join equal samples into runs
 * or stretches, and hold the lengths against the permitted ranges. The first and last stretch are
 * cut by the window and are left out of such checks. Switches and edited resources are set before
 * the start that is to show them.
 */
#include "config/Layout.h"
#include "config/Switches.h"
#include "engine/ports/Host.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "main/HeroineBody.h"
#include "main/MainChara2.h"
#include "main/MainScreenTest.h"
#include "rewards/Vrkmanager.h"

#include <algorithm>
#include <map>
#include <ranges>

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

// The step between two looks at the screen. A measured time can be off by about one step at either
// end, which is where the tolerances in the tests come from.
constexpr Player::Seconds SAMPLE = 0.05s;
/// A trick's four pictures of 0.5 s, and a little of what follows.
constexpr std::size_t TRICK_SAMPLES = 45;
// From this stage on she is put together from body, head, hair and face pictures; at stage 1 she
// is a single picture that walks about.
constexpr int FIRST_PARTS_STAGE = 4;
/// Flutters less far apart than this belong to one beat.
constexpr double BEAT_GAP = 1.5;
/// How far she floats down, in the 3 s that she is watched.
constexpr float FLOAT_DEPTH = 60;
// 60 samples of 0.05 s make 3 s, enough for the 1.4 s down and the 1.4 s up.
constexpr int FLOAT_SAMPLES = 60;
/// Where the outing's hint rests, how high it bobs, and for how many samples it is watched.
constexpr Vec2 OUTING_HINT_AT{233, -351};
constexpr float HINT_BOB = 15;
// 25 samples make 1.25 s, which must take in both the lowest and the highest point of a bob.
constexpr int HINT_SAMPLES = 25;
constexpr const char* CONFIRM = "确认";

// Adds to the main screen's fixture the means to sample her pictures over time and to take her
// from stage to stage.
class Heroine : public MainScreen {
protected:
    /// The pictures that one part showed, in turn, and for how long, sampled while time passes.
    struct Run {
        std::string picture;
        // Grows by one step for each sample, so it is a multiple of SAMPLE.
        double seconds = 0;
    };
    /// Adds one sample's picture to the runs.
    static void extend(std::vector<Run>& runs, const std::string& picture) {
        // A picture that comes back later opens a new run: samples of 1, 1, 2 and 1 give three
        // runs of 0.1, 0.05 and 0.05 s.
        if (runs.empty() || runs.back().picture != picture)
            runs.push_back({picture, 0});
        runs.back().seconds += SAMPLE.count();
    }
    // Looks first and waits afterwards, so the first sample shows the present moment. The first
    // and last run may have begun before the window or go on after it, so their lengths are lower
    // bounds.
    std::vector<Run> watch(const std::string& part, Player::Seconds time) {
        std::vector<Run> runs;
        for (Player::Seconds waited{}; waited < time; waited += SAMPLE) {
            extend(runs, pictureStartingWith(part));
            player.wait(SAMPLE);
        }
        return runs;
    }
    /// The moments, from now, at which a part turns to that picture.
    std::vector<double> turnsTo(const std::string& part, const std::string& picture, Player::Seconds time) {
        std::vector<double> moments;
        double now = 0;
        for (const Run& run : watch(part, time)) {
            // A part that shows the picture from the outset turned to it at an unknown earlier
            // time, so that run is not counted.
            if (run.picture == picture && now > 0)
                moments.push_back(now);
            // Added after the check, so that a moment is the beginning of its run. Runs of 1 s,
            // 0.2 s of the wanted picture, 0.2 s and then the wanted one again give the moments 1
            // and 1.4.
            now += run.seconds;
        }
        return moments;
    }

    /// With food in stock and one food short of her next stage, she is fed it and her new story read.
    void outgrow(int stage) {
        // A failure here leaves this helper but not the test that called it.
        ASSERT_TRUE(isPlaying());
        player.tap(foodButton());
        // Gives the evolution time to end and her new story time to open before it is read.
        player.wait(5s);
        readStory(stage + 1);
    }
    /// For `editResource`: every food of these stages fills the gauge.
    static void oneFoodPerStage(Lines& lines, std::initializer_list<int> stages) {
        for (const int stage : stages)
            setStageEntry(lines, StageMain::MaxExp, stage, "1");
    }

    // Looks the head up anew at each call, because its picture changes with her stage: 4 gives
    // miri04_head.png.
    static const Sprite& head(int stage) {
        const Sprite* found = screen::findPicture(format("miri%02d_head.png", stage));
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(Heroine, ARefillByVideoThatResumesPlayTwiceStillLeavesOneIdleLoop) {
    // With no special food in stock, a tap on it offers the refill by video.
    start({.stage = FIRST_PARTS_STAGE,
           .specialFood = 0,
           .keyValues = {{"GameTime", 1}, {"ExpStartTime", device.getWallClock() - 3600}}});
    tap(SPECIAL_FOOD);
    settle();
    tap(Text::RefillWithVideo);
    settle();
    ASSERT_TRUE(isPlaying()) << "play resumes while the video runs";
    // The host reports the video watched; the refill's notice resumes play once more.
    deliverHostCallback("VrkCallC", {static_cast<int>(Vrkmanager::Reward::SpecialFood)});
    player.nextFrame();
    tap(CONFIRM);
    settle();
    EXPECT_EQ(savedGame("FoodSpecial1"), MAX_FOOD_SPECIAL);
    player.wait(1.5s);
    tap(CLOSE);
    settle();
    ASSERT_TRUE(isPlaying());

    // Each face keeps to its own time; a second loop would cut them short.
    const std::vector<Run> faces = watch("miri04_face_", 90s);
    ASSERT_GT(faces.size(), 4U);
    // Leaves out the first and the last run, which the window cuts short.
    for (std::size_t index = 1; index + 1 < faces.size(); ++index) {
        const auto& [picture, seconds] = faces[index];
        // Face 1 stays for 5 to 10 s and the others for 3 to 5 s. With one sample of tolerance, a
        // face of 3 s may be measured as 2.95 s.
        const bool normal = picture == "miri04_face_1.png";
        EXPECT_GE(seconds, (normal ? 5 : 3) - SAMPLE.count()) << picture << " at run " << index;
        EXPECT_LE(seconds, (normal ? 10 : 5) + SAMPLE.count()) << picture << " at run " << index;
    }
}

TEST_F(Heroine, HerPartsFlutterOnTheirBeatWhenSwitchedOn) {
    const ScopedValue body(MAIN_CHARA_BODY_ANIMATION, true);
    const ScopedValue head(MAIN_CHARA_HEAD_ANIMATION, true);
    const ScopedValue hair(MAIN_CHARA_HAIR_ANIMATION, true);
    // Pattern 2 beats at a fixed 5 s and pattern 3 at an interval between 2 and 5 s, while pattern
    // 1 does not flutter.
    for (const int pattern : {2, 3, 1}) {
        const ScopedValue bodyBeat(MAIN_CHARA_BODY_ANIMATION_PATTERN, pattern);
        const ScopedValue headBeat(MAIN_CHARA_HEAD_ANIMATION_PATTERN, pattern);
        const ScopedValue hairBeat(MAIN_CHARA_HAIR_ANIMATION_PATTERN, pattern);
        start({.stage = FIRST_PARTS_STAGE});
        EXPECT_FALSE(screen::showsPicture("miri04_body.png")) << "the parts are drawn from their frames";
        for (const char* part : {"miri04_body_", "miri04_head_", "miri04_hair_"}) {
            EXPECT_TRUE(screen::showsPicture(std::string(part) + "1.png")) << part;
        }
        // Each beat flutters two or three times, 0.4 s apart; the beats follow one another at one interval.
        const std::vector<double> flutters = turnsTo("miri04_head_", "miri04_head_2.png", 16s);
        std::vector<double> beats;
        // Measured from the first flutter of the beat: 5, 5.4 and 5.8 s are one beat, as 0.8 is
        // below BEAT_GAP, and 10 s begins the next. The shortest interval, 2 s, is still above the
        // gap.
        for (const double moment : flutters)
            if (beats.empty() || moment - beats.back() > BEAT_GAP)
                beats.push_back(moment);
        if (pattern == 1) {
            EXPECT_THAT(flutters, testing::IsEmpty()) << "no such beat";
            continue;
        }
        ASSERT_GE(beats.size(), 3U) << pattern;
        const double interval = beats[1] - beats[0];
        EXPECT_NEAR(beats[2] - beats[1], interval, 0.1) << pattern;
        if (pattern == 2)
            EXPECT_NEAR(interval, 5, 0.1);
        else
            EXPECT_THAT(interval, testing::AllOf(testing::Ge(2 - 0.1), testing::Le(5 + 0.1)));
        // The window may end after the first flutter of the last beat, hence one less: three beats
        // have 5 to 9 flutters.
        EXPECT_GE(flutters.size(), 2 * beats.size() - 1) << "two or three to a beat";
        EXPECT_LE(flutters.size(), 3 * beats.size());
        // 6 s is longer than the longest interval, so at least one beat falls within it.
        EXPECT_THAT(turnsTo("miri04_body_", "miri04_body_2.png", 6s), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(turnsTo("miri04_hair_", "miri04_hair_2.png", 6s), testing::Not(testing::IsEmpty()));
    }
}

TEST_F(Heroine, HerFrontPictureFollowsHerStagesWhenSwitchedOn) {
    // Three stages that take one food each let the test walk from 3 to 6, and stage 6 loses the
    // name of its front picture.
    editResource("db_stage_main_a", [](Lines& lines) {
        oneFoodPerStage(lines, {3, 4, 5});
        setStageEntry(lines, StageMain::Front, 6, "");
    });
    {
        start({.stage = FIRST_PARTS_STAGE});
        EXPECT_FALSE(screen::showsPicture("miri04_front.png")) << "switched off";
    }
    const ScopedValue front(MAIN_CHARA_FRONT_ENAVLED, true);
    // She starts one stage before the parts begin, so the front picture has to be made while the
    // screen is running.
    start({.stage = 3, .food = 5});
    outgrow(3);
    EXPECT_TRUE(screen::showsPicture("miri04_front.png")) << "made as she becomes a parts heroine";
    outgrow(4);
    EXPECT_TRUE(screen::showsPicture("miri05_front.png"));
    EXPECT_FALSE(screen::showsPicture("miri04_front.png"));
    // Going on to a stage without a front picture must also take away the old one.
    outgrow(5);
    EXPECT_EQ(pictureStartingWith("miri05_front"), "");
    EXPECT_EQ(pictureStartingWith("miri06_front"), "") << "stage 6 has none";
}

TEST_F(Heroine, HerHeadStandsWhereHerStageWantsItWhenSwitchedOn) {
    editResource("db_stage_main_a", [](Lines& lines) { oneFoodPerStage(lines, {4}); });
    start({.stage = FIRST_PARTS_STAGE, .food = 2});
    EXPECT_EQ(head(4).getPosition(), Vec2(CHARA_HEAD_X, CHARA_HEAD_Y)) << "switched off, every stage alike";

    const ScopedValue each(CHARA_HEAD_STAGE_EACH, true);
    start({.stage = FIRST_PARTS_STAGE, .food = 2});
    EXPECT_EQ(head(4).getPosition(), Vec2(265, 447));
    EXPECT_EQ(head(4).getAnchor(), Vec2(0.482F, 0.813F));
    // Her hair shares the head's position and anchor, so the two stay together when they turn
    // about that point.
    EXPECT_EQ(screen::findPicture("miri04_hair.png")->getPosition(), Vec2(265, 447));
    // The new place has to be taken over as she evolves, without another start.
    outgrow(4);
    EXPECT_EQ(head(5).getPosition(), Vec2(292, 459));
    EXPECT_EQ(head(5).getAnchor(), Vec2(0.529F, 0.833F));
    EXPECT_EQ(screen::findPicture("miri05_hair.png")->getAnchor(), Vec2(0.529F, 0.833F));
}

TEST_F(Heroine, SheSpeaksInHerOwnVoiceWhenSwitchedOn) {
    // Waits before the tap, because a tap within a second of her last line brings no new one.
    const auto speak = [this] {
        player.wait(1.5s);
        tapHeroine();
        EXPECT_NE(spokenLine(), "");
    };
    start();
    speak();
    EXPECT_EQ(countPlays(SE_SPEAK), 1);
    EXPECT_THAT(takeErrors(), testing::Not(Contains(HasSubstr("voice_serif"))));

    const ScopedValue voices(VOICE_ENABLED_CHARA, true);
    editResource("db_stage_main_a", [](Lines& lines) { oneFoodPerStage(lines, {1}); });
    start({.food = 2});
    // The count runs on from the earlier start, so the check below compares with it and not with
    // 0.
    const int sounds = countPlays(SE_SPEAK);
    speak();
    // No voices ship with the game, so the one that she was asked for shows as an error that names it.
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("voice_serif_A_01")));
    EXPECT_EQ(countPlays(SE_SPEAK), sounds) << "her voice replaces the sound";
    // The number in the voice's name follows her stage, from 01 to 02.
    outgrow(1);
    speak();
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("voice_serif_A_02")));
}

TEST_F(Heroine, SheFloatsWhenSwitchedOn) {
    const ScopedValue floats(MAIN_CHARA_MOVE_ANIMATION, true);
    start({.stage = FIRST_PARTS_STAGE});
    float lowest = body().getPosition().y;
    float highest = lowest;
    // Her centre point is the top of the movement: she sinks FLOAT_DEPTH below it and comes back,
    // without leaving her x. A sample can miss the exact turning points, hence the 3 points of
    // tolerance below.
    for (int sample = 0; sample < FLOAT_SAMPLES; ++sample) {
        player.wait(SAMPLE);
        lowest = std::min(lowest, body().getPosition().y);
        highest = std::max(highest, body().getPosition().y);
        EXPECT_EQ(body().getPosition().x, MainChara2::getCenterPoint().x);
    }
    EXPECT_NEAR(highest, MainChara2::getCenterPoint().y, 3);
    EXPECT_NEAR(lowest, MainChara2::getCenterPoint().y - FLOAT_DEPTH, 3) << "1.4 s down and 1.4 s up";
}

TEST_F(Heroine, ARingShinesOverHerWhileSheIdlesWhenSwitchedOn) {
    // Counts the particle systems that hang on her body and leaves out those that belong elsewhere
    // on the screen.
    const auto rings = [] {
        return std::ranges::count_if(screen::findAll<ParticleSystem>(),
                                     [](const ParticleSystem* ring) { return ring->getParent() == &body(); });
    };
    start({.stage = FIRST_PARTS_STAGE});
    EXPECT_EQ(rings(), 0) << "switched off";

    const ScopedValue ring(PARTICLE_SPECIAL_CHARA_ENABLED, true);
    start({.stage = FIRST_PARTS_STAGE});
    EXPECT_EQ(rings(), 1);
    tap(LIST);
    settle();
    EXPECT_EQ(rings(), 0) << "it goes when she stops";
    tap(CLOSE);
    settle();
    // One again and not two: resuming must not add a ring to one that stayed.
    EXPECT_EQ(rings(), 1);
}

TEST_F(Heroine, TheHintsLeadToTheFirstOutingAndThenToHerFirstWords) {
    // Both hints are looked up anew at each check, since they come and go while the test runs.
    const auto outingHint = [] { return screen::findPicture("main_ui_attention.png"); };
    const auto herHint = [] { return screen::showsPicture("main_ui_attention_2.png"); };
    start({.hintsDone = false});
    ASSERT_NE(outingHint(), nullptr);
    const float base = fromCenter(OUTING_HINT_AT).y;
    float lowest = outingHint()->getPosition().y;
    float highest = lowest;
    for (int sample = 0; sample < HINT_SAMPLES; ++sample) {
        player.wait(SAMPLE);
        lowest = std::min(lowest, outingHint()->getPosition().y);
        highest = std::max(highest, outingHint()->getPosition().y);
    }
    EXPECT_NEAR(lowest, base, 1) << "it bobs";
    EXPECT_NEAR(highest, base + HINT_BOB, 1) << "it bobs";
    EXPECT_FALSE(herHint());

    tap("main_ui_out.png");
    settle();
    // The lowest bit stands for the hint that has been followed; the other bits are left open by
    // this check.
    EXPECT_EQ(savedMain("ShowAttention") & 1, 1);
    tap(Text::Home);
    settle();
    EXPECT_EQ(outingHint(), nullptr);
    EXPECT_TRUE(herHint());
    tap(LIST);
    settle();
    EXPECT_FALSE(herHint()) << "hidden while play is stopped";
    tap(CLOSE);
    settle();
    EXPECT_TRUE(herHint());

    player.wait(1.5s);
    tapHeroine();
    EXPECT_NE(spokenLine(), "");
    EXPECT_FALSE(herHint());
    EXPECT_EQ(savedMain("ShowSerifAttention") & 1, 1) << "written at once";
    // Both marks were saved, so neither hint comes back with a new start.
    restart();
    EXPECT_EQ(outingHint(), nullptr);
    EXPECT_FALSE(herHint());
}

TEST_F(Heroine, ATappedHeroineSpeaksWithTheLinesFaceForItsTimeAndThenGoesOn) {
    start({.stage = FIRST_PARTS_STAGE});
    player.wait(1.5s);
    tapHeroine();
    const std::string line = spokenLine();
    // Which line she picks is not fixed, so it is looked up in her stage's table to learn the face
    // that belongs to it.
    const auto lines = ParamLoader::getSerifText(CharaType::A, FIRST_PARTS_STAGE);
    const auto spoken = std::ranges::find(lines, line, &ParamLoader::SpokenLine::text);
    ASSERT_NE(spoken, lines.end()) << line;
    EXPECT_EQ(pictureStartingWith("miri04_face_"), format("miri04_face_%d.png", spoken->face));
    EXPECT_EQ(countPlays(SE_SPEAK), 1);

    // The second tap comes 0.5 s after the first and must neither change the line nor prolong it.
    // The looks that follow fall 2.7 and 2.9 s after the first tap, on either side of the line's
    // end at 2.8 s.
    player.wait(0.5s);
    tapHeroine();
    EXPECT_EQ(spokenLine(), line) << "no second line within a second";
    EXPECT_EQ(countPlays(SE_SPEAK), 1);
    player.wait(2.2s);
    EXPECT_EQ(spokenLine(), line);
    player.wait(0.2s);
    EXPECT_EQ(spokenLine(), "") << "2.8 s after the first tap";
    EXPECT_EQ(pictureStartingWith("miri04_face_"), "miri04_face_1.png");
    EXPECT_TRUE(isPlaying());
    player.wait(1s);
    tapHeroine();
    EXPECT_NE(spokenLine(), "") << "she speaks again";
}

TEST_F(Heroine, WithoutLinesSheStaysSilentAndWithOneFaceSheKeepsIt) {
    editResource("db_serif_a_en", [](Lines& lines) {
        // The first column is the stage. The tab is part of the match, so that a stage such as 40
        // would keep its lines.
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("4\t"); });
    });
    // One edited resource at a time: first her stage loses its lines, then its faces.
    start({.stage = FIRST_PARTS_STAGE});
    player.wait(1.5s);
    tapHeroine();
    EXPECT_EQ(spokenLine(), "");
    EXPECT_EQ(countPlays(SE_SPEAK), 0);
    // A tap that finds no line must not leave her idling stopped.
    player.wait(5s);
    EXPECT_TRUE(isPlaying()) << "she idles on";

    editResource("db_stage_main_a",
                 [](Lines& lines) { setStageEntry(lines, StageMain::FaceCount, FIRST_PARTS_STAGE, "1"); });
    start({.stage = FIRST_PARTS_STAGE});
    // 25 s is well over the 10 s that face 1 lasts at most, so a change of face would show.
    const std::vector<Run> faces = watch("miri04_face_", 25s);
    ASSERT_EQ(faces.size(), 1U);
    EXPECT_EQ(faces.front().picture, "miri04_face_1.png");
}

}

TEST_F(Heroine, AWalkerStrollsInHerBandFacingHerWayAndDoesHerTrickStandingStill) {
    start();
    ASSERT_TRUE(isPlaying());
    const Vec2 base = MainChara2::getCenterPoint();

    // One sample per step of time: where she stands, what she shows and which way she faces.
    struct Sample {
        Vec2 position;
        std::string picture;
        bool flipped;
    };
    std::vector<Sample> samples;
    // 150 s give 3000 samples, enough for several walks, rests and tricks whose order and lengths
    // are not fixed.
    for (Player::Seconds waited{}; waited < 150s; waited += SAMPLE) {
        samples.push_back({body().getPosition(), body().getPictureName(), body().isFlippedX()});
        player.wait(SAMPLE);
    }

    // Stretches of samples that move with one velocity, or that stand still.
    struct Stretch {
        Vec2 velocity;
        std::size_t first;
        std::size_t count = 0;
        double seconds() const { return static_cast<double>(count) * SAMPLE.count(); }
        bool moves() const { return velocity.length() > 0.01F; }
    };
    std::vector<Stretch> stretches;
    std::size_t tricks = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        const Sample& before = samples[index - 1];
        const Sample& now = samples[index];
        EXPECT_LE(std::abs(now.position.x - base.x), LIMIT_CHARA_MOVE_W_GAP) << "at sample " << index;
        EXPECT_LE(std::abs(now.position.y - base.y), LIMIT_CHARA_MOVE_BUTTOM_GAP) << "at sample " << index;
        const Vec2 step = now.position - before.position;
        const bool trick = now.picture == "miri01_3.png" || now.picture == "miri01_4.png";
        if (step.length() > 0.01F) {
            EXPECT_FALSE(trick) << "she does her trick standing still, at sample " << index;
            // A step straight up or down says nothing about the way she faces.
            if (std::abs(step.x) > 0.01F) {
                EXPECT_EQ(now.flipped, step.x > 0) << "the pictures face left, at sample " << index;
            }
        }
        // Counts a trick where it begins: picture 3 after neither 3 nor 4. The second round of the
        // same trick is therefore not counted, and two tricks with no rest between them count as
        // one.
        if (trick && now.picture == "miri01_3.png" && !before.picture.starts_with("miri01_3") &&
            !before.picture.starts_with("miri01_4"))
            ++tricks;
        // Each step is compared with the first one of its stretch; a difference above 0.05 points
        // means that she turned, stopped or set off.
        if (stretches.empty() || (stretches.back().velocity - step).length() > 0.05F)
            stretches.push_back({step, index});
        ++stretches.back().count;
    }
    EXPECT_GT(tricks, 0U);

    // A walk takes whole seconds, 3 to 9 of them, and a rest at most 3. The first and last stretch may be cut short,
    // and a stretch of a sample or two is the turn from one step to the next.
    std::size_t walks = 0;
    std::size_t rests = 0;
    for (std::size_t index = 1; index + 1 < stretches.size(); ++index) {
        const Stretch& stretch = stretches[index];
        if (stretch.count <= 2)
            continue;
        const double seconds = stretch.seconds();
        // A still stretch may hold a trick as well as a rest, and the two together can last longer
        // than 3 s. It is judged as a rest if she shows her standing picture throughout.
        const auto standing = [&samples, &stretch](std::size_t at) { return samples[at].picture == "miri01_1.png"; };
        const auto indices = std::views::iota(stretch.first, stretch.first + stretch.count);
        if (!stretch.moves() && std::ranges::all_of(indices, standing)) {
            ++rests;
            EXPECT_LE(seconds, 3 + 2 * SAMPLE.count()) << "rest at sample " << stretch.first;
        }
        if (stretch.moves()) {
            ++walks;
            EXPECT_GE(seconds, 3 - 2 * SAMPLE.count()) << "walk at sample " << stretch.first;
            EXPECT_LE(seconds, 9 + 2 * SAMPLE.count()) << "walk at sample " << stretch.first;
            // A walk measured as 4.05 s rounds to 4 and is 0.05 off, within the 0.1 s that two
            // samples allow.
            EXPECT_NEAR(seconds, std::round(seconds), 2 * SAMPLE.count()) << "walk at sample " << stretch.first;
        }
    }
    EXPECT_GT(walks, 3U);
    EXPECT_GT(rests, 0U) << "a rest was timed";

    // Each trick shows its two pictures in turn for 0.5 s each, twice over, and then she rests or goes on at once.
    std::size_t tricksWatched = 0;
    // Looks for the same beginning of a trick as above, and skips one too near the end to have
    // TRICK_SAMPLES left. Four pictures of 0.5 s take 40 of the 45 samples, so 5 show what comes
    // next.
    for (std::size_t index = 1; index < samples.size(); ++index) {
        if (samples[index].picture != "miri01_3.png" || samples[index - 1].picture == "miri01_4.png" ||
            samples[index - 1].picture == "miri01_3.png" || index + TRICK_SAMPLES > samples.size())
            continue;
        ++tricksWatched;
        std::vector<Run> runs;
        for (std::size_t at = index; at < index + TRICK_SAMPLES; ++at)
            extend(runs, samples[at].picture);
        ASSERT_GE(runs.size(), 5U);
        for (std::size_t turn = 0; turn < 4; ++turn) {
            EXPECT_EQ(runs[turn].picture, turn % 2 == 0 ? "miri01_3.png" : "miri01_4.png");
            EXPECT_NEAR(runs[turn].seconds, 0.5, SAMPLE.count() + 0.01);
        }
        EXPECT_THAT(runs[4].picture, testing::AnyOf("miri01_1.png", "miri01_3.png")) << "a rest, or one of 0 s";
    }
    EXPECT_GT(tricksWatched, 0U) << "a whole trick was watched";
}

TEST_F(Heroine, HerHeadShakesOneToThreeTimesBetweenPausesAndStandsUprightWhenSheStops) {
    start({.stage = FIRST_PARTS_STAGE});
    ASSERT_TRUE(isPlaying());
    // Kept for the whole test, which is possible because she stays at one stage and her hair is
    // not made anew.
    const Sprite* hair = screen::findPicture("miri04_hair.png");
    ASSERT_NE(hair, nullptr);

    // Stretches of time with the head upright, and with it turning.
    struct Stretch {
        bool turning;
        double seconds = 0;
    };
    std::vector<Stretch> stretches;
    for (Player::Seconds waited{}; waited < 90s; waited += SAMPLE) {
        const float angle = head(FIRST_PARTS_STAGE).getRotation();
        EXPECT_LE(std::abs(angle), 5.01F);
        EXPECT_FLOAT_EQ(hair->getRotation(), angle) << "her hair turns with her head";
        // A tiny angle counts as upright, so that rounding does not split a pause.
        const bool turning = std::abs(angle) > 0.001F;
        if (stretches.empty() || stretches.back().turning != turning)
            stretches.push_back({turning});
        stretches.back().seconds += SAMPLE.count();
        player.wait(SAMPLE);
    }
    // On her way from one side to the other she passes upright, which a sample may catch.
    for (std::size_t index = 1; index + 1 < stretches.size(); ++index) {
        // A real pause lasts at least 2 s, so anything under 0.15 s is such a passage. Turning for
        // 0.95 s, upright for 0.05 s and turning for 1 s become one stretch of 2 s.
        if (!stretches[index].turning && stretches[index].seconds < 0.15) {
            stretches[index - 1].seconds += stretches[index].seconds + stretches[index + 1].seconds;
            stretches.erase(stretches.begin() + static_cast<std::ptrdiff_t>(index),
                            stretches.begin() + static_cast<std::ptrdiff_t>(index) + 2);
            // The two stretches after the joined one are gone; stepping back makes the loop look
            // next at the one that has moved into their place.
            --index;
        }
    }
    std::size_t shakes = 0;
    for (std::size_t index = 1; index + 1 < stretches.size(); ++index) {
        const auto [turning, seconds] = stretches[index];
        if (turning) {
            // Each shake takes 2 s: a little to one side, over to the other and back upright.
            ++shakes;
            // 3.9 s of turning are 1.95 shakes, rounded to 2, and 0.1 s short of their 4 s, within
            // the tolerance of three samples.
            const double count = std::round(seconds / 2);
            EXPECT_GE(count, 1) << "turning for " << seconds << " s";
            EXPECT_LE(count, 3) << "turning for " << seconds << " s";
            EXPECT_NEAR(seconds, 2 * count, 3 * SAMPLE.count()) << "turning for " << seconds << " s";
        } else {
            EXPECT_GE(seconds, 2 - 3 * SAMPLE.count()) << "upright for " << seconds << " s";
            EXPECT_LE(seconds, 4 + 3 * SAMPLE.count()) << "upright for " << seconds << " s";
        }
    }
    // The longest round, a pause of 4 s and three shakes of 2 s, takes 10 s, so 90 s hold well
    // over five.
    EXPECT_GT(shakes, 5U);

    // Wherever the loop stands when she stops, her head comes upright and stays so until play resumes.
    while (std::abs(head(FIRST_PARTS_STAGE).getRotation()) < 1)
        player.wait(SAMPLE);
    // The wait above made sure that her head is tilted by at least 1 degree, so the stop really
    // has to bring it upright.
    tap("main_ui_menu_set.png");
    settle();
    ASSERT_FALSE(isPlaying());
    EXPECT_EQ(head(FIRST_PARTS_STAGE).getRotation(), 0);
    EXPECT_EQ(hair->getRotation(), 0);
    // 10 s is longer than the longest pause, so a loop that was still running would turn her head
    // within it.
    for (Player::Seconds waited{}; waited < 10s; waited += SAMPLE) {
        ASSERT_EQ(head(FIRST_PARTS_STAGE).getRotation(), 0);
        player.wait(SAMPLE);
    }
    tap(CLOSE);
    settle();
    ASSERT_TRUE(isPlaying());
    bool shook = false;
    // The longest pause is 4 s, and the extra 0.2 s let the tilt grow enough to be seen.
    for (Player::Seconds waited{}; waited < 4.2s && !shook; waited += SAMPLE) {
        shook = std::abs(head(FIRST_PARTS_STAGE).getRotation()) > 0.001F;
        player.wait(SAMPLE);
    }
    EXPECT_TRUE(shook) << "a new pause of 2 to 4 s, then a shake";
}
