// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/WindowContent.h"

#include "behaviour/Layout.h"
#include "behaviour/NumberField.h"
#include "behaviour/Texts.h"
#include "engine/Conversion.h"
#include "web/FormulaPicture.h"
#include "web/Markup.h"

#include <iterator>

namespace vellorin {

// Builds, in one pass, a flat list of changes to the page, each tied to an element's id. Two local
// helpers append plain texts and attributes, while inner markup is pushed directly. A loop over
// both directions fills the radio captions and formula pictures; the state that marks ExpToAlg as
// the starting direction is set outside it.
std::vector<ContentItem> WindowContent() {
    std::vector<ContentItem> content;
    // The views are copied into strings the item owns, so a caller may pass a temporary, such as a
    // caption id joined on the spot.
    const auto text = [&](std::string_view id, std::string_view value) {
        content.push_back({std::string(id), ContentKind::Text, {}, std::string(value)});
    };
    const auto attribute = [&](std::string_view id, std::string_view name, std::string_view value) {
        content.push_back(
            {std::string(id), ContentKind::Attribute, std::string(name), std::string(value)});
    };

    // Typing stops at the longest text; the page's paste refuses a longer one whole.
    for (const std::string_view field : {"NumEdit1", "NumEdit2"})
        attribute(field, "maxlength", std::to_string(MaxFieldLength));
    // These names must be for the same direction as the item checked below.
    const texts::FieldNames& names = texts::FieldNamesByDirection[ExpToAlg];
    attribute("NumEdit1", "aria-label", names.first);
    attribute("NumEdit1", "aria-description", names.firstDescription);
    attribute("NumEdit2", "aria-label", names.second);
    attribute("NumEdit2", "aria-description", names.secondDescription);
    text("Label1", texts::LabelA);
    text("Label2", texts::LabelB);
    text("RadioGroup1Caption", texts::Direction);
    for (const int direction : {ExpToAlg, AlgToExp}) {
        text(std::string(DirectionItemIds[direction]) + "Caption",
             texts::DirectionItems[direction]);
        const std::string_view image = ImageIds[direction];
        // Both pictures take Image1's rectangle, and only its size: 200 by 40 would give "0 0 200
        // 40".
        const layout::Rect& place = layout::Of(layout::Id::Image1).rect;
        attribute(image, "viewBox",
                  "0 0 " + std::to_string(place.width) + " " + std::to_string(place.height));
        content.push_back({std::string(image),
                           ContentKind::Markup,
                           {},
                           FormulaSvg(static_cast<ConversionDirection>(direction))});
        attribute(image, "aria-label",
                  std::string(texts::FormulaPrefix) +
                      std::string(texts::FormulasSpoken[direction]));
        attribute(image, "aria-description", texts::FormulaDescription);
    }
    // In HTML the mere presence of this attribute checks the item, so just one direction gets it.
    attribute(DirectionItemIds[ExpToAlg], "checked", "checked");

    text("Label3", texts::Results);
    attribute("Edit3", "aria-description", texts::ResultDescription);
    text("Button1", texts::Convert);
    attribute("Button1", "aria-description", texts::ConvertDescription);
    text("Label4", texts::DecimalsLabel);

    std::string items;
    // Item ids count from 0, as the table's indexes do. The texts are escaped because the list
    // goes out as markup.
    for (std::size_t i = 0; i < std::size(texts::DecimalsItems); ++i)
        items += "<li id=\"ComboBox1Item" + std::to_string(i) + "\" role=\"option\">" +
                 HtmlEscaped(texts::DecimalsItems[i]) + "</li>";
    content.push_back({"ComboBox1List", ContentKind::Markup, {}, items});
    attribute("ComboBox1", "value", texts::DecimalsItems[texts::DecimalsStartItem]);
    return content;
}

} // namespace vellorin
