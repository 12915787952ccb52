#pragma once

#include "framework/Creatable.h"
#include "story/CollectionPopup.h"

#include <vector>

/// The food catalogue: each stage's food, with its name and description.
class EsaListPopup final : public CollectionPopup, public Creatable<EsaListPopup> {
public:
    void setChara(CharaType chara);

private:
    engine::Node* createFigure(int stage) override;
    std::string getTitle(int stage) const override;
    std::string getDescription(int stage) const override;
    NewMark getNewMark(int stage) const override;

    std::vector<std::string> descriptions_;
};
