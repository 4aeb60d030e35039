// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/Keys.h"

#include <QClipboard>
#include <QLineEdit>

namespace vellorin {

// A single-line field that lets the keyboard type only what can make up a decimal number
// (AcceptsCharacter), takes the first line of whatever is pasted or dropped into it (PastedText)
// and reads its text as a single-precision number (ReadFieldNumber).
class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // Returns the text as a single-precision number; unparsable text is cleared and reads as 0.
    // Throws EOverflow, leaving the text, when the value lies beyond the single range.
    float Numb();
    // Stores value and shows it in the general format. The window never writes a field's number,
    // it reads the text; writing belongs to the field's interface all the same, as a reusable
    // number field's published value.
    void SetNumb(float value);

signals:
    // Raised for every key pressed in the field, before the typed character is filtered.
    void KeyDown(int virtualKey);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Pastes the first line of the clipboard's text (mode Clipboard or Selection) over the
    // selection, at the caret.
    void PasteFirstLine(QClipboard::Mode mode);

    float numb_ = 0; // the value last written through SetNumb
};

} // namespace vellorin
