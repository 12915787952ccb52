#pragma once

#include "engine/scene/Layer.h"
#include "framework/Creatable.h"
#include "framework/PageArrows.h"

#include <functional>

class QXPageView;

/// The help: a row of pictures with a text each, which can be closed on its last page. It shows as soon as it is added.
class HelpPop final : public engine::Layer, public Creatable<HelpPop> {
public:
    using CloseListener = std::function<void(engine::Ref* viewer, bool flag)>;

    bool init() override;
    /// The flag is only handed back to the close listener.
    void init(bool flag);
    /// Told just before the viewer removes itself.
    void addCloseEventListener(CloseListener listener) { closeListener_ = std::move(listener); }

private:
    void initPageView();
    void initPages();
    void initButtons();
    /// Shown, the buttons are those that the current page has.
    void setBtnVisible(bool show);
    void turnPage(int step);
    void pageviewCallBackMoving();
    void pageviewCallBackEnd();
    void close();

    bool closeFlag_ = false;
    CloseListener closeListener_;
    QXPageView* pageView_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    PageArrows arrows_;
};
