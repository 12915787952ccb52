// Property lists: whatever is read is written back, and read again, to the same values. The written texts are
// compared, for a NaN equals nothing.

#include "engine/io/PropertyList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<engine::ValueMap> entries =
        engine::parsePropertyList({reinterpret_cast<const char*>(data), size});
    if (!entries)
        return 0;
    const std::string written = engine::toPropertyList(*entries);
    const std::optional<engine::ValueMap> again = engine::parsePropertyList(written);
    if (!again || engine::toPropertyList(*again) != written)
        std::abort();
    return 0;
}
