// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NumEdit.h"
#include "behaviour/Errors.h"
#include "tests/UserInput.h"
#include "ui/DecimalSeparator.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace vellorin;

// Checks the number field TNumEdit from the user's side: what typed keys, shortcuts and pastes
// leave in its text, and how that text becomes a float and back. Qt Test runs the private slots
// against a fresh, shown widget, once for each row where a slot with the suffix _data fills a
// table. The decimal separator is set by a static call and outlives the widget, so each test sets
// it before it types, reads or writes. Characters go in through TypeText, and whole texts through
// Paste when the way in matters.
class NumEditTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each row of its table, so no
    // text, caret or selection carries over between rows.
    void init() {
        edit_ = new TNumEdit;
        edit_->show();
        QVERIFY(QTest::qWaitForWindowActive(edit_));
    }
    // The widget has no parent to delete it. Deleting it also ends the connections made to its
    // signals.
    void cleanup() { delete edit_; }

    // Qt Test pairs a table with its test by name alone, so renaming one means renaming the other.
    void typedCharacters_data();
    void typedCharacters();
    void controlCharactersAreRefused_data();
    void controlCharactersAreRefused();
    void editingKeysStillWork();
    void selectionDoesNotRelaxTheFilter();
    void keyDownComesBeforeTheCharacter();
    void readingNumb_data();
    void readingNumb();
    void overflowLeavesTheText();
    void writingNumb();
    void keypadDecimalKeyTypesTheSeparator_data();
    void keypadDecimalKeyTypesTheSeparator();
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();

private:
    TNumEdit* edit_ = nullptr;
};

void NumEditTest::typedCharacters_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    const QString comma = QStringLiteral(","), point = QStringLiteral(".");
    QTest::newRow("digits") << comma << "0123456789"
                            << "0123456789";
    QTest::newRow("minus_into_empty") << comma << "-5"
                                      << "-5";
    // A minus is taken only while the field is empty: in "1-2" it comes after the 1 and is
    // dropped, which leaves "12".
    QTest::newRow("minus_after_digit") << comma << "1-2"
                                       << "12";
    QTest::newRow("second_minus") << comma << "--1"
                                  << "-1";
    QTest::newRow("second_comma_refused") << comma << "1,2,3"
                                          << "1,23";
    QTest::newRow("point_in_comma_locale") << comma << "1.5"
                                           << "15";
    QTest::newRow("comma_in_point_locale") << point << "1,5"
                                           << "15";
    QTest::newRow("second_point_refused") << point << "1.2.3"
                                          << "1.23";
    // Typing refuses the exponent letter, although readingNumb shows that Numb() understands an
    // exponent in a text that was set whole.
    QTest::newRow("exponent_letter") << comma << "1e5E"
                                     << "15";
    QTest::newRow("letters_and_blanks") << comma << "a b+z"
                                        << "";
    QTest::newRow("cyrillic") << comma << QStringLiteral("жЖю1") << "1";
    QTest::newRow("non_ascii_separator")
        << QStringLiteral("\u066b") << QStringLiteral("1\u066b2\u066b3,.")
        << QStringLiteral("1\u066b23");
}

void NumEditTest::typedCharacters() {
    QFETCH(QString, separator);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    DecimalSeparator::Set(separator);
    TypeText(edit_, typed);
    QCOMPARE(edit_->text(), expected);
}

void NumEditTest::controlCharactersAreRefused_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("ctrl_a") << int(Qt::Key_A) << QStringLiteral("\x01");
    QTest::newRow("ctrl_c") << int(Qt::Key_C) << QStringLiteral("\x03");
    QTest::newRow("ctrl_v") << int(Qt::Key_V) << QStringLiteral("\x16");
    QTest::newRow("ctrl_x") << int(Qt::Key_X) << QStringLiteral("\x18");
    QTest::newRow("ctrl_z") << int(Qt::Key_Z) << QStringLiteral("\x1a");
    // This press carries no text, so a check of the typed character alone would not stop it.
    QTest::newRow("ctrl_backspace") << int(Qt::Key_Backspace) << QString();
}

