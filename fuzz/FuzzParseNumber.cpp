// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/Shapes.h"
#include "platform/NumericText.h"

#include <cstring>

using namespace vellorin;

// Input: one byte choosing the separator, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const char* separators[] = {",", ".", "\xd9\xab"};
    const std::string_view sep = separators[data[0] % 3];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const NumberReading r = ParseNumber(text, sep);
    if (r.status != NumberStatus::Ok) {
        if (r.value != 0) Broken("failed reading with a value", text);
        return 0;
    }
    if (!std::isfinite(r.value)) Broken("value not finite", text);

    // Nine significant digits name a single exactly: written and read again, it comes back.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.8e", static_cast<double>(r.value));
    std::string written(buf);
    written.replace(written.find('.'), 1, sep);
    const NumberReading again = ParseNumber(written, sep);
    if (again.status != NumberStatus::Ok ||
        std::memcmp(&again.value, &r.value, sizeof r.value) != 0)
        Broken("does not read back", written);
    return 0;
}
