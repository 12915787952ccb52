#pragma once

#include "framework/Creatable.h"
#include "story/TaleLayer.h"

/// The prologue: a picture and a text on each page. It leads to a new main screen, or a replay back to the waiting one.
class OpeningLayer final : public TaleLayer, public Creatable<OpeningLayer> {
public:
    void init(bool fromGallery);

private:
    void setPage(int page) override;
    void finishTale() override;

    bool fromGallery_ = false;
    engine::Sprite* picture_ = nullptr;
};
