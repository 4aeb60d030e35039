// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/Form.h"

#include <QComboBox>

namespace vellorin {

// The decimals box: an editable combo box that tells how its text changed. An edit of its text
// and an arrow key in the closed box are made from inside the box; an item picked from the open
// list (Enter or a click) or by the wheel is a choice.
class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

signals:
    // The user changed the text; the items set by the program raise nothing.
    void Change(vellorin::DecimalsChange change);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool inKeyPress_ = false;
};

} // namespace vellorin
