// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/ControlPlaces.h"

#include <string_view>

namespace vellorin {
namespace {

// The id of a control's element in the page: its name; the decimals box's frame, which holds it.
std::string ElementId(const layout::Control& control) {
    const std::string name(control.name);
    return control.kind == layout::Kind::DecimalsBox ? name + "Frame" : name;
}

// One rule: "#ID{--x:X;--y:Y}", with ";--w:W;--h:H" where the size is not 0.
std::string Rule(std::string_view id, int x, int y, int width = 0, int height = 0) {
    std::string rule =
        "#" + std::string(id) + "{--x:" + std::to_string(x) + ";--y:" + std::to_string(y);
    if (width) rule += ";--w:" + std::to_string(width);
    if (height) rule += ";--h:" + std::to_string(height);
    return rule + "}\n";
}

} // namespace

std::string ControlPlaceRules() {
    // The window's size under names of its own: its controls inherit it, and a label, which has
    // no --w, would take the window's.
    std::string rules = "#Form1{--window-w:" + std::to_string(layout::ClientWidth) +
                        ";--window-h:" + std::to_string(layout::ClientHeight) + "}\n";
    for (const layout::Control& control : layout::Controls) {
        const layout::Rect& rect = control.rect;
        rules += Rule(ElementId(control), rect.left, rect.top, rect.width, rect.height);
        if (control.kind != layout::Kind::RadioGroup) continue;
        for (std::size_t item = 0; item < control.items.size(); ++item)
            rules += Rule(std::string(control.name) + "Row" + std::to_string(item),
                          layout::RadioItemIndent, RadioItemPitch * static_cast<int>(item));
    }
    return rules;
}

std::vector<std::string> PageOrder() {
    constexpr auto cycle = PageTabCycle();
    std::vector<std::string> order;
    for (std::size_t step = 0; step < cycle.size(); ++step) {
        const layout::Id stop = cycle[step];
        for (const layout::Control& control : layout::Controls)
            if (layout::IsLabel(control) && control.names == stop)
                order.push_back(ElementId(control));
        order.push_back(ElementId(layout::Of(stop)));
        if (layout::Of(stop).kind != layout::Kind::NumberField) continue;
        const layout::Id after = cycle[(step + 1) % cycle.size()];
        if (layout::Of(after).kind == layout::Kind::NumberField) continue;
        for (const layout::Control& control : layout::Controls)
            if (control.tab == layout::NoTab && !layout::IsLabel(control))
                order.push_back(ElementId(control));
    }
    return order;
}

} // namespace vellorin
