/*
 * Queues SDL events, lets the real main loop work through them, and compares what reached the
 * application with an expected list. The fixture launches an engine whose application writes
 * touches, keys and changes of ground into notes that the fixture owns. Input must be queued
 * before run(), which returns only once the game has ended. The address test needs no loop and
 * sends log lines into the same notes.
 */
#include "SdlTest.h"

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "platform/desktop/DevelopmentHost.h"
#include "platform/sdl/MainLoop.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Notes = std::vector<std::string>;

/// Notes all that reaches it, and ends when it is back in the foreground.
class Witness final : public Application {
public:
    explicit Witness(Notes& notes) : notes_(notes) {}

    ContextAttributes getContextAttributes() const override { return {}; }
    bool onLaunch() override {
        director().createView("witness");
        auto* scene = make<Scene>();
        scene->addInputListener({.began = [this](const Touch& touch) { return note("began", touch); },
                                 .moved = [this](const Touch& touch) { note("moved", touch); },
                                 .ended = [this](const Touch& touch) { note("ended", touch); },
                                 .cancelled = [this](const Touch& touch) { note("cancelled", touch); },
                                 .keyReleased = [this](Key) { notes_.push_back("back"); }});
        director().runScene(scene);
        return true;
    }
    void onEnterBackground() override {
        director().stopAnimation();
        notes_.push_back("background");
    }
    // Ending here lets run() return in the test that hides its window, as no quit is queued there.
    void onEnterForeground() override {
        notes_.push_back("foreground");
        director().end();
    }

private:
    // The result counts only for a touch that begins, whose lambda returns it; the others drop it.
    bool note(const char* phase, const Touch& touch) {
        notes_.push_back(format("%s %.0f %.0f", phase, touch.location.x, touch.location.y));
        return true;
    }

    Notes& notes_;
};

class MainLoopTest : public SdlTest {
protected:
    MainLoopTest() { running.launch(); }

    void run() { MainLoop(running, desktop->getWindow()).run(); }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{.type = type};
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        push(event);
    }
    static void pushMotion(int x, int y) {
        SDL_Event event{.type = SDL_MOUSEMOTION};
        event.motion.x = x;
        event.motion.y = y;
        push(event);
    }
    static void pushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{.type = type};
        event.key.keysym.sym = key;
        push(event);
    }
    // Peeks at the first queued window event and leaves it there, so call this before run() takes
    // it. With none queued, the zeroed event asks for window 0, an id that SDL gives to no window,
    // and the result is null.
    static SDL_Window* findWindow() {
        SDL_Event event{};
        SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
        return SDL_GetWindowFromID(event.window.windowID);
    }

    // Declared before the engine, whose application keeps a reference to it: members are destroyed
    // in reverse order, so the notes outlive their writer.
    Notes notes;
    Engine running{*desktop, std::make_unique<Witness>(notes)};
};

// Heights are turned over on the way: 6 becomes 90, 16 becomes 80 and 26 becomes 70, each pair
// adding up to 96. Movement without the left button held, the right button and Space leave no
// note, and Escape counts once. The press still held at the quit is cancelled before the
// background is noted.
TEST_F(MainLoopTest, TheLeftButtonIsAFingerAndEscapeIsBack) {
    pushMotion(1, 1);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2, 2);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 6);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 6);
    pushMotion(20, 16);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 16);
    pushMotion(3, 3);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_SPACE);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 26);
    push({.type = SDL_QUIT});
    run();
    EXPECT_THAT(notes, ElementsAre("began 10 90", "moved 20 80", "ended 20 80", "back", "began 30 70",
                                   "cancelled 30 70", "background"));
}

// Code 1 shows the window again, which brings the foreground and with it the end, so codes 4 and 2
// must get through while the window is hidden.
TEST_F(MainLoopTest, TheDevelopmentHostsAnswersArriveInOrderWhileTheWindowIsAway) {
    constexpr int LAST_CODE = 1;
    SDL_Window* window = findWindow();
    setHostCallback("VrkCallC", [&](const Value& arguments) {
        notes.push_back("code " + arguments.at(0).asString());
        if (arguments.at(0).asInt() == LAST_CODE)
            SDL_ShowWindow(window);
    });
    SDL_HideWindow(window);
    DevelopmentHost activity(std::chrono::milliseconds(20));
    for (const char* command : {"start", "ShowVideo_Exp", "ShowVideo_Item", "ShowVideo_InfoChara"})
        activity.call({"AppActivity", "VrkCallJava", "(Ljava/lang/String;)V"}, {command});
    run();
    EXPECT_THAT(notes, ElementsAre("background", "code 4", "code 2", "code 1", "foreground"));
}

TEST_F(MainLoopTest, OnlyWebAddressesLeaveTheGame) {
    setLogSink([this](LogLevel, const std::string& line) { notes.push_back(line); });
    for (const char* address : {"file:///etc/passwd", "--help", "httpx://example.org", " http://example.org", ""})
        EXPECT_FALSE(desktop->openUrl(address));
    // The sink captures the fixture, so it is taken out before the fixture goes.
    setLogSink({});
    EXPECT_THAT(notes, testing::Each(testing::StartsWith("Not a web address")));
}

}
