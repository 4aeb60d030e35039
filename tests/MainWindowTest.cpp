// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/Texts.h"
#include "tests/ErrorBoxWatcher.h"
#include "tests/UserInput.h"
#include "ui/ComboBox.h"
#include "ui/DecimalSeparator.h"
#include "ui/ErrorBox.h"
#include "ui/FormulaPicture.h"
#include "ui/NumEdit.h"
#include "ui/RadioGroup.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <random>

using namespace vellorin;

// Drives the real converter form through simulated keys, clicks and pastes, and checks the text,
// focus, pictures and stored record that result. Qt Test calls the private slots by name:
// initTestCase once, then init and cleanup around every test run, including each row that a
// function ending in _data supplies. init builds a new form over a reset state_, so a test reads
// the conversion's outcome both in the widgets and in that record. The decimal separator belongs
// to the whole process rather than to the form, so init sets it to a comma again before each run.
// Expected texts such as "1,7321 +j 1,0000" depend on that comma and on the decimals box starting
// at 4.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void layout_data();
    void layout();
    void tabCycle();

    void enterFlowConverts();
    void guardedTriggers_data();
    void guardedTriggers();
    void enterInFieldB_data();
    void enterInFieldB();
    void unparsableFieldReadsZero();
    void choosingDecimalsConverts();
    void typingIntoDecimalsConverts();
    void decimalsNotAnInteger();
    void overflowInField();
    void escapeClears_data();
    void escapeClears();
    void directionSwitchKeepsResult();
    void arrowKeysSwitchDirection();
    void stateLivesAcrossConversions();
    void separatorFollowsLocale();
    void megabytePasted_data();
    void megabytePasted();
    void enterOnButtonClicks();
    void longResultShowsItsStart();
    void contextMenusInRussian();
    void boldLabelLooksBold_data();
    void boldLabelLooksBold();

private:
    // The direction values double as radio item indexes: the default ExpToAlg reads A and B as
    // modulus and angle in degrees, AlgToExp as real and imaginary part. Filling the fields
    // converts nothing by itself; a test still has to press the button, press Enter or change the
    // decimals.
    void Fill(const QString& a, const QString& b, int direction = ExpToAlg);
    // Gives null while no window of the application is active, so the tests that send keys to it
    // rely on init having waited for activation. Right after an error box the tests ask
    // form_->focusWidget() instead, which remembers the window's focus child even when the window
    // is not active.
    QWidget* Focus() const { return QApplication::focusWidget(); }

    // Declared before form_, which is constructed from it: members are destroyed in reverse order,
    // so the record outlives the form.
    ConversionState state_;
    std::unique_ptr<TForm1> form_;
};

// Must run before any form exists, because the later checks for the Tahoma family and for Russian
// menu texts depend on what it sets up for the process.
void MainWindowTest::initTestCase() {
    InitialiseApplication(); // fonts and Qt's Russian texts, as at start-up
}

