// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Conversion.h"
#include "platform/NumericText.h"
#include "tests/ErrorBoxWatcher.h"
#include "tests/UserInput.h"
#include "ui/ComboBox.h"
#include "ui/DecimalSeparator.h"
#include "ui/NumEdit.h"
#include "ui/RadioGroup.h"
#include "ui/Unit1.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <random>

using namespace vellorin;

// Random keys, characters, pastes and clicks on the real window; after every event the window
// must still be in a state its handlers can produce. VELLORIN_MONKEY_SEED and
// VELLORIN_MONKEY_EVENTS override the fixed seed and the count.
class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomEvents();
};

namespace {

// The failure message prints the kind as a number, 0 for Type up to 5 for ChooseDecimals, so
// reordering these changes how a reported failure reads.
enum class Kind { Type, Key, ControlKey, Paste, Click, ChooseDecimals };

// The meaning of what depends on kind: the character for Type, the letter for ControlKey, the
// clipboard text for Paste, and a decimal number for the rest, being a Qt key code, a target index
// or a list row.
struct Event {
    Kind kind;
    QString what;
};

// An unset variable or one that is not a plain number gives the fallback. "0" does parse, and is
// used as it stands.
quint64 EnvOr(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

// Returns whether text is in the language of the keystroke filter: digits, one minus, one
// separator.
bool TypedLanguage(const QString& text, const QString& separator) {
    if (text.count(u'-') > 1 || text.count(separator) > 1) return false;
    // Only the characters are judged, not their places: "5-3" and "," both pass.
    QString rest = text;
    rest.remove(u'-').remove(separator);
    for (QChar c : rest)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Next draws from the generator alone and Perform draws nothing, so the events of a given seed do
// not depend on how the window reacts. Adding, removing or reordering a draw changes the whole run
// for every seed.
class Monkey {
public:
    Monkey(TForm1& form, quint64 seed) : form_(form), rng_(seed) {}

    // The sequence must not be empty, since its size is the divisor. For a list the result is a
    // reference into it, for a string a character by value, which is why a temporary literal may
    // be passed. Repeating an item raises its odds.
    template <class Seq> auto Pick(const Seq& items) -> decltype(items[0]) {
        return items[rng_() % items.size()];
    }

    Event Next() {
        // The limits are cumulative: 40% typed characters, 25% keys, 5% control keys, 5% pastes,
        // 20% clicks and 5% list choices. A roll of 68, for example, is a control key.
        const int roll = static_cast<int>(rng_() % 100);
        if (roll < 40) return {Kind::Type, QString(Pick(QStringLiteral("0123456789-,,.eE+ aж")))};
        if (roll < 65) return {Kind::Key, QString::number(Pick(Keys()))};
        if (roll < 70) return {Kind::ControlKey, QString(Pick(QStringLiteral("ACVXZY")))};
        if (roll < 75) return {Kind::Paste, RandomText()};
        if (roll < 95) return {Kind::Click, QString::number(rng_() % 7)};
        return {Kind::ChooseDecimals, QString::number(rng_() % 6)};
    }

    void Perform(const Event& e) {
        QWidget* target = Target();
        switch (e.kind) {
        case Kind::Type:
            TypeText(target, e.what);
            break;
        case Kind::Key:
            QTest::keyClick(target, static_cast<Qt::Key>(e.what.toInt()));
            break;
        case Kind::ControlKey: {
            const QChar letter = e.what[0];
            // A control key carries the matching control character as its text: A gives 1 and V
            // gives 86 - 65 + 1 = 22.
            const QString text(QChar(letter.unicode() - u'A' + 1));
            QKeyEvent press(QEvent::KeyPress, letter.unicode(), Qt::ControlModifier, text);
            QApplication::sendEvent(target, &press);
            break;
        }
        case Kind::Paste:
            QApplication::clipboard()->setText(e.what);
            QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Kind::Click:
            Click(e.what.toInt());
            break;
        case Kind::ChooseDecimals:
            ChooseFromList(form_.ComboBox1, e.what.toInt());
            break;
        }
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != &form_) {
            // What a window manager does once the error box is gone.
            form_.activateWindow();
            // Lets the activation take effect, so that the next Target finds the focus back in the
            // form.
            QCoreApplication::processEvents();
        }
    }

    // Never null: with no focused widget in the application it falls back to the form's own focus
    // child, then to the form. randomEvents calls it just before Perform does, with no events
    // processed between, so both get the same widget.
    QWidget* Target() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : (form_.focusWidget() ? form_.focusWidget() : &form_);
    }

private:
    static const QList<int>& Keys() {
        static const QList<int> keys = {
            Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_Backtab,
            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Home,
            Qt::Key_End,       Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Space};
        return keys;
    }

    QString RandomText() {
        // One text in fifty has 5000 characters; the others have 0 to 11, so an empty paste occurs
        // too.
        const int length = (rng_() % 50 == 0) ? 5000 : static_cast<int>(rng_() % 12);
        const QString alphabet = QStringLiteral("0123456789999,.-+eE ");
        QString text;
        // About one character in twenty comes from 0x20 to 0x46F, which reaches beyond ASCII into
        // Cyrillic. The others come from the alphabet, where 9 has four places out of twenty.
        for (int i = 0; i < length; ++i)
            text += (rng_() % 20 == 0) ? QChar(static_cast<char16_t>(0x20 + rng_() % 0x450))
                                       : Pick(alphabet);
        return text;
    }

    void Click(int which) {
        // The order is a contract: randomEvents knows index 0 as the button and 1 and 2 as the
        // directions, and Next draws below 7, the length of this array.
        QWidget* targets[] = {form_.Button1,
                              form_.RadioGroup1->Item(0),
                              form_.RadioGroup1->Item(1),
                              form_.NumEdit1,
                              form_.NumEdit2,
                              form_.Edit3,
                              form_.ComboBox1->lineEdit()};
        QWidget* w = targets[which];
        const bool radio = which == 1 || which == 2;
        // A radio button reacts only on its indicator and label, so the centre of a wide one could
        // miss; 8 pixels from the left edge hits the indicator.
        QTest::mouseClick(w, Qt::LeftButton, {},
                          radio ? QPoint(8, w->height() / 2) : w->rect().center());
    }

    TForm1& form_;
    std::mt19937_64 rng_;
};

} // namespace

