// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace vellorin {

// Virtual-key codes that the key-down handlers compare against: the keys that type a control
// character carry its code; digits and Latin letters their ASCII capital; others Qt's key code.
enum class VirtualKey : int { Back = 8, Tab = 9, Return = 13, Escape = 27 };

constexpr int Code(VirtualKey key) {
    return static_cast<int>(key);
}

// A single-line field that lets the keyboard type only what can make up a decimal number and
// reads its text as a single-precision number.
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

    // Returns whether the keystroke filter lets `typed` into a field holding `text`.
    static bool AcceptsCharacter(const QString& text, const QString& typed,
                                 const QString& separator);

signals:
    // Raised for every key pressed in the field, before the typed character is filtered.
    void KeyDown(int virtualKey);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    float numb_ = 0; // the value last written through SetNumb
};

} // namespace vellorin
