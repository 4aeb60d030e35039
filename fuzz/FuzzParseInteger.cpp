// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/Shapes.h"
#include "platform/NumericText.h"

#include <cerrno>
#include <climits>
#include <string>

using namespace vellorin;

// Checks ParseInteger against a second reading of the same bytes: it must accept exactly an
// optional sign and digits whose value fits 32 bits, and return that value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> value = ParseInteger(text);

    // Independent judgement: the grammar by hand, the value by strtoll.
    std::size_t digits = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    // AllDigits is true for an empty string, so the size test is what rules out empty text and a
    // lone sign.
    const bool grammar = text.size() > digits && AllDigits(text.substr(digits));
    bool inRange = false;
    long long expected = 0;
    if (grammar) {
        // strtoll sets errno on overflow but does not clear it on success, so a stale error would
        // count as out of range.
        errno = 0;
        expected = std::strtoll(std::string(text).c_str(), nullptr, 10);
        inRange = errno == 0 && expected >= INT_MIN && expected <= INT_MAX;
    }
    if (value.has_value() != (grammar && inRange)) Broken("accepts the wrong texts", text);
    if (value && *value != expected) Broken("wrong value", text);
    return 0;
}