void MainWindowTest::init() {
    DecimalSeparator::Set(QStringLiteral(","));
    state_ = ConversionState{};
    form_ = std::make_unique<TForm1>(state_);
    form_->show();
    // Keyboard focus exists only in an active window. If the wait times out, the failure in init
    // makes Qt Test skip the test function instead of letting it run against a window without
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainWindowTest::cleanup() {
    // Destroys the form while state_ is still intact and before the next init resets that record.
    form_.reset();
}

void MainWindowTest::Fill(const QString& a, const QString& b, int direction) {
    form_->RadioGroup1->SetItemIndex(direction);
    form_->NumEdit1->setText(a);
    form_->NumEdit2->setText(b);
}

void MainWindowTest::startState() {
    QCOMPARE(form_->RadioGroup1->ItemIndex(), 0);
    QVERIFY(form_->Image1->isVisible());
    QVERIFY(!form_->Image2->isVisible());
    QCOMPARE(form_->ComboBox1->currentText(), QStringLiteral("4"));
    // The box offers the decimals list, in its order.
    QStringList items;
    for (int i = 0; i < form_->ComboBox1->count(); ++i)
        items.append(form_->ComboBox1->itemText(i));
    // The expected items come from the same table in texts, converted from UTF-8 with an explicit
    // length because a string_view need not end in a null character.
    QStringList listed;
    for (const std::string_view item : texts::DecimalsItems)
        listed.append(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    QCOMPARE(items, listed);
    QVERIFY(form_->NumEdit1->text().isEmpty());
    QVERIFY(form_->NumEdit2->text().isEmpty());
    QVERIFY(form_->Edit3->text().isEmpty());
    QCOMPARE(Focus(), form_->NumEdit1);
    QCOMPARE(form_->windowTitle(), QStringLiteral("Vellorin 3"));
    QCOMPARE(form_->size(), QSize(298, 194));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form_->Edit3->isReadOnly());
    QCOMPARE(state_.Decimals, 0); // nothing converted at start-up
}

void MainWindowTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(8, 56, 281, 57)
                                 << QStringLiteral("Направление перевода") << 13;
    QTest::newRow("Edit3") << "Edit3" << QRect(8, 160, 201, 24) << QString() << 13;
    QTest::newRow("Button1") << "Button1" << QRect(216, 160, 75, 25) << QStringLiteral("Перевести")
                             << 11;
    QTest::newRow("ComboBox1") << "ComboBox1" << QRect(232, 120, 57, 21) << "4" << 11;
    QTest::newRow("NumEdit1") << "NumEdit1" << QRect(24, 8, 121, 21) << QString() << 11;
    QTest::newRow("NumEdit2") << "NumEdit2" << QRect(24, 32, 121, 21) << QString() << 11;
    QTest::newRow("Image1") << "Image1" << QRect(152, 8, 137, 44) << QString() << 11;
    QTest::newRow("Image2") << "Image2" << QRect(152, 8, 137, 44) << QString() << 11;
    // A width of -1 marks a row whose position alone is compared. Label1, for example, must sit at
    // (10, 10), while its size follows from the font and the text.
    QTest::newRow("Label1") << "Label1" << QRect(10, 10, -1, -1) << "A" << 13;
    QTest::newRow("Label2") << "Label2" << QRect(10, 35, -1, -1) << "B" << 13;
    QTest::newRow("Label3") << "Label3" << QRect(72, 140, -1, -1)
                            << QStringLiteral("Результаты перевода") << 13;
    QTest::newRow("Label4") << "Label4" << QRect(8, 122, -1, -1)
                            << QStringLiteral("Количество знаков после запятой") << 13;
}

void MainWindowTest::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    // Finds the widget by its object name, so the names in the rows must match those the form
    // gives its children. The null check has to come first, since everything below dereferences
    // the pointer.
    auto* w = form_->findChild<QWidget*>(name);
    QVERIFY(w);
    if (geometry.width() > 0)
        QCOMPARE(w->geometry(), geometry);
    else
        QCOMPARE(w->pos(), geometry.topLeft()); // labels size themselves to their text
    QCOMPARE(w->font().pixelSize(), fontPixels);
    QCOMPARE(w->font().family(), QStringLiteral("Tahoma"));
    // At most the casts that fit the widget's class compare the text column. A line edit such as
    // Edit3 fits none of them, so its empty text in the table is only a filler.
    if (auto* label = qobject_cast<QLabel*>(w)) QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(w)) QCOMPARE(button->text(), text);
    if (auto* group = qobject_cast<TRadioGroup*>(w)) QCOMPARE(group->title(), text);
    if (auto* combo = qobject_cast<QComboBox*>(w)) QCOMPARE(combo->currentText(), text);
    QCOMPARE(w->font().bold(), name == QStringLiteral("Label3"));
}