// The offscreen platform warns on every drop-down list it cannot raise; thousands of those would
// bury the run's own output.
void MonkeyTest::initTestCase() {
    // Static, so that the lambda can use it without a capture; with one it would not convert to
    // the plain function pointer Qt takes.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QStringLiteral("This plugin does not support")))
                previous(type, context, message);
        });
}

void MonkeyTest::randomEvents() {
    const quint64 seed = EnvOr("VELLORIN_MONKEY_SEED", 20261215);
    const quint64 count = EnvOr("VELLORIN_MONKEY_EVENTS", 20000);
    const QString sep = QStringLiteral(",");
    DecimalSeparator::Set(sep);

    ConversionState state;
    TForm1 form(state);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ErrorBoxWatcher boxes(0);
    Monkey monkey(form, seed);

    TNumEdit* fields[] = {form.NumEdit1, form.NumEdit2};
    bool pasted[] = {false, false}; // text that did not come through the filter
    int conversions = 0;

    for (quint64 i = 0; i < count; ++i) {
        const Event e = monkey.Next();
        // Taken before the event, because the event itself may move the focus, as Tab does.
        QWidget* before = monkey.Target();
        const QString resultBefore = form.Edit3->text();
        const QString decimalsBefore = form.ComboBox1->currentText();
        const int directionBefore = form.RadioGroup1->ItemIndex();
        const std::size_t boxesBefore = boxes.boxes.size();

        monkey.Perform(e);

        const bool inCombo = before == form.ComboBox1 || before == form.ComboBox1->lineEdit();
        const bool onRadio =
            before == form.RadioGroup1->Item(0) || before == form.RadioGroup1->Item(1);
        const int key = e.kind == Kind::Key ? e.what.toInt() : 0;
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool space = key == Qt::Key_Space || (e.kind == Kind::Type && e.what == u' ');
        const bool arrow =
            key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        // This is a permission, not a demand: an event listed here may leave the result and the
        // error boxes as they were.
        const bool canConvert = (e.kind == Kind::Click && e.what == u'0') ||
                                e.kind == Kind::ChooseDecimals || inCombo ||
                                (before == form.Button1 && (enter || space)) ||
                                (before == form.NumEdit2 && enter);

        // Gives the first broken rule, or an empty string. QFAIL stays outside because it returns
        // without a value, which this lambda cannot do.
        const QString problem = [&]() -> QString {
            for (int f = 0; f < 2; ++f) {
                // The flag outlives later edits, since deleting part of "1e+5" may still leave
                // "1e+"; only an empty field clears it. Ctrl+V does not set it, so what that key
                // brings in must pass TypedLanguage.
                if (e.kind == Kind::Paste && before == fields[f]) pasted[f] = true;
                if (fields[f]->text().isEmpty()) pasted[f] = false;
                if (!pasted[f] && !TypedLanguage(fields[f]->text(), sep))
                    return QStringLiteral("field %1 holds \"%2\"")
                        .arg(f + 1)
                        .arg(fields[f]->text());
            }
            if (boxes.boxes.size() != boxesBefore && !canConvert)
                return QStringLiteral("an error box from an event that does not convert");
            if (form.RadioGroup1->ItemIndex() != directionBefore &&
                !((e.kind == Kind::Click && (e.what == u'1' || e.what == u'2')) ||
                  (onRadio && (arrow || space))))
                return QStringLiteral("the direction changed");
            if (form.ComboBox1->currentText() != decimalsBefore &&
                !(inCombo || e.kind == Kind::ChooseDecimals))
                return QStringLiteral("the decimals box changed");

            const QString result = form.Edit3->text();
            // A conversion that repeats the same line ends here too, so conversions counts changed
            // results only.
            if (result == resultBefore) return {};
            if (result.isEmpty()) {
                const bool inField = before == form.NumEdit1 || before == form.NumEdit2;
                return key == Qt::Key_Escape && inField ? QString()
                                                        : QStringLiteral("the result was cleared");
            }
            if (!canConvert) return QStringLiteral("the result changed to \"%1\"").arg(result);
            const int direction = form.RadioGroup1->ItemIndex();
            const bool toAlgebraic = direction == ExpToAlg;
            // Works on a copy, so that the recalculation cannot alter the state the form goes on
            // using.
            ConversionState again = state;
            const auto line = Convert(
                again, direction, static_cast<float>(toAlgebraic ? state.Modulus : state.Re),
                static_cast<float>(toAlgebraic ? state.AngleDeg : state.Im), sep.toStdString());
            if (!line || QString::fromStdString(*line) != result)
                return QStringLiteral("\"%1\" is not the engine's line").arg(result);
            // The copy above took Decimals along with the rest, so a stale value would agree with
            // itself there; the box's text is the independent source.
            if (ParseInteger(form.ComboBox1->currentText().toStdString()) != state.Decimals)
                return QStringLiteral("Decimals %1 is not the box's text").arg(state.Decimals);
            ++conversions;
            return {};
        }();
        // The event text and the problem go in through one arg call, so a "%5" inside pasted text
        // is not taken for a placeholder.
        if (!problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (kind %3, \"%4\"): %5")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(static_cast<int>(e.kind))
                                 .arg(e.what.left(20), problem)));
    }
    qInfo("%llu events, %d conversions, %zu error boxes", count, conversions, boxes.boxes.size());
    // With 20000 events this needs at least 201 conversions. Even a very short run needs one
    // conversion and one error box, so a small count can fail without any bad event.
    QVERIFY(conversions > static_cast<int>(count / 100)); // the run reached the interesting states
    QVERIFY(!boxes.boxes.empty());
}

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
