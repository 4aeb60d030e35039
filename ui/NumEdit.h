// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/Keys.h"
#include "behaviour/NumberField.h"

#include <QClipboard>
#include <QLineEdit>

namespace vellorin {

// A single-line field that lets the keyboard type only what can make up a decimal number
// (AcceptsCharacter), takes whatever arrives otherwise (a paste, a drop, an accessibility tool's
// edit) as IncomingText says: its first line, or nothing where the field would grow past its
// longest text; and reads its text as a single-precision number (ReadFieldNumber).
class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    // The longest text the field holds (MaxFieldLength). Qt 6.4's line edit measures its whole
    // text at every paint, and it paints at every key and twice a second while the caret blinks:
    // at 2 000 000 characters each paint took over a second, and the program never came to rest.
    static constexpr int MaxLength = static_cast<int>(MaxFieldLength);

    explicit TNumEdit(QWidget* parent = nullptr);

    // Returns the text as a single-precision number; unparsable text is cleared and reads as 0.
    // Throws EOverflow, leaving the text, when the value lies beyond the single range.
    float Numb();
    // Stores value and shows it in the general format. The window never writes a field's number,
    // it reads the text; writing belongs to the field's interface all the same, as a reusable
    // number field's published value.
    void SetNumb(float value);
    // Puts text that arrives other than by a key in place of the UTF-16 range [start, end) of the
    // field's text, as IncomingText says, the caret after it; returns whether it went in (else
    // the field keeps its text).
    bool PutIncoming(int start, int end, const QString& text);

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
