// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vellorin {

// The main window's control ids; none is IDOK (1) or IDCANCEL (2), which the dialog keys send
// for Enter and Esc. Tools that look into the window from outside find its controls by them.
enum ControlId : int {
    IdRadioGroup1 = 100, // the box; its items follow
    IdItem0 = 101,
    IdItem1 = 102,
    IdLabel1 = 110,
    IdLabel2 = 111,
    IdLabel3 = 112,
    IdLabel4 = 113,
    IdEdit3 = 120,
    IdButton1 = 121,
    IdComboBox1 = 122,
    IdNumEdit1 = 123,
    IdNumEdit2 = 124,
    IdImage1 = 130,
    IdImage2 = 131,
};

} // namespace vellorin