void MainWindowTest::tabCycle() {
    // Lists the stops after field A, where the focus starts, and ends with field A again, so the
    // loop proves a closed cycle. The radio group is one stop, entered on its selected item.
    QList<QWidget*> order = {form_->NumEdit2,  form_->RadioGroup1->Item(0),
                             form_->Edit3,     form_->Button1,
                             form_->ComboBox1, form_->NumEdit1};
    for (QWidget* expected : order) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QWidget* focus = Focus();
        // The keyboard may be reported on the text field inside the decimals box; both count as
        // the same stop.
        if (focus == form_->ComboBox1->lineEdit()) focus = form_->ComboBox1;
        QCOMPARE(focus, expected);
    }
    // With the second direction selected, Tab enters the group on that item.
    form_->RadioGroup1->SetItemIndex(1);
    form_->NumEdit2->setFocus();
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QCOMPARE(Focus(), form_->RadioGroup1->Item(1));
    QTest::keyClick(Focus(), Qt::Key_Backtab);
    QCOMPARE(Focus(), form_->NumEdit2);
}

void MainWindowTest::enterFlowConverts() {
    // With direction AlgToExp the input is 3 + j4: the modulus is sqrt(9 + 16) = 5 and the angle
    // atan(4/3) = 53,1301 degrees. Enter in field A only moves on to field B; Enter in field B
    // converts and returns to field A.
    form_->RadioGroup1->SetItemIndex(AlgToExp);
    QCOMPARE(Focus(), form_->NumEdit1);
    TypeText(Focus(), QStringLiteral("3"));
    QTest::keyClick(Focus(), Qt::Key_Return);
    QCOMPARE(Focus(), form_->NumEdit2);
    TypeText(Focus(), QStringLiteral("4"));
    QTest::keyClick(Focus(), Qt::Key_Return);
    QCOMPARE(form_->Edit3->text(), QStringLiteral("5,0000 e^ j 53,1301"));
    QCOMPARE(Focus(), form_->NumEdit1);

    // Enter on an empty field A stays there.
    form_->NumEdit1->clear();
    QTest::keyClick(Focus(), Qt::Key_Enter);
    QCOMPARE(Focus(), form_->NumEdit1);
}

void MainWindowTest::guardedTriggers_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("viaDecimals");
    QTest::addColumn<QString>("result");
    const QString untouched = QStringLiteral("earlier");
    // Modulus 2 at 30 degrees gives 2·cos 30 = 1,7321 and 2·sin 30 = 1. The decimals rows show the
    // same value with five places, because the choice that triggers the conversion also sets its
    // precision.
    QTest::newRow("button_converts") << "2"
                                     << "30" << false << "1,7321 +j 1,0000";
    QTest::newRow("decimals_converts") << "2"
                                       << "30" << true << "1,73205 +j 1,00000";
    QTest::newRow("button_a_empty") << ""
                                    << "30" << false << untouched;
    QTest::newRow("button_b_empty") << "2"
                                    << "" << false << untouched;
    QTest::newRow("decimals_a_empty") << ""
                                      << "30" << true << untouched;
    QTest::newRow("decimals_b_empty") << "2"
                                      << "" << true << untouched;
    // The guard looks for text, not for a number: "abc" gets past it and is then read as 0, and 0
    // at any angle is 0 + j0.
    QTest::newRow("text_that_does_not_parse_passes") << "abc"
                                                     << "30" << false << "0,0000 +j 0,0000";
}

// The button and the decimals box convert only when both fields hold text; either way the
// focus ends in field A.
void MainWindowTest::guardedTriggers() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, viaDecimals);
    QFETCH(QString, result);
    Fill(a, b);
    // A marker that no conversion produces. If it is still there afterwards, the conversion did
    // not run; an empty field could not tell that apart from a cleared result.
    form_->Edit3->setText(QStringLiteral("earlier"));
    if (viaDecimals) {
        // The index counts from zero, so 4 picks the item "5".
        ChooseFromList(form_->ComboBox1, 4);
    } else {
        // Moves the focus away from field A first, so that finding it there at the end proves the
        // handler moved it.
        form_->Button1->setFocus();
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    }
    QCOMPARE(form_->Edit3->text(), result);
    QCOMPARE(Focus(), form_->NumEdit1);
}

