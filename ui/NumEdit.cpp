// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NumEdit.h"

#include "behaviour/NumberField.h"
#include "platform/NumericText.h"
#include "ui/DecimalSeparator.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include <limits>
#include <optional>

namespace vellorin {

namespace {

int VirtualKeyOf(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Code(VirtualKey::Return);
    case Qt::Key_Escape:
        return Code(VirtualKey::Escape);
    case Qt::Key_Backspace:
        return Code(VirtualKey::Back);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Code(VirtualKey::Tab);
    default:
        // Digits and Latin letters share their codes with ASCII; others pass as Qt's key code.
        return event->key();
    }
}

// Returns the character a key press types, or nothing for keys that only edit or move. The
// keypad's decimal key types the separator in force, whatever the keyboard layout puts there.
std::optional<QString> TypedCharacter(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) return std::nullopt;
    if ((event->modifiers() & Qt::KeypadModifier) &&
        (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma))
        return DecimalSeparator::Current();
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Ctrl+Backspace types no text in Qt, but it is a control character all the same (DEL, as
    // the classic edit control receives it) and deletes a word in QLineEdit: it goes to the
    // filter, which refuses it.
    if (control && event->key() == Qt::Key_Backspace) return QString(QChar(0x7F));
    if (event->text().isEmpty()) return std::nullopt;
    return event->text();
}

bool Accepts(const QString& text, const QString& typed, const QString& separator) {
    return AcceptsCharacter(text.toStdString(), typed.toStdString(), separator.toStdString());
}

// Refuses an edit that would make the text longer than TNumEdit::MaxLength: the line edit then
// takes the edit back whole, where its own length limit would keep the start of a paste.
class LengthLimit : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        return input.size() > TNumEdit::MaxLength ? Invalid : Acceptable;
    }
};

} // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    // Composed input would bypass the keystroke filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // A long pasted text is read whole or refused, never cut to another number.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new LengthLimit(this));
}

float TNumEdit::Numb() {
    const FieldNumber number = ReadFieldNumber(text().toStdString(), DecimalSeparator::Utf8());
    if (number.clearField) clear();
    return number.value;
}

void TNumEdit::SetNumb(float value) {
    numb_ = value;
    setText(Q(FormatGeneral(value, DecimalSeparator::Utf8())));
}

bool TNumEdit::PutIncoming(int start, int end, const QString& text) {
    const std::string arriving = text.toStdString();
    const std::optional<std::string_view> put =
        IncomingText(static_cast<std::size_t>(this->text().size()),
                     static_cast<std::size_t>(end - start), arriving);
    if (!put) return false;
    // As the line edit's own paste: the range replaced, undoable, the caret after it.
    setSelection(start, end - start);
    insert(Q(*put));
    return true;
}

void TNumEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The field refuses the keys that type control characters, Ctrl+V and Ctrl+C among them, so
    // its menu offers its actions without promising those shortcuts.
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        const qsizetype tab = action->text().indexOf(u'\t');
        if (tab >= 0) action->setText(action->text().left(tab));
        // Qt names the menu's actions only by their texts, its own translations.
        if (action->text() == QLineEdit::tr("&Paste")) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this,
                    [this] { PasteFirstLine(QClipboard::Clipboard); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TNumEdit::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drag from this field moves its selection.
    const qsizetype moved = event->source() == this ? selectedText().size() : 0;
    const std::string arriving = event->mimeData()->text().toStdString();
    const std::optional<std::string_view> put = IncomingText(
        static_cast<std::size_t>(text().size()), static_cast<std::size_t>(moved), arriving);
    if (!put) {
        event->ignore();
        return;
    }
    QMimeData firstLine;
    firstLine.setText(Q(*put));
    QDropEvent drop(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                    event->modifiers(), event->type());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(VirtualKeyOf(event));

    const std::optional<QString> typed = TypedCharacter(event);
    if (!typed && event->matches(QKeySequence::Paste)) {
        PasteFirstLine(QClipboard::Clipboard); // Shift+Insert; Ctrl+V types a refused character
        event->accept();
        return;
    }
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString separator = DecimalSeparator::Current();
    if (typed->size() == 1 || *typed == separator) {
        if (!Accepts(text(), *typed, separator))
            event->accept(); // refused: the field ignores it, and so do the shortcuts
        else if (*typed != event->text())
            insert(*typed); // the keypad's decimal key, typing the separator
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    // Several characters from one key press: each is filtered in turn.
    for (const QChar c : *typed) {
        if (Accepts(text(), QString(c), separator)) insert(QString(c));
    }
    event->accept();
}

void TNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the desktop has one.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TNumEdit::PasteFirstLine(QClipboard::Mode mode) {
    const QString pasted = QApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText()) return;
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    PutIncoming(start, hasSelectedText() ? selectionEnd() : start, pasted);
}

} // namespace vellorin
