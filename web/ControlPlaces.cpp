// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/ControlPlaces.h"

namespace vellorin {

std::string ControlPlaceRules() {
    std::string rules;
    for (const ControlPlace& place : ControlPlaces) {
        rules += "#" + std::string(place.id) + "{--x:" + std::to_string(place.x) +
                 ";--y:" + std::to_string(place.y);
        if (place.width) rules += ";--w:" + std::to_string(place.width);
        if (place.height) rules += ";--h:" + std::to_string(place.height);
        rules += "}\n";
    }
    return rules;
}

} // namespace vellorin
