#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/ports/Platform.h"
#include "engine/scene/Layer.h"
#include "engine/scene/View.h"

#include <deque>
#include <optional>
#include <vector>

namespace engine {

/// The way to a scene: through a colour and out of it again. The old scene runs for the first half of the time and
/// the new one from then on.
struct Fade {
    Handle<Scene> scene;
    float seconds = 0;
    Color3B color = BLACK;
};

/// Keeps the view and the stack of scenes, of which the top one runs. A change of scene begins after the current
/// handler; from the request to the end of its fade there is no input.
class Director {
public:
    explicit Director(Platform& platform) : platform_(platform) {}

    void setContextAttributes(const ContextAttributes& attributes) { attributes_ = attributes; }
    /// Null until it is made.
    View* getView() { return view_ ? &*view_ : nullptr; }
    /// Opens the window. Null when that fails.
    View* createView(const std::string& name);
    Size getVisibleSize() const { return view_ ? view_->getDesignSize() : Size{}; }

    void runScene(Scene* scene) { pushScene({scene}); }
    void pushScene(Fade fade) { changes_.push_back({Kind::Push, std::move(fade)}); }
    void replaceScene(Fade fade) { changes_.push_back({Kind::Replace, std::move(fade)}); }
    /// Drops the running scene, and puts the fade's scene in place of the one under it: usually that very scene.
    void popAndReplace(Fade fade) { changes_.push_back({Kind::PopAndReplace, std::move(fade)}); }

    Scene* getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    /// The scene under the running one, or null.
    Scene* getPreviousScene() const { return stack_.size() < 2 ? nullptr : stack_[stack_.size() - 2].get(); }
    std::size_t getSceneCount() const { return stack_.size(); }
    bool isChangingScene() const { return !changes_.empty(); }

    /// While the animation is stopped no time passes and nothing is drawn.
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_ && !ended_; }
    double getAnimationInterval() const { return interval_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }

    /// Ends the run after the current handler.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // For the engine.
    void advanceSceneChange(double seconds);
    const DrawList& draw();
    void dropScenes();

private:
    enum class Kind { Push, Replace, PopAndReplace };
    struct Change {
        Kind kind;
        Fade fade;
        double elapsed = 0;
        bool switched = false;
        Handle<Scene> leftScene{};
    };

    void switchScene(Change& change);
    void drawFade(const Change& change);

    Platform& platform_;
    ContextAttributes attributes_;
    std::optional<View> view_;
    std::vector<Handle<Scene>> stack_;
    std::deque<Change> changes_;
    DrawList drawList_;
    double interval_ = 1.0 / 60;
    bool animating_ = true;
    bool ended_ = false;
};

}
