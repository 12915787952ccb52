#pragma once

#include "framework/Creatable.h"
#include "story/CollectionPopup.h"

#include <map>
#include <vector>

class MainChara2;

/// The character list: the heroine at each stage with its story. She can be made to speak, or be watched eating.
class ListPopup final : public CollectionPopup, public Creatable<ListPopup> {
public:
    using ListCloseListener = std::function<void(engine::Ref* popup, bool openedFromStory)>;

    /// The flag is only handed back to the close listener.
    void setChara(CharaType chara, bool openedFromStory);
    void addCloseListEventListener(ListCloseListener listener);

private:
    engine::Node* createFigure(int stage) override;
    std::string getTitle(int stage) const override;
    std::string getDescription(int stage) const override;
    NewMark getNewMark(int stage) const override;
    void pageviewCallBackEnd() override;
    void setBtnVisible(bool visible) override;

    /// What the list shows beside the pages: the completion of the game.
    void initStaticContents();
    void initHeroineButtons();
    /// A tap does nothing on a locked page, which the view may be gliding to while the button still shows.
    void addHeroineButton(engine::Button* button, std::function<void()> action);
    /// Null on a locked page.
    MainChara2* currentHeroine() const;
    void startCharaAction();
    void showCharaLarge(bool special);
    void closeCharaLarge();

    bool openedFromStory_ = false;
    /// By stage.
    std::map<int, MainChara2*> heroines_;
    std::vector<engine::Button*> heroineButtons_;
};
