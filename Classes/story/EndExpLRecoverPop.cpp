/*
 * Picks the notice's text by the outcome; AlreadyFull is what remains after the two refills are
 * ruled out.
 */
#include "story/EndExpLRecoverPop.h"

#include "core/ParamLoader.h"

void EndExpLRecoverPop::init(Kind kind) {
    initNotice(messageOf(kind));
}

std::string EndExpLRecoverPop::messageOf(Kind kind) {
    if (kind == Kind::Refilled)
        return text(Text::Refilled);
    if (kind == Kind::RefilledByVideo)
        return withVideoThanks(text(Text::Refilled));
    return text(Text::AlreadyFull);
}