void MainWindowTest::enterInFieldB_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result");
    // Enter in field B checks only field B. An empty field A, which would stop the button, is read
    // here as modulus 0.
    QTest::newRow("field_a_empty_reads_zero") << ""
                                              << "5"
                                              << "0,0000 +j 0,0000";
    QTest::newRow("field_b_empty_does_nothing") << "2"
                                                << ""
                                                << "earlier";
    // cos 180 = -1, and the sine of 180 degrees rounds to zero. The expected text still carries a
    // minus before j, so the sign is shown even when every printed digit is 0.
    QTest::newRow("both_filled") << "1"
                                 << "180"
                                 << "-1,0000 -j 0,0000";
}

void MainWindowTest::enterInFieldB() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, result);
    Fill(a, b);
    form_->Edit3->setText(QStringLiteral("earlier"));
    form_->NumEdit2->setFocus();
    QTest::keyClick(form_->NumEdit2, Qt::Key_Return);
    QCOMPARE(form_->Edit3->text(), result);
    // The expected focus follows from the expected result: without a conversion the keyboard stays
    // in field B, otherwise it goes to field A. The cast gives the conditional the type that
    // Focus() returns.
    QCOMPARE(Focus(), result == QStringLiteral("earlier") ? static_cast<QWidget*>(form_->NumEdit2)
                                                          : form_->NumEdit1);
}

void MainWindowTest::unparsableFieldReadsZero() {
    // A lone minus sign is text but no number, so field A counts as 0 and is emptied, while field
    // B keeps its 5. The input becomes 0 + j5, which has modulus 5 and angle 90.
    Fill(QStringLiteral("-"), QStringLiteral("5"), AlgToExp);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(form_->NumEdit1->text().isEmpty());
    QCOMPARE(form_->NumEdit2->text(), QStringLiteral("5"));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("5,0000 e^ j 90,0000"));
}

void MainWindowTest::choosingDecimalsConverts() {
    Fill(QStringLiteral("3"), QStringLiteral("4"), AlgToExp);
    ChooseFromList(form_->ComboBox1, 5);
    QCOMPARE(form_->ComboBox1->currentText(), QStringLiteral("6"));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("5,000000 e^ j 53,130102"));
    QCOMPARE(state_.Decimals, 6);
    QCOMPARE(Focus(), form_->NumEdit1);

    // An arrow key in the closed box changes the count at once; the keyboard stays in the box,
    // so a second arrow steps on.
    form_->ComboBox1->setFocus();
    QTest::keyClick(form_->ComboBox1, Qt::Key_Up);
    QCOMPARE(form_->ComboBox1->currentText(), QStringLiteral("5"));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("5,00000 e^ j 53,13010"));
    QCOMPARE(Focus(), form_->ComboBox1);
    QTest::keyClick(form_->ComboBox1, Qt::Key_Up);
    QCOMPARE(form_->ComboBox1->currentText(), QStringLiteral("4"));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("5,0000 e^ j 53,1301"));
    QCOMPARE(Focus(), form_->ComboBox1);
    QCOMPARE(form_->NumEdit1->text(), QStringLiteral("3"));
}

// Each typed character is a change that converts; the keyboard stays in the box, so a count of
// two digits is typed whole and no digit reaches field A.
void MainWindowTest::typingIntoDecimalsConverts() {
    Fill(QStringLiteral("3"), QStringLiteral("4"), AlgToExp);
    form_->ComboBox1->setFocus();
    // Selecting first makes the typed digit replace the preset "4"; otherwise the box would read
    // "41" or "14".
    form_->ComboBox1->lineEdit()->selectAll();
    TypeText(form_->ComboBox1, QStringLiteral("1"));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("5,0 e^ j 53,1"));
    QCOMPARE(Focus(), form_->ComboBox1);
    TypeText(form_->ComboBox1, QStringLiteral("0"));
    QCOMPARE(form_->ComboBox1->currentText(), QStringLiteral("10"));
    // Ten correct places need more than single precision: near 53 neighbouring single values lie
    // about 0,0000038 apart, so an angle rounded to single would already differ in the sixth or
    // seventh place.
    QCOMPARE(form_->Edit3->text(), QStringLiteral("5,0000000000 e^ j 53,1301023542"));
    QCOMPARE(state_.Decimals, 10);
    QCOMPARE(form_->NumEdit1->text(), QStringLiteral("3"));
    QCOMPARE(Focus(), form_->ComboBox1);
}

