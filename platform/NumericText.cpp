// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/NumericText.h"

#include "engine/Extended.h"

#include <cassert>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vellorin {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The parsed exponent stops taking digits once it reaches this magnitude.
constexpr int ExponentCutoff = 500;

// Significant digits handed on to the correctly rounding conversion. Every value halfway
// between two extended numbers has fewer significant digits than this, so whatever lies beyond
// can only matter through whether it is zero, which one sticky digit keeps.
constexpr std::size_t KeptDigits = 12000;

} // namespace

NumberReading ParseNumber(std::string_view text, std::string_view separator) {
    constexpr NumberReading unparsable{NumberStatus::Unparsable, 0};
    const std::size_t n = text.size();
    std::size_t pos = 0;
    while (pos < n && text[pos] == ' ')
        ++pos;

    bool negative = false;
    if (pos < n && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

    // Significant digits without leading zeros; the value is digits * 10^scale.
    std::string digits;
    long long scale = 0;
    bool sticky = false;
    bool sawMantissa = false;
    const auto takeDigit = [&](char c, bool fraction) {
        sawMantissa = true;
        if (digits.empty() && c == '0') {
            if (fraction) --scale;
            return;
        }
        if (digits.size() < KeptDigits) {
            digits += c;
            if (fraction) --scale;
        } else {
            sticky |= c != '0';
            if (!fraction) ++scale;
        }
    };
    while (pos < n && IsDigit(text[pos]))
        takeDigit(text[pos++], false);
    if (!separator.empty() && text.substr(pos).starts_with(separator)) {
        sawMantissa = true; // a lone separator reads as 0
        pos += separator.size();
        while (pos < n && IsDigit(text[pos]))
            takeDigit(text[pos++], true);
    }
    if (!sawMantissa) return unparsable;

    if (pos < n && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < n && (text[pos] == '+' || text[pos] == '-'))
            negativeExponent = text[pos++] == '-';
        int exponent = 0;
        while (pos < n && IsDigit(text[pos]) && exponent < ExponentCutoff)
            exponent = exponent * 10 + (text[pos++] - '0');
        scale += negativeExponent ? -exponent : exponent;
    }
    while (pos < n && text[pos] == ' ')
        ++pos;
    if (pos != n) return unparsable;

    vellorin::Extended value;
    if (!digits.empty()) {
        if (sticky) digits += '1';
        value = vellorin::Extended::FromDecimal(digits, sticky ? scale - 1 : scale);
    }
    if (negative) value = -value;

    // A number by the grammar that does not fit is an overflow, however far past the single
    // range it lies: beyond the extended range too.
    const float single = value.ToFloat();
    if (std::isinf(single)) return {NumberStatus::Overflow, 0};
    return {NumberStatus::Ok, single};
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    if (pos == text.size()) return std::nullopt;
    long long magnitude = 0;
    for (; pos < text.size(); ++pos) {
        if (!IsDigit(text[pos])) return std::nullopt;
        magnitude = magnitude * 10 + (text[pos] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string FormatGeneral(long double value, std::string_view separator) {
    assert(std::isfinite(value));
    if (value == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14Le", std::fabs(value));
    // buf is "d.ddddddddddddddde+XX": 15 significant digits and a decimal exponent.
    std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int point = std::atoi(buf + 17) + 1; // digits before the decimal point
    const int count = static_cast<int>(digits.size());

    std::string out = value < 0 ? "-" : "";
    if (point > 15 || point < -4) {
        out += digits[0];
        if (count > 1) {
            out += separator;
            out.append(digits, 1);
        }
        return out + "E" + std::to_string(point - 1);
    }
    if (point <= 0) {
        out += '0';
        out += separator;
        out.append(-point, '0');
        return out + digits;
    }
    if (count <= point) return out + digits + std::string(point - count, '0');
    out.append(digits, 0, point);
    out += separator;
    out.append(digits, point);
    return out;
}

} // namespace vellorin
