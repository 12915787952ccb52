/*
 * Adds a row of page dots to a page view and reports sideways drags to a listener. The dots are
 * children whose tags follow the page order from 9888 on. updatePageGuide finds them by these tags
 * and gives them the pictures that initPageGuide stored.
 */
#include "framework/QXPageView.h"

#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {
constexpr int TAG_FIRST_DOT = 9888;
/// A smaller step is the tremble of a resting finger.
constexpr float MIN_DRAG_STEP = 2;
}

void QXPageView::initPageGuide(int currentPage, const std::string& onPicture, const std::string& offPicture,
                               float centerX, float y, float spacing, int z) {
    const int pageCount = getPageCount();
    if (pageCount < 2)
        return;
    onPicture_ = onPicture;
    offPicture_ = offPicture;
    // Centres the row: three pages with a spacing of 30 around 320 start at 320 - 2 * 30 / 2 = 290
    // and end at 350.
    Vec2 position{centerX - static_cast<float>(pageCount - 1) * spacing / 2, y};
    for (int page = 0; page < pageCount; ++page, position.x += spacing)
        addChild(QXUI::createSprite(page == currentPage ? onPicture : offPicture, position), z, TAG_FIRST_DOT + page);
}

// A page without a dot is skipped, so this does nothing when initPageGuide made none.
void QXPageView::updatePageGuide(int currentPage) {
    for (int page = 0; page < getPageCount(); ++page)
        if (auto* dot = getChildByTag<Sprite>(TAG_FIRST_DOT + page))
            QXUtil::replaceSprite(dot, page == currentPage ? onPicture_ : offPicture_);
}

bool QXPageView::scrollPages(Vec2 dragOffset) {
    const bool moved = PageView::scrollPages(dragOffset);
    // The size of the step counts, not its direction, and the pages must really have moved.
    if (moved && std::abs(dragOffset.x) >= MIN_DRAG_STEP && listener_)
        listener_(this, QXEventType::Turning);
    return moved;
}