void MainWindowTest::decimalsNotAnInteger() {
    // Created before the action that fails, so that it is already watching when the error box
    // appears.
    ErrorBoxWatcher boxes;
    Fill(QStringLiteral("3"), QStringLiteral("4"), AlgToExp);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // Taken after a successful conversion with four decimals, so the later comparison shows that a
    // count that cannot be read leaves the stored one alone.
    const ConversionState before = state_;
    form_->ComboBox1->setFocus();
    form_->ComboBox1->lineEdit()->selectAll();
    // Deletes the selected "4". The emptied box is itself a change that tries to convert, and the
    // message quotes the empty text.
    QTest::keyClick(form_->ComboBox1->lineEdit(), Qt::Key_Backspace);
    QTRY_COMPARE(boxes.boxes.size(), size_t{1});
    const ErrorBoxWatcher::Box& box = boxes.boxes[0];
    QCOMPARE(box.title, ApplicationTitle());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, QStringLiteral("\"\" — не целое число."));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("5,0000 e^ j 53,1301"));
    QCOMPARE(state_.Decimals, before.Decimals);
    // The handler did not move the focus: the window gives it back to the box.
    QCOMPARE(form_->focusWidget(), form_->ComboBox1);
}

void MainWindowTest::overflowInField() {
    ErrorBoxWatcher boxes;
    // Forty nines are about 1e40, above the single-precision limit of about 3,4e38. Unlike text
    // that is no number, an overflowing number raises an error box, leaves the earlier result in
    // place and stays in its field.
    const QString nines(40, u'9');
    Fill(nines, QStringLiteral("1"));
    form_->Edit3->setText(QStringLiteral("earlier"));
    form_->Button1->setFocus();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTRY_COMPARE(boxes.boxes.size(), size_t{1});
    QVERIFY(boxes.boxes[0].text.contains(nines));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("earlier"));
    QCOMPARE(form_->NumEdit1->text(), nines);
    QCOMPARE(form_->focusWidget(), form_->Button1);
    QCOMPARE(state_.Decimals, 4); // set before the field failed
}

void MainWindowTest::escapeClears_data() {
    QTest::addColumn<bool>("inFieldB");
    QTest::newRow("field_a") << false;
    QTest::newRow("field_b") << true;
}

void MainWindowTest::escapeClears() {
    QFETCH(bool, inFieldB);
    Fill(QStringLiteral("2"), QStringLiteral("30"), AlgToExp);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const ConversionState before = state_;
    // Converts the same two numbers with another precision, so the angle must equal the one in
    // before while the stored count changes from 4 to 2. Escape then empties the three texts but
    // leaves the record, the direction and the decimals as they are.
    ChooseFromList(form_->ComboBox1, 1); // "2": converts again
    const ConversionState afterChoice = state_;
    TNumEdit* field = inFieldB ? form_->NumEdit2 : form_->NumEdit1;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(form_->NumEdit1->text().isEmpty());
    QVERIFY(form_->NumEdit2->text().isEmpty());
    QVERIFY(form_->Edit3->text().isEmpty());
    QCOMPARE(Focus(), form_->NumEdit1);
    QCOMPARE(form_->ComboBox1->currentText(), QStringLiteral("2"));
    QCOMPARE(form_->RadioGroup1->ItemIndex(), AlgToExp);
    QCOMPARE(state_.Modulus, afterChoice.Modulus);
    QCOMPARE(state_.AngleDeg, before.AngleDeg);
    QCOMPARE(state_.Decimals, 2);
}

