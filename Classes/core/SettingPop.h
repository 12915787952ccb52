#pragma once

#include "config/Text.h"
#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

/// The volume settings. A change is heard and saved at once.
class SettingPop final : public QXBasePopup, public Creatable<SettingPop> {
public:
    bool init() override;

    static void callbackBGM(int level);
    static void callbackSE(int level);
    static void callbackVOICE(int level);
    /// For the notification switch, which the popup has no row for.
    static void callbackNotif(int level);

private:
    struct Row {
        Text label;
        float y;
        int tag;
    };

    void addTitle();
    void addVolumeRow(const Row& row, int level, std::function<void(int)> onChange);
};
