#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"
#include "story/NewMark.h"

#include <vector>

/// The gallery, which replays the opening and the endings that have been seen.
class MemoryPop final : public QXBasePopup, public Creatable<MemoryPop> {
public:
    bool init() override;

private:
    /// The entry of one ending.
    struct ButtonType {
        CharaType chara;
        int ending;
        bool unlocked;
        NewMark mark;
    };

    /// In the order of their titles in the text table.
    static std::vector<ButtonType> getBtnTypeList();
    static void appendEntries(std::vector<ButtonType>& entries, CharaType chara, bool withSpecial);

    void initPopup();
    void initMenu();
    /// Starts the replay of a row, once.
    engine::Button* addRow(int row, const std::string& title, std::function<void()> replay);

    // Show a row's NEW mark while it is set; a tap on the row clears it.
    void setOpeningIconNewVisible(engine::Vec2 position, bool tapped);
    void setEndingIconNewVisible(int index, engine::Vec2 position, const ButtonType& entry, bool tapped);
    void setIconNewVisible(const NewMark& mark, int tag, engine::Vec2 position, bool tapped);

    /// The buttons still take touches while the gallery closes.
    bool sceneChangeStarted_ = false;
};
