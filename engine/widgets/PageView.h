#pragma once

#include "engine/scene/Node.h"

#include <functional>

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
    int getCurrentPage() const;

    /// Glides to the nearest page that exists. Before the view has first been on stage it jumps there.
    void scrollToPage(int index);
    /// How far a drag must go to turn the page.
    void setTurnThreshold(float points);
    /// Told at the end of every settle: after a drag, a spring back, a cancelled touch or a `scrollToPage` (a frame
    /// later at the soonest), also when the page is the same.
    void setOnTurned(std::function<void()> listener);

protected:
    /// One step of a sideways drag. Says whether the pages moved.
    virtual bool scrollPages(Vec2 dragOffset);
};

}
