#pragma once

#include <string>

namespace engine {

/// Opens an http or https address in the user's browser. Anything else is refused, with a line of error: the desktop
/// would hand it to whatever program claims it.
bool openInBrowser(const std::string& address);

}
