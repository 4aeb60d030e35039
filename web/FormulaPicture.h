// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Conversion.h"

#include <string>

namespace vellorin {

// Returns the inside of the formula picture of `direction` as SVG on the picture's design pixels
// (137 × 44, behaviour/Layout.h): black serif italic on white, drawn from the runs of
// texts::FormulaRuns as the desktop editions draw them (the exponent raised and smaller, the whole
// formula centred).
std::string FormulaSvg(ConversionDirection direction);

} // namespace vellorin
