// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vellorin {

// Virtual-key codes that the key-down handlers compare against, as Windows numbers them: the
// keys that type a control character carry its code; digits and Latin letters their ASCII
// capital. A front end passes other keys under codes of its own, which match none of these.
enum class VirtualKey : int { Back = 8, Tab = 9, Return = 13, Escape = 27 };

constexpr int Code(VirtualKey key) {
    return static_cast<int>(key);
}

} // namespace vellorin
