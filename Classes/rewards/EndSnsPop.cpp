/*
 * Hands the sharing thanks to the notice base, which builds the rest.
 */
#include "rewards/EndSnsPop.h"

#include "core/ParamLoader.h"

bool EndSnsPop::init() {
    initNotice(text(Text::ShareThanks));
    return true;
}