// Each of these would otherwise select, copy, paste, cut, undo or delete a word.
void NumEditTest::controlCharactersAreRefused() {
    QFETCH(int, key);
    QFETCH(QString, text);
    DecimalSeparator::Set(QStringLiteral(","));
    // A known clipboard makes a shortcut that got through visible: a paste after "12" would end as
    // "127773", and a copy or cut that wrote to the clipboard would change "777".
    QApplication::clipboard()->setText(QStringLiteral("777"));
    TypeText(edit_, QStringLiteral("12"));
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, text);
    QApplication::sendEvent(edit_, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier, text);
    QApplication::sendEvent(edit_, &release);
    // Typing on shows the state the shortcut left behind. Had Ctrl+A selected the text, the 3
    // would replace it and leave "3", not "123".
    TypeText(edit_, QStringLiteral("3"));
    QCOMPARE(edit_->text(), QStringLiteral("123"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("777"));
}

void NumEditTest::editingKeysStillWork() {
    DecimalSeparator::Set(QStringLiteral(","));
    TypeText(edit_, QStringLiteral("1234"));
    // The steps run "1234", "123" after Backspace, "23" after Home and Delete, then the caret
    // moves behind the 2 and the 9 lands there: "293".
    QTest::keyClick(edit_, Qt::Key_Backspace);
    QTest::keyClick(edit_, Qt::Key_Home);
    QTest::keyClick(edit_, Qt::Key_Delete);
    QTest::keyClick(edit_, Qt::Key_Right);
    TypeText(edit_, QStringLiteral("9"));
    QCOMPARE(edit_->text(), QStringLiteral("293"));

    // Shift+Insert pastes, unfiltered.
    edit_->clear();
    QApplication::clipboard()->setText(QStringLiteral("12.5abc"));
    QTest::keyClick(edit_, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit_->text(), QStringLiteral("12.5abc"));
}

// The filter judges a key by the whole text, including the selected part that the key would
// replace. So with "1,5" fully selected a minus still meets a field that is not empty, and a comma
// still counts as the second one. A digit passes and replaces the selection as usual.
void NumEditTest::selectionDoesNotRelaxTheFilter() {
    DecimalSeparator::Set(QStringLiteral(","));
    edit_->setText(QStringLiteral("1,5"));
    edit_->selectAll();
    TypeText(edit_, QStringLiteral("-"));
    QCOMPARE(edit_->text(), QStringLiteral("1,5"));
    edit_->selectAll();
    TypeText(edit_, QStringLiteral(","));
    QCOMPARE(edit_->text(), QStringLiteral("1,5"));
    edit_->selectAll();
    TypeText(edit_, QStringLiteral("7"));
    QCOMPARE(edit_->text(), QStringLiteral("7"));
}

void NumEditTest::keyDownComesBeforeTheCharacter() {
    DecimalSeparator::Set(QStringLiteral(","));
    QList<QPair<int, QString>> seen;
    // Each entry pairs the key code with the text at the moment of the signal, which is how the
    // order of signal and insertion is seen. The lambda refers to the local list, so keys have to
    // be sent within this function.
    connect(edit_, &TNumEdit::KeyDown, this, [&](int key) { seen.append({key, edit_->text()}); });
    TypeText(edit_, QStringLiteral("5a"));
    QTest::keyClick(edit_, Qt::Key_Return);
    QTest::keyClick(edit_, Qt::Key_Enter);
    QTest::keyClick(edit_, Qt::Key_Escape);
    // The 5 is reported while the field is still empty. The refused "a" is reported too, by its
    // upper-case code, and Return and the keypad's Enter share one code.
    const QList<QPair<int, QString>> expected = {{'5', QString()},
                                                 {'A', QStringLiteral("5")},
                                                 {Code(VirtualKey::Return), QStringLiteral("5")},
                                                 {Code(VirtualKey::Return), QStringLiteral("5")},
                                                 {Code(VirtualKey::Escape), QStringLiteral("5")}};
    QCOMPARE(seen, expected);
}

