#pragma once

#include "config/Text.h"
#include "config/Types.h"
#include "framework/PageArrows.h"
#include "framework/QXBasePopup.h"

class NewMark;
class QXPageView;
class TitlePlate;

/// The base of the character list and the food catalogue: one page for each stage, turned by a swipe or an arrow. It
/// opens on the heroine's stage, and showing a page clears its NEW mark.
class CollectionPopup : public QXBasePopup {
protected:
    /// Builds the frame and every page. `lockedText` stands on the pages that are not unlocked yet.
    void initCollection(CharaType chara, float titleFontSize, Text lockedText);

    // Stages count from 1. The first three are asked about unlocked ones only.
    virtual engine::Node* createFigure(int stage) = 0;
    virtual std::string getTitle(int stage) const = 0;
    virtual std::string getDescription(int stage) const = 0;
    virtual NewMark getNewMark(int stage) const = 0;

    /// The pages have come to rest.
    virtual void pageviewCallBackEnd();
    /// A drag has started to move the pages.
    void pageviewCallBackMoving();
    /// True shows the buttons that the current page allows; false hides them all.
    virtual void setBtnVisible(bool visible);

    CharaType chara() const { return chara_; }
    /// That of the page which is shown, or which the view is gliding to.
    int currentStage() const;
    const TitlePlate* titlePlate() const { return title_; }

private:
    void initPopup();
    /// The title and the NEW badge.
    void initContents(float titleFontSize);
    void initMenu();
    void initPageView(Text lockedText);
    void addClippedToFrame(engine::Node* node);
    void fillOpenPage(engine::Node* page, int stage);
    void fillLockedPage(engine::Node* page, Text lockedText) const;
    void setPage(int stage);

    CharaType chara_ = CharaType::A;
    QXPageView* pageView_ = nullptr;
    TitlePlate* title_ = nullptr;
    engine::Node* newBadge_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    PageArrows arrows_;
};
