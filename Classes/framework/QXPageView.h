#pragma once

#include "engine/widgets/PageView.h"
#include "framework/Creatable.h"

#include <functional>
#include <string>

/// A page view that tells when it is being dragged, and shows a row of dots for its pages.
class QXPageView final : public engine::PageView, public Creatable<QXPageView> {
public:
    enum class QXEventType { Turning };
    using Listener = std::function<void(engine::Ref* view, QXEventType type)>;

    /// Told at every step of a sideways drag, so several times for one turn.
    void addJqEventListener(Listener listener) { listener_ = std::move(listener); }

    /// Call it once the pages are there. Fewer than two pages get no dots.
    void initPageGuide(int currentPage, const std::string& onPicture, const std::string& offPicture, float centerX,
                       float y, float spacing, int z);
    void updatePageGuide(int currentPage);

protected:
    bool scrollPages(engine::Vec2 dragOffset) override;

private:
    Listener listener_;
    std::string onPicture_;
    std::string offPicture_;
};