void NumEditTest::readingNumb_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("textAfter");
    const QString comma = QStringLiteral(","), point = QStringLiteral(".");
    QTest::newRow("comma_decimal") << comma << "12,5" << 12.5f << "12,5";
    QTest::newRow("point_decimal") << point << "12.5" << 12.5f << "12.5";
    // 100.1 has no exact single value; the number given is the nearest one.
    QTest::newRow("nearest_single") << comma << "100,1" << 100.09999847412109375f << "100,1";
    QTest::newRow("empty_reads_zero") << comma << "" << 0.0f << "";
    // A text that cannot be read gives zero and is cleared, but a lone separator gives zero and
    // stays.
    QTest::newRow("lone_minus_cleared") << comma << "-" << 0.0f << "";
    QTest::newRow("lone_comma_stays") << comma << "," << 0.0f << ",";
    QTest::newRow("pasted_point_cleared") << comma << "12.5" << 0.0f << "";
    // Blanks around the number and an exponent are accepted in a text that was set whole, and
    // reading leaves that text as it was.
    QTest::newRow("pasted_exponent") << comma << " 1,5e2 " << 150.0f << " 1,5e2 ";
    QTest::newRow("pasted_letters_cleared") << point << "abc" << 0.0f << "";
}

void NumEditTest::readingNumb() {
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(float, value);
    QFETCH(QString, textAfter);
    DecimalSeparator::Set(separator);
    edit_->setText(text);
    // Numb() may clear the field, so it has to run before the text is compared.
    QCOMPARE(edit_->Numb(), value);
    QCOMPARE(edit_->text(), textAfter);
}

void NumEditTest::overflowLeavesTheText() {
    DecimalSeparator::Set(QStringLiteral(","));
    // Forty nines are about 1e40, beyond the largest float of about 3.4e38. Unlike unreadable
    // text, this throws and keeps what the user entered.
    const QString nines(40, u'9');
    edit_->setText(nines);
    QVERIFY_THROWS_EXCEPTION(EOverflow, edit_->Numb());
    QCOMPARE(edit_->text(), nines);
}

void NumEditTest::writingNumb() {
    DecimalSeparator::Set(QStringLiteral(","));
    edit_->SetNumb(12.5f);
    QCOMPARE(edit_->text(), QStringLiteral("12,5"));
    edit_->SetNumb(0.1f);
    // The single nearest to 0.1 is 0.10000000149011612, and the field shows it to 15 significant
    // digits instead of shortening it to "0,1".
    QCOMPARE(edit_->text(), QStringLiteral("0,100000001490116"));
    QCOMPARE(edit_->Numb(), 0.1f);
}

void NumEditTest::keypadDecimalKeyTypesTheSeparator_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    // The keypad's key gives "." or "," by the layout, not by the locale.
    QTest::newRow("keypad_point_in_comma_locale") << "," << int(Qt::Key_Period) << "1,5";
    QTest::newRow("keypad_comma_in_comma_locale") << "," << int(Qt::Key_Comma) << "1,5";
    QTest::newRow("keypad_comma_in_point_locale") << "." << int(Qt::Key_Comma) << "1.5";
    QTest::newRow("keypad_point_in_arabic_locale") << "٫" << int(Qt::Key_Period) << "1٫5";
}

// The keypad's decimal key types the separator in force; a second one is refused like any.
void NumEditTest::keypadDecimalKeyTypesTheSeparator() {
    QFETCH(QString, separator);
    QFETCH(int, key);
    QFETCH(QString, expected);
    DecimalSeparator::Set(separator);
    const QString typed = key == Qt::Key_Period ? QStringLiteral(".") : QStringLiteral(",");
    const auto keypad = [&] {
        // The keypad modifier is what sets this key apart: the same point typed without it in a
        // comma locale is refused, as in typedCharacters.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier, typed);
        QApplication::sendEvent(edit_, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeypadModifier, typed);
        QApplication::sendEvent(edit_, &release);
    };
    QTest::keyClick(edit_, Qt::Key_1);
    keypad();
    QTest::keyClick(edit_, Qt::Key_5);
    // The second press must change nothing, so "1,5" stays "1,5".
    keypad();
    QCOMPARE(edit_->text(), expected);
}

