// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vellorin {

// Puts the decimal symbol of the user's regional settings in force (SetSeparator); "." when
// they give none. Called at start and whenever the system announces a change of those settings
// (WM_SETTINGCHANGE "intl").
void ReadDecimalSeparator();

} // namespace vellorin