void MainWindowTest::directionSwitchKeepsResult() {
    Fill(QStringLiteral("2"), QStringLiteral("30"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    form_->Button1->setFocus();
    QRadioButton* item = form_->RadioGroup1->Item(1);
    // Clicks near the left edge, on the round indicator: a radio button reacts only within its
    // indicator and label, so the centre of a wide item could miss.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    QCOMPARE(form_->RadioGroup1->ItemIndex(), 1);
    QVERIFY(form_->Image2->isVisible());
    QVERIFY(!form_->Image1->isVisible());
    QCOMPARE(form_->Edit3->text(), QStringLiteral("1,7321 +j 1,0000"));
    QCOMPARE(form_->NumEdit1->text(), QStringLiteral("2"));
    QCOMPARE(Focus(), form_->NumEdit1);

    // Clicking the selected item raises nothing: the focus stays on the item clicked.
    form_->Button1->setFocus();
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    QCOMPARE(Focus(), item);
    QVERIFY(form_->Image2->isVisible());
}

void MainWindowTest::arrowKeysSwitchDirection() {
    form_->RadioGroup1->Item(0)->setFocus();
    QTest::keyClick(Focus(), Qt::Key_Down);
    QCOMPARE(form_->RadioGroup1->ItemIndex(), 1);
    QVERIFY(form_->Image2->isVisible());
    QCOMPARE(Focus(), form_->NumEdit1);
    // The first arrow key sent the focus to field A, so the group needs it back before the second
    // one can reach it.
    form_->RadioGroup1->Item(1)->setFocus();
    QTest::keyClick(Focus(), Qt::Key_Down); // wraps round to the first item
    QCOMPARE(form_->RadioGroup1->ItemIndex(), 0);
    QVERIFY(form_->Image1->isVisible());
}

// 0 + j0 gets the angle 0 whatever an earlier conversion left in the record.
void MainWindowTest::stateLivesAcrossConversions() {
    Fill(QStringLiteral("1"), QStringLiteral("45"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // Confirms that a nonzero angle is in the record before 0 + j0 is converted. Without it, the
    // last check could pass merely because the record was fresh.
    QCOMPARE(state_.AngleDeg, 45.0);
    Fill(QStringLiteral("0"), QStringLiteral("0"), AlgToExp);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->Edit3->text(), QStringLiteral("0,0000 e^ j 0,0000"));
}

void MainWindowTest::separatorFollowsLocale() {
    DecimalSeparator::Set(QStringLiteral("."));
    // Modulus 2.5 at 30 degrees gives 2.1651 and 1.2500: the point is used both to read the field
    // and to write the result.
    Fill(QStringLiteral("2.5"), QStringLiteral("30"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->Edit3->text(), QStringLiteral("2.1651 +j 1.2500"));

    // A locale change announced to the application brings back the system's separator.
    DecimalSeparator::Set(QStringLiteral("#"));
    DecimalSeparator::WatchLocaleChanges();
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
    const QString system = QLocale::system().decimalPoint();
    QCOMPARE(DecimalSeparator::Current(), system.isEmpty() ? QStringLiteral(".") : system);
}

void MainWindowTest::enterOnButtonClicks() {
    Fill(QStringLiteral("2"), QStringLiteral("30"));
    form_->Button1->setFocus();
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    QCOMPARE(form_->Edit3->text(), QStringLiteral("1,7321 +j 1,0000"));
    QCOMPARE(Focus(), form_->NumEdit1);
}

void MainWindowTest::megabytePasted_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<int>("errorBoxes");
    const int longest = TNumEdit::MaxLength;
    QString bytes;
    // The fixed seed yields the same characters on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    // Any character but a line break, where a paste ends.
    while (bytes.size() < longest) {
        // Yields codes from 1 to 0x4FF, which leaves out the null character and stays far below
        // the surrogate range, so each value is a character of its own.
        const auto c = static_cast<char16_t>(1 + rng() % 0x4FF);
        if (c != u'\n' && c != u'\r') bytes += QChar(c);
    }
    QTest::newRow("digits_beyond_extended") << QString(longest, u'9') << "earlier" << false << 1;
    QTest::newRow("long_fraction")
        << "0," + QString(longest - 2, u'9') << "1,0000 +j 0,0000" << false << 0;
    // The tail "1e39" takes four characters, which brings the whole to exactly the permitted
    // length. The zeros add nothing to the value, yet 1e39 still exceeds the single-precision
    // limit.
    const QString zerosThenOverflow = QString(longest - 4, u'0') + "1e39";
    QTest::newRow("zeros_then_single_overflow") << zerosThenOverflow << "earlier" << false << 1;
    QTest::newRow("random_characters") << bytes << "0,0000 +j 0,0000" << true << 0;
    // One character over the limit is refused, so the result comes from the "0" already in the
    // field. Had the paste been cut to fit, the row would end in an overflow box instead.
    QTest::newRow("one_too_long") << QString(longest + 1, u'1') << "0,0000 +j 0,0000" << false << 0;
    QTest::newRow("megabyte") << QString(1 << 20, u'1') << "0,0000 +j 0,0000" << false << 0;
}

// The longest text a field holds, pasted into field A, gives a value, the overflow box (however
// far past every range the number lies), or 0 for a text that is no number; never a crash or a
// cut; a longer paste is refused whole, and field A keeps its text ("0").
void MainWindowTest::megabytePasted() {
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    QFETCH(bool, cleared);
    QFETCH(int, errorBoxes);
    ErrorBoxWatcher boxes;
    Fill(QStringLiteral("0"), QStringLiteral("0"));
    form_->Edit3->setText(QStringLiteral("earlier"));
    QApplication::clipboard()->setText(pasted);
    // The paste must replace the "0"; added to it, a text of the full permitted length would be
    // one character too long.
    form_->NumEdit1->selectAll();
    QTest::keyClick(form_->NumEdit1, Qt::Key_Insert, Qt::ShiftModifier);
    const bool refused = pasted.size() > TNumEdit::MaxLength;
    QCOMPARE(form_->NumEdit1->text(), refused ? QStringLiteral("0") : pasted);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // The box may appear only after the click returns, so the count is polled. Rows that expect no
    // box pass this at once.
    QTRY_COMPARE(boxes.boxes.size(), static_cast<size_t>(errorBoxes));
    QCOMPARE(form_->Edit3->text(), result);
    QCOMPARE(form_->NumEdit1->text().isEmpty(), cleared);
    if (errorBoxes) QVERIFY(boxes.boxes[0].text.size() < 200); // names the text, shortened
}

// The classic edit control shows a new text from its start; Qt's would show its end, and
// "1,000000020040877E0020 e^-j 0,0000" would read as "0000020040877E0020 e^-j 0,0000".
void MainWindowTest::longResultShowsItsStart() {
    Fill(QStringLiteral("100000002004087734272"), QStringLiteral("0"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const QString result = form_->Edit3->text();
    QVERIFY(result.startsWith(QStringLiteral("1,000000020040877E0020")));
    // Makes the test meaningful: if the whole result fitted, its start would be visible however
    // the field was scrolled.
    QVERIFY(form_->Edit3->fontMetrics().horizontalAdvance(result) >
            form_->Edit3->contentsRect().width()); // longer than the field shows
    QCOMPARE(form_->Edit3->cursorPosition(), 0);
    // The cursor position alone does not show what is scrolled into view, so the caret's
    // rectangle, in the field's own coordinates, is checked as well.
    const QRect caret = form_->Edit3->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(caret.left() < form_->Edit3->width() / 4); // scrolled to the start
}

// Every control's context menu opens with Shift+F10 and speaks Russian; a number field's
// promises no shortcut it refuses.
void MainWindowTest::contextMenusInRussian() {
    // Ё and ё are listed separately because their codes lie outside the ranges А-Я and а-я.
    const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁё]"));
    // The menu offers pasting only when the clipboard holds text as it opens.
    QApplication::clipboard()->setText(QStringLiteral("-3,5"));
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(form_->NumEdit1), form_->Edit3, form_->ComboBox1->lineEdit()}) {
        edit->setText(QStringLiteral("12"));
        edit->setFocus();
        // Shift+F10, the desktop's key for the menu, goes where the keyboard is: the decimals
        // box's combo box, not its text field.
        QTest::keyClick(Focus(), Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = nullptr;
        // The menu may open only once events are processed, so the active popup is polled, and the
        // assignment inside the condition keeps the last one found.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        int items = 0;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            ++items;
            QVERIFY2(action->text().contains(cyrillic), qPrintable(action->text()));
            if (edit == form_->NumEdit1)
                QVERIFY2(!action->text().contains(u'\t'), qPrintable(action->text()));
        }
        // A read-only field has no use for editing commands, so two entries are enough there,
        // while an editable one must offer at least five. The minimum also keeps the loop above
        // from passing on an empty menu.
        QVERIFY(items >= (edit->isReadOnly() ? 2 : 5));
        if (edit == form_->NumEdit1) {
            // Pasting through the menu still works, and the text is read as before.
            edit->clear();
            QAction* paste = nullptr;
            // Drops the & that marks the access key and compares only the start of the text, so a
            // shortcut appended after the name would not matter.
            for (QAction* action : menu->actions())
                if (QString(action->text()).remove(u'&').startsWith(QStringLiteral("Вставить")))
                    paste = action;
            QVERIFY(paste);
            paste->trigger();
            QCOMPARE(edit->text(), QStringLiteral("-3,5"));
        }
        menu->close();
        // Waits until the popup is gone; otherwise the next round could pick up this menu instead
        // of its own.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
}

namespace {

// The darkness of a widget drawn at a screen scale: the sum over its pixels of how far each is
// from white.
long Ink(QWidget& widget, qreal scale) {
    // The image has the widget's size in device pixels: 100 by 16 at 125 % becomes 125 by 20.
    // Setting the pixel ratio makes the text be drawn at that resolution, not enlarged afterwards.
    QImage image((QSizeF(widget.size()) * scale).toSize(), QImage::Format_Grayscale8);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    // Together with DrawChildren, which leaves out the window background, this keeps the
    // background from being painted, so that only the text darkens the white image. The attribute
    // stays set on the widget passed in.
    widget.setAttribute(Qt::WA_NoSystemBackground);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    long ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

} // namespace

void MainWindowTest::boldLabelLooksBold_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("125%") << 1.25;
    QTest::newRow("150%") << 1.5;
    QTest::newRow("200%") << 2.0;
}

// "Результаты перевода" is bold at every screen scale: Wine's Tahoma Bold outlines have regular
// stems, and drawn as they are the label looked regular with wide spacing (about 1.4 times the
// regular label's ink at 125 %, where a bold one has half as much again or more).
void MainWindowTest::boldLabelLooksBold() {
    QFETCH(qreal, scale);
    QVERIFY(form_->Label3->font().bold());
    // The comparison label shares text, size and font and differs only in weight, so the ratio
    // measures boldness alone.
    QLabel regular(form_->Label3->text());
    QFont font = form_->Label3->font();
    font.setBold(false);
    regular.setFont(font);
    regular.resize(form_->Label3->size());
    // Both sums become double first, since integer division would turn 1,4 and 1,9 alike into 1.
    // The limit of 1,45 lies between the 1,4 of spaced-out regular stems and the 1,5 of real bold.
    const double ratio = double(Ink(*form_->Label3, scale)) / double(Ink(regular, scale));
    qInfo("ink ratio %f", ratio);
    QVERIFY2(ratio > 1.45, qPrintable(QString::number(ratio)));
}

// Generates a main that creates a QApplication and runs the class. The moc file is included after
// it because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
