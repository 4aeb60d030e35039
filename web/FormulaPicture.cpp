// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/FormulaPicture.h"

#include "behaviour/Layout.h"
#include "behaviour/Texts.h"
#include "web/Markup.h"

#include <cmath>
#include <string_view>

namespace vellorin {

namespace {

// The picture's size (the window's, behaviour/Layout.h) and the proportions of its lettering to
// its height, as on the desktop.
constexpr double Width = layout::Of(layout::Id::Image1).rect.width;
constexpr double Height = layout::Of(layout::Id::Image1).rect.height;
constexpr double BaseSize = 0.38, SmallSize = 0.28, Baseline = 0.70, Raise = 0.30;

std::string Number(double value) {
    std::string text = std::to_string(std::lround(value * 10));
    if (text.size() < 2) text.insert(0, "0");
    text.insert(text.size() - 1, ".");
    return text;
}

} // namespace

std::string FormulaSvg(ConversionDirection direction) {
    const std::string base = Number(std::round(Height * BaseSize));
    const std::string small = Number(std::round(Height * SmallSize));
    const std::string raise = Number(Height * Raise);
    std::string svg = "<rect width=\"" + Number(Width) + "\" height=\"" + Number(Height) +
                      "\" fill=\"#fff\"/><text x=\"" + Number(Width / 2) + "\" y=\"" +
                      Number(Height * Baseline) +
                      "\" text-anchor=\"middle\" fill=\"#000\" font-size=\"" + base +
                      "\" xml:space=\"preserve\">";
    bool raised = false;
    for (const texts::FormulaRun& run : texts::FormulaRuns[direction]) {
        if (run.text.empty()) break;
        // Each run is a span of its own: dy moves it on or off the exponent's line.
        svg += "<tspan font-size=\"" + (run.superscript ? small : base) + "\"";
        if (run.superscript != raised)
            svg += std::string(" dy=\"") + (run.superscript ? "-" : "") + raise + "\"";
        svg += ">" + HtmlEscaped(run.text) + "</tspan>";
        raised = run.superscript;
    }
    return svg + "</text>";
}

} // namespace vellorin
