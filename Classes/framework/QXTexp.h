#pragma once

// The key of the encrypted atlases, which is a setting of the build.

namespace QXTexp {

/// Hands the key to the engine. It comes before the first atlas is loaded.
void unk();

}
