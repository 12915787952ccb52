#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/AxisDrag.h"

#include <functional>
#include <optional>

namespace engine {

/// A row of pages, each as large as the view, turned by a sideways drag and clipped to the view. Ordinary children of
/// the view are not pages: they stay where they are.
class PageView : public Node {
public:
    PageView();

    /// Appends an empty page of the view's content size, which must be set first.
    Node* addPage();
    /// Null for a page that does not exist.
    Node* getPage(int index) const;
    int getPageCount() const;
    /// The page that is shown, or that the view is settling on.
    int getCurrentPage() const { return currentPage_; }

    /// Glides to the nearest page that exists. Before the view has first been on stage it jumps there.
    void scrollToPage(int index);
    /// How far a drag must go to turn the page; by default half the view's width.
    void setTurnThreshold(float points) { turnThreshold_ = points; }
    /// Told at the end of every settle: after a drag, a spring back, a cancelled touch or a `scrollToPage` (a frame
    /// later at the soonest), also when the page is the same.
    void setOnTurned(std::function<void()> listener) { onTurned_ = std::move(listener); }

    void onEnter() override;

protected:
    /// One step of a sideways drag. Says whether the pages moved.
    virtual bool scrollPages(Vec2 dragOffset);

private:
    struct Glide {
        float from = 0;
        float elapsed = 0;
    };

    void followTouch(const Touch& touch);
    void finishTouch();
    void glide(float seconds);
    float getOffsetOfPage(int index) const;
    void setOffset(float offset);

    /// The pages' parent, which slides.
    Node* row_;
    AxisDrag drag_{*this, AxisDrag::Axis::Horizontal};
    std::function<void()> onTurned_;
    std::optional<float> turnThreshold_;
    int currentPage_ = 0;
    /// From the first page's left edge to the view's.
    float offset_ = 0;
    float offsetAtGrab_ = 0;
    Glide glide_;
    bool hasBeenOnStage_ = false;
};

}
