/*
 * Opens a small modal frame and adds a tagged close button.
 */
#include "rewards/EndReviewPop.h"

namespace {

constexpr int TAG_CLOSE = 2;
constexpr int Z_CLOSE = 1;

}

bool EndReviewPop::init() {
    initModal(FRAME_SMALL);
    addCloseButton(Z_CLOSE, TAG_CLOSE);
    return true;
}
