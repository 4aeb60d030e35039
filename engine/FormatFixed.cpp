// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FormatFixed.h"

#include "engine/DecimalDigits.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace vellorin {
namespace {

// Turns a finite double into decimal text: ExactDigits18 extracts the digits, RoundDigits rounds
// them in place, and one of two appenders writes them without further rounding. Rounding has to
// come first, since it settles the sign and the exponent that picks the appender.
constexpr std::int32_t MaxPaddedExponent = 4;

void AppendScientific(std::string& out, const DecimalDigits& d, std::int32_t decimals,
                      std::string_view separator) {
    out += d.digits[0];
    if (d.count > 1) {
        out += separator;
        out.append(d.digits + 1, d.count - 1);
    }
    out += 'E';
    char exp[12];
    // The digits stand for 0.d1d2... times 10^exponent, so putting the first one before the
    // separator lowers the exponent by one: 1e20 has exponent 21 and prints 20.
    const auto end = std::to_chars(exp, exp + sizeof exp, d.exponent - 1).ptr;
    const auto length = static_cast<std::int32_t>(end - exp);
    // Counts 0..MaxPaddedExponent double as the minimum width of the exponent.
    if (decimals >= 0 && decimals <= MaxPaddedExponent && length < decimals)
        out.append(decimals - length, '0');
    out.append(exp, end);
}

void AppendFixed(std::string& out, const DecimalDigits& d, std::int32_t decimals,
                 std::string_view separator) {
    // Places outside the stored digits read as zero on either side: 0.05 has digit 5 and exponent
    // -1, so places -1 and 0 give 05.
    const auto digitAt = [&d](std::int64_t i) { return i >= 0 && i < d.count ? d.digits[i] : '0'; };
    if (d.exponent <= 0) {
        out += '0';
    } else {
        for (std::int32_t i = 0; i < d.exponent; ++i)
            out += digitAt(i);
    }
    const std::int32_t shown =
        (decimals >= 0 && decimals <= MaxShownDecimals) ? decimals : DecimalsOtherwise;
    if (shown == 0) return;
    out += separator;
    for (std::int32_t j = 0; j < shown; ++j)
        out += digitAt(std::int64_t{d.exponent} + j);
}

} // namespace

std::string FormatFixed(double value, std::int32_t decimals, std::string_view separator) {
    assert(std::isfinite(value));
    DecimalDigits d = ExactDigits18(value);
    RoundDigits(d, decimals, FixedPrecision);

    std::string out;
    out.reserve(DecimalsOtherwise + 24 + separator.size()); // room for every form
    if (d.negative) out += '-';
    // Tested after rounding, because a carry can add an integer digit: 9999999999999998 at -2
    // becomes 10^16, exponent 17, and prints as 1E16.
    if (d.exponent > FixedPrecision)
        AppendScientific(out, d, decimals, separator);
    else
        AppendFixed(out, d, decimals, separator);
    return out;
}

} // namespace vellorin
