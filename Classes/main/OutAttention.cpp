/*
 * Builds one mark at a fixed offset from the centre and passes show and hide on to it, so init
 * must run first.
 */
#include "main/OutAttention.h"

#include "engine/Services.h"
#include "main/AttentionMark.h"

using namespace engine;

namespace {
constexpr Vec2 MARK_OFFSET{233, -351};
constexpr float MARK_RISE = 15;
}

bool OutAttention::init() {
    mark_ = make<AttentionMark>("main_ui_attention.png", fromCenter(MARK_OFFSET), MARK_RISE);
    addChild(mark_);
    return true;
}

void OutAttention::show() {
    mark_->show();
}

void OutAttention::hide() {
    mark_->hide();
}
