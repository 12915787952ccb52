#pragma once

#include "engine/base/Value.h"
#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

/// A large empty frame, with the handlers for a menu that leads to the collections, the help and the other titles.
/// Whoever adds the buttons to the frame gives them the tags 0 to 5.
class MenuPopup final : public QXBasePopup, public Creatable<MenuPopup> {
public:
    bool init() override;

    void setMenuEnabled(bool enabled);

    // Each plays the button sound first.
    void closeButtonTapped();
    void listButtonTapped();
    void memoryButtonTapped();
    void helpButtonTapped();
    void seriesButtonTapped();
    void reviewButtonTapped();

private:
    void handOver(const char* event, const engine::Value& payload = {});
};