namespace {

// The ways a text gets into a field other than by typing.
enum class PasteBy { Menu, ShiftInsert, MiddleButton, Drop };

// Puts `text` into `edit` the way a user does by `by`, at the end of its text.
void Paste(QLineEdit* edit, PasteBy by, const QString& text) {
    edit->end(false);
    // A middle click and a drop act where the pointer is. Near the right edge, past a short text,
    // that is the text's end.
    const QPoint end(edit->width() - 2, edit->height() / 2);
    switch (by) {
    case PasteBy::Menu: {
        QApplication::clipboard()->setText(text);
        QContextMenuEvent open(QContextMenuEvent::Keyboard, end, edit->mapToGlobal(end));
        QApplication::sendEvent(edit, &open);
        QMenu* menu = nullptr;
        // The menu opens without blocking, so the popup is polled for until it is there.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        // The label is compared whole and in the current translation, so a changed menu text would
        // leave nothing pasted.
        for (QAction* action : menu->actions())
            if (action->text() == QLineEdit::tr("&Paste")) action->trigger();
        // Triggering an action from code does not close its menu, and an open popup would take the
        // input that follows.
        menu->close();
        break;
    }
    case PasteBy::ShiftInsert:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteBy::MiddleButton:
        // The middle button pastes the selection, which is a separate buffer from the ordinary
        // clipboard.
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, end);
        break;
    case PasteBy::Drop: {
        // The events only point to this data, so it has to outlive both of them.
        QMimeData dragged;
        dragged.setText(text);
        // QApplication hands a drop to the widget that accepted the drag before it, so the enter
        // event has to go first.
        QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, {}, QEvent::Drop);
        QApplication::sendEvent(edit, &drop);
        break;
    }
    }
}

} // namespace

void NumEditTest::pasteKeepsTheFirstLine_data() {
    QTest::addColumn<PasteBy>("by");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    const std::pair<const char*, PasteBy> ways[] = {{"menu", PasteBy::Menu},
                                                    {"shift_insert", PasteBy::ShiftInsert},
                                                    {"middle_button", PasteBy::MiddleButton},
                                                    {"drop", PasteBy::Drop}};
    for (const auto& [name, by] : ways) {
        // Platforms without a selection buffer have nothing for the middle button to paste, so its
        // rows are left out there.
        if (by == PasteBy::MiddleButton && !QApplication::clipboard()->supportsSelection())
            continue;
        QTest::addRow("%s_two_lines", name) << by << "12\n34"
                                            << "512";
        QTest::addRow("%s_line_with_its_break", name) << by << "12\r\n"
                                                      << "512";
        // Pasting does not filter characters: the letter and the trailing blank stay.
        QTest::addRow("%s_one_line", name) << by << "1,5e2 "
                                           << "51,5e2 ";
        // The field's longest text is 250 000 characters: a line that fits goes in whole, a
        // longer one not at all, whatever follows it.
        QTest::addRow("%s_fills_the_field", name)
            << by << QString(249999, u'7') + QStringLiteral("\n8") << "5" + QString(249999, u'7');
        // The field already holds "5", so 249 999 more characters reach the limit exactly and 250
        // 000 would pass it by one.
        QTest::addRow("%s_too_long", name) << by << QString(250000, u'7') << "5";
    }
}

// A value copied with its line break, or several lines, reads as the first line; the field
// never shows "12 34" for two lines, nor cuts a long line to another number.
void NumEditTest::pasteKeepsTheFirstLine() {
    QFETCH(PasteBy, by);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    DecimalSeparator::Set(QStringLiteral(","));
    // This digit shows that a paste adds to the text, and it takes up the one character that the
    // length rows count on.
    TypeText(edit_, QStringLiteral("5"));
    Paste(edit_, by, pasted);
    QCOMPARE(edit_->text(), expected);
}

// Creates the QApplication that widgets and the clipboard need, then runs the slots. The moc file
// is included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(NumEditTest)
#include "NumEditTest.moc"
