// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Accessibility.h"

#include "ui/Announcer.h"
#include "ui/FormulaPicture.h"
#include "ui/LineEditAccessible.h"
#include "ui/Unit1.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace vellorin {

namespace {

QAccessibleInterface* Interface(const QString& className, QObject* object) {
    if (className == QLatin1String(TForm1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new TLineEditAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String(FormulaPicture::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == QLatin1String(TAnnouncer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

// While the focus moves, the field it leaves drops its selection and the field it enters
// selects its text, and Qt reports those caret and selection changes before the focus itself.
// Orca, hearing of the new field's caret first, takes the field in without presenting it (Tab
// into the empty result field says nothing), and reads the old field's lost selection aloud.
// So the caret and selection changes of a field between the start of a focus move and Qt's
// report of the new focus are not passed on: the focus report presents the field whole.
bool focusMoving = false;

bool IsFieldEvent(const QAccessibleEvent* event) {
    return (event->type() == QAccessible::TextCaretMoved ||
            event->type() == QAccessible::TextSelectionChanged) &&
           qobject_cast<QLineEdit*>(event->object());
}

// What was installed before Update: Qt's own handling (none) or a test's recorder.
QAccessible::UpdateHandler nextHandler = nullptr;

void Update(QAccessibleEvent* event);

// Hands event on to the handler installed before Update, else to Qt's own handling.
void Pass(QAccessibleEvent* event) {
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // Qt's own handling, the bridge to the screen reader, runs while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Update);
}

// Qt's line edit reports its caret, selection and changes at UTF-16 positions; the field's
// interface and the screen reader count characters. Passes event on with its positions in
// characters.
void PassInCharacters(QAccessibleEvent* event, const TLineEditAccessible& field) {
    switch (event->type()) {
    case QAccessible::TextCaretMoved: {
        auto* caret = static_cast<QAccessibleTextCursorEvent*>(event);
        caret->setCursorPosition(field.CharacterOffset(caret->cursorPosition()));
        break;
    }
    case QAccessible::TextSelectionChanged: {
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        const int cursor = field.CharacterOffset(selection->cursorPosition());
        selection->setSelection(field.CharacterOffset(selection->selectionStart()),
                                field.CharacterOffset(selection->selectionEnd()));
        selection->setCursorPosition(cursor);
        break;
    }
    case QAccessible::TextInserted: {
        const auto* change = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent inserted(change->object(),
                                            field.CharacterOffset(change->changePosition()),
                                            change->textInserted());
        inserted.setCursorPosition(field.CharacterOffset(change->cursorPosition()));
        Pass(&inserted);
        return;
    }
    case QAccessible::TextRemoved: {
        const auto* change = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent removed(change->object(),
                                           field.CharacterOffset(change->changePosition()),
                                           change->textRemoved());
        removed.setCursorPosition(field.CharacterOffset(change->cursorPosition()));
        Pass(&removed);
        return;
    }
    case QAccessible::TextUpdated: {
        const auto* change = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent updated(change->object(),
                                           field.CharacterOffset(change->changePosition()),
                                           change->textRemoved(), change->textInserted());
        updated.setCursorPosition(field.CharacterOffset(change->cursorPosition()));
        Pass(&updated);
        return;
    }
    default:
        break;
    }
    Pass(event);
}

// Every report of Qt's passes here on its way to the screen reader.
void Update(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) focusMoving = false;
    if (focusMoving && IsFieldEvent(event)) return;
    // An editable box reports the focus as its own, and its text field, where the caret is,
    // never hears of it: a screen reader keeps the field's state from whenever it last asked,
    // unfocused, and drops the field's caret moves (Orca does from the second visit on, and
    // after an error box). The focus is reported on the text field, as GTK's editable boxes do.
    if (event->type() == QAccessible::Focus) {
        if (const auto* box = qobject_cast<QComboBox*>(event->object()); box && box->lineEdit()) {
            QAccessibleEvent field(box->lineEdit(), QAccessible::Focus);
            Pass(&field);
            return;
        }
    }
    if (qobject_cast<QLineEdit*>(event->object())) {
        if (const auto* field = dynamic_cast<TLineEditAccessible*>(event->accessibleInterface())) {
            PassInCharacters(event, *field);
            return;
        }
    }
    Pass(event);
}

class FocusMoves : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only while Qt reports to a screen reader: the report of the new focus, which ends the
        // move, reaches Update only then.
        if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
            QAccessible::isActive()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A window losing or regaining activity reports no new focus.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                focusMoving = true;
        }
        return false;
    }
};

} // namespace

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(&Interface);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&Update);
    if (previous != &Update) nextHandler = previous;
    qApp->installEventFilter(new FocusMoves(qApp));
}

void RenewAccessible(QWidget* widget) {
    // The next query makes a new interface, under a new id: a new object to screen readers.
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
}

} // namespace vellorin
