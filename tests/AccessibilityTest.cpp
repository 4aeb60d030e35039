// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Accessibility.h"
#include "tests/ErrorBoxWatcher.h"
#include "ui/Announcer.h"
#include "ui/ComboBox.h"
#include "ui/DecimalSeparator.h"
#include "ui/FormulaPicture.h"
#include "ui/NumEdit.h"
#include "ui/RadioGroup.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace vellorin;

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

// The editing calls a screen reader's tools make (AT-SPI's EditableText and the value).
enum class EditCall { Replace, Insert, Delete, Value };
Q_DECLARE_METATYPE(EditCall)

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool SanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool SanitizerBuild = true;
#else
constexpr bool SanitizerBuild = false;
#endif
#else
constexpr bool SanitizerBuild = false;
#endif

// Ends the process with a failure when a query does not return in time: a query that never
// returns must fail the suite, not hang it. The limit is for a plain build; a sanitizer build,
// several times slower, and on a busy machine, gets four times as long (half a minute was seen
// to run out there on calls that take a second or two).
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds plainLimit)
        : thread_([this, limit = SanitizerBuild ? 4 * plainLimit : plainLimit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "FAIL: no answer within %lld s to %s\n",
                               static_cast<long long>(limit.count()), current_.c_str());
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    void Asking(std::string query) {
        std::lock_guard lock(mutex_);
        current_ = std::move(query);
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::string current_;
    std::thread thread_;
};

struct Unit {
    QString text;
    int start;
    int end;
    bool operator==(const Unit&) const = default;
};

char* toString(const Unit& unit) {
    return QTest::toString(
        QStringLiteral("\"%1\" [%2, %3)").arg(unit.text).arg(unit.start).arg(unit.end));
}

enum class Query { At, Before, After };

Unit Ask(QAccessibleTextInterface* text, Query query, int offset,
         QAccessible::TextBoundaryType boundary) {
    Unit unit{{}, -7, -7};
    switch (query) {
    case Query::At:
        unit.text = text->textAtOffset(offset, boundary, &unit.start, &unit.end);
        break;
    case Query::Before:
        unit.text = text->textBeforeOffset(offset, boundary, &unit.start, &unit.end);
        break;
    case Query::After:
        unit.text = text->textAfterOffset(offset, boundary, &unit.start, &unit.end);
        break;
    }
    return unit;
}

// The characters (code points) [start, end) of text: how screen readers count.
QString Characters(const QString& text, int start, int end) {
    const QList<uint> all = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(all.constData()) + start,
                             end - start);
}

int CharacterCount(const QString& text) {
    return static_cast<int>(text.toUcs4().size());
}

// What reached the screen reader's side: every report that Update passed on.
struct Report {
    QAccessible::Event type;
    QObject* object;
    int position; // the caret, or where a change starts; -1 for other reports
    int end;      // a selection's end, -1 for other reports
};
std::vector<Report> reports;

void Record(QAccessibleEvent* event) {
    Report report{event->type(), event->object(), -1, -1};
    switch (event->type()) {
    case QAccessible::TextCaretMoved:
        report.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        break;
    case QAccessible::TextSelectionChanged:
        report.position = static_cast<QAccessibleTextSelectionEvent*>(event)->selectionStart();
        report.end = static_cast<QAccessibleTextSelectionEvent*>(event)->selectionEnd();
        break;
    case QAccessible::TextInserted:
        report.position = static_cast<QAccessibleTextInsertEvent*>(event)->changePosition();
        break;
    case QAccessible::TextRemoved:
        report.position = static_cast<QAccessibleTextRemoveEvent*>(event)->changePosition();
        break;
    default:
        break;
    }
    reports.push_back(report);
}

const QAccessible::TextBoundaryType AllBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextQueryAnswers_data();
    void everyTextQueryAnswers();
    void unitsOfTheResultLine_data();
    void unitsOfTheResultLine();
    void attributeRunCoversTheText();
    void offsetsCountCharacters_data();
    void offsetsCountCharacters();
    void reportsCountCharacters();
    void characterBoxesMatchTheLayout_data();
    void characterBoxesMatchTheLayout();
    void longTextAnswersAtOnce_data();
    void longTextAnswersAtOnce();
    void characterBoxesOneCallAtATime();
    void editingCallsTakeTextAsAPaste_data();
    void editingCallsTakeTextAsAPaste();
    void decimalsBoxFocusOnItsText();
    void windowIsAFrame();
    void fieldsNamedByTheirMeaning();
    void renamedFieldsAreNewObjects();
    void decimalsBoxNamedOnce();
    void everyFocusableControlNamed();
    void resultAnnounced();
    void escapeAndDirectionAnnounced();
    void failureAnnouncesNothing();

private:
    QAccessibleTextInterface* TextOf(QWidget* widget) const;
    QLineEdit* Field(const QString& name) const;
    QString Name(QWidget* widget) const;

    ConversionState state_;
    std::unique_ptr<TForm1> form_;
    QAccessible::UpdateHandler update_ = nullptr; // what Qt's reports go through
};

void AccessibilityTest::initTestCase() {
    // Reports that Update passes on reach Record, as they would reach the screen reader.
    QAccessible::installUpdateHandler(&Record);
    InstallAccessibleInterfaces();
    update_ = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(update_);
    QVERIFY(update_ && update_ != &Record);
}

void AccessibilityTest::init() {
    DecimalSeparator::Set(QStringLiteral(","));
    state_ = ConversionState{};
    form_ = std::make_unique<TForm1>(state_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void AccessibilityTest::cleanup() {
    form_.reset();
}

QAccessibleTextInterface* AccessibilityTest::TextOf(QWidget* widget) const {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->textInterface() : nullptr;
}

QString AccessibilityTest::Name(QWidget* widget) const {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

void AccessibilityTest::everyTextQueryAnswers_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one_digit") << QStringLiteral("5");
    QTest::newRow("number") << QStringLiteral("-53,1301");
    QTest::newRow("result_line") << QStringLiteral("5,0000 e^ j 53,1301");
    QTest::newRow("blanks_around") << QStringLiteral("  1  2  ");
    QTest::newRow("only_blanks") << QStringLiteral("   ");
    QTest::newRow("surrogate_pair") << QStringLiteral("1😀2");
}

// Every query a screen reader can make of every single-line field, at every offset from before
// the text to past its end, in every kind of unit, answers at once with a piece of the text.
void AccessibilityTest::everyTextQueryAnswers() {
    QFETCH(QString, text);
    Watchdog watchdog(std::chrono::seconds(20));
    const int n = CharacterCount(text);
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(form_->NumEdit1), static_cast<QLineEdit*>(form_->NumEdit2),
          form_->Edit3, form_->ComboBox1->lineEdit()}) {
        edit->setText(text);
        QAccessibleTextInterface* iface = TextOf(edit);
        QVERIFY2(iface, qPrintable(edit->objectName()));
        QCOMPARE(iface->characterCount(), n);
        QCOMPARE(iface->text(0, n), text);
        for (const QAccessible::TextBoundaryType boundary : AllBoundaries) {
            for (int offset = -2; offset <= n + 2; ++offset) {
                const QString where = QStringLiteral("%1 offset %2 boundary %3")
                                          .arg(edit->objectName())
                                          .arg(offset)
                                          .arg(boundary);
                watchdog.Asking(where.toStdString());
                const Unit at = Ask(iface, Query::At, offset, boundary);
                const Unit before = Ask(iface, Query::Before, offset, boundary);
                const Unit after = Ask(iface, Query::After, offset, boundary);
                for (const Unit& unit : {at, before, after}) {
                    QVERIFY2(0 <= unit.start && unit.start <= unit.end && unit.end <= n,
                             qPrintable(where));
                    QCOMPARE(unit.text, Characters(text, unit.start, unit.end));
                }
                const bool inside = 0 <= offset && offset < n;
                const bool caretAtEnd = n > 0 && offset == n;
                if (inside) {
                    QVERIFY2(at.start <= offset && offset < at.end, qPrintable(where));
                } else if (caretAtEnd && boundary != QAccessible::CharBoundary) {
                    QVERIFY2(!at.text.isEmpty() && at.end == n, qPrintable(where));
                } else {
                    QVERIFY2(at.text.isEmpty(), qPrintable(where));
                }
                // Neighbouring units touch: nothing is skipped, nothing read twice.
                if (!at.text.isEmpty() && !before.text.isEmpty()) QCOMPARE(before.end, at.start);
                if (!at.text.isEmpty() && !after.text.isEmpty()) QCOMPARE(after.start, at.end);
                if (!at.text.isEmpty() && at.start > 0) QVERIFY(!before.text.isEmpty());
                if (!at.text.isEmpty() && at.end < n) QVERIFY(!after.text.isEmpty());
            }
        }
    }
}

void AccessibilityTest::unitsOfTheResultLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Unit>("before");
    QTest::addColumn<Unit>("at");
    QTest::addColumn<Unit>("after");
    const QString line = QStringLiteral("5,0000 e^ j 53,1301");
    const auto word = QAccessible::WordBoundary;
    const auto character = QAccessible::CharBoundary;
    QTest::newRow("word_at_start")
        << line << word << 0 << Unit{"", 0, 0} << Unit{"5,0000 ", 0, 7} << Unit{"e^ ", 7, 10};
    QTest::newRow("word_on_its_blank")
        << line << word << 6 << Unit{"", 0, 0} << Unit{"5,0000 ", 0, 7} << Unit{"e^ ", 7, 10};
    QTest::newRow("word_in_the_middle") << line << word << 10 << Unit{"e^ ", 7, 10}
                                        << Unit{"j ", 10, 12} << Unit{"53,1301", 12, 19};
    // Orca's word navigation asks at the caret at the end: Qt 6.4 never answered this.
    QTest::newRow("word_at_the_end")
        << line << word << 19 << Unit{"j ", 10, 12} << Unit{"53,1301", 12, 19} << Unit{"", 19, 19};
    QTest::newRow("word_past_the_end")
        << line << word << 20 << Unit{"", 19, 19} << Unit{"", 19, 19} << Unit{"", 19, 19};
    QTest::newRow("leading_blanks") << QStringLiteral("  -3") << word << 1 << Unit{"", 0, 0}
                                    << Unit{"  ", 0, 2} << Unit{"-3", 2, 4};
    QTest::newRow("char_at_the_end")
        << line << character << 19 << Unit{"1", 18, 19} << Unit{"", 19, 19} << Unit{"", 19, 19};
    QTest::newRow("char_before_the_start")
        << line << character << -1 << Unit{"", 0, 0} << Unit{"", 0, 0} << Unit{"", 0, 0};
    QTest::newRow("char_beyond_the_bmp")
        << QStringLiteral("1😀2") << character << 1 << Unit{"1", 0, 1}
        << Unit{QStringLiteral("😀"), 1, 2} << Unit{"2", 2, 3};
    QTest::newRow("word_after_emoji")
        << QStringLiteral("😀😀 end") << word << 4 << Unit{QStringLiteral("😀😀 "), 0, 3}
        << Unit{"end", 3, 6} << Unit{"", 6, 6};
    QTest::newRow("line_is_the_text") << line << QAccessible::LineBoundary << 19 << Unit{"", 0, 0}
                                      << Unit{line, 0, 19} << Unit{"", 19, 19};
    QTest::newRow("empty_text") << QString() << word << 0 << Unit{"", 0, 0} << Unit{"", 0, 0}
                                << Unit{"", 0, 0};
}

void AccessibilityTest::unitsOfTheResultLine() {
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, offset);
    QFETCH(Unit, before);
    QFETCH(Unit, at);
    QFETCH(Unit, after);
    Watchdog watchdog(std::chrono::seconds(20));
    watchdog.Asking(QTest::currentDataTag());
    form_->Edit3->setText(text);
    QAccessibleTextInterface* iface = TextOf(form_->Edit3);
    QCOMPARE(Ask(iface, Query::At, offset, boundary), at);
    QCOMPARE(Ask(iface, Query::Before, offset, boundary), before);
    QCOMPARE(Ask(iface, Query::After, offset, boundary), after);
}

// Orca reads a value by its attribute runs; a run shorter than the text cut the last digit.
void AccessibilityTest::attributeRunCoversTheText() {
    for (const QString& text :
         {QString(), QStringLiteral("5"), QStringLiteral("53,1301"), QStringLiteral("1😀2😀")}) {
        form_->NumEdit1->setText(text);
        QAccessibleTextInterface* iface = TextOf(form_->NumEdit1);
        for (int offset = 0; offset <= CharacterCount(text); ++offset) {
            int start = -1;
            int end = -1;
            iface->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, CharacterCount(text));
        }
    }
}

QLineEdit* AccessibilityTest::Field(const QString& name) const {
    if (name == QLatin1String("A")) return form_->NumEdit1;
    if (name == QLatin1String("B")) return form_->NumEdit2;
    if (name == QLatin1String("result")) return form_->Edit3;
    return form_->ComboBox1->lineEdit();
}

void AccessibilityTest::offsetsCountCharacters_data() {
    QTest::addColumn<QString>("field");
    for (const char* field : {"A", "B", "result", "decimals"})
        QTest::newRow(field) << QString::fromLatin1(field);
}

// Every offset and count is in characters, whatever UTF-16 makes of them: an emoji is one
// character, not two (Orca read such a value one character short for each).
void AccessibilityTest::offsetsCountCharacters() {
    QFETCH(QString, field);
    QLineEdit* edit = Field(field);
    const QString pasted = QStringLiteral("1 ").repeated(500) + QStringLiteral("😀😀 end");
    edit->setText(pasted);
    QAccessibleTextInterface* iface = TextOf(edit);
    QCOMPARE(iface->characterCount(), 1006);
    QCOMPARE(iface->text(0, 1006), pasted);
    QCOMPARE(iface->text(1000, -1), QStringLiteral("😀😀 end"));
    QCOMPARE(iface->cursorPosition(), 1006);
    QCOMPARE(Ask(iface, Query::At, 1001, QAccessible::CharBoundary),
             (Unit{QStringLiteral("😀"), 1001, 1002}));
    QCOMPARE(Ask(iface, Query::At, 1006, QAccessible::WordBoundary), (Unit{"end", 1003, 1006}));
    QCOMPARE(Ask(iface, Query::Before, 1004, QAccessible::WordBoundary),
             (Unit{QStringLiteral("😀😀 "), 1000, 1003}));
    QCOMPARE(Ask(iface, Query::At, 1006, QAccessible::LineBoundary), (Unit{pasted, 0, 1006}));
    int start = -1;
    int end = -1;
    iface->attributes(1004, &start, &end);
    QCOMPARE(end, 1006);
    QVERIFY(iface->characterRect(1005).isValid());
    QVERIFY(!iface->characterRect(1006).isValid());

    iface->setCursorPosition(1002);
    QCOMPARE(edit->cursorPosition(), 1004);
    QCOMPARE(iface->cursorPosition(), 1002);
    const QRect box = iface->characterRect(1003);
    QCOMPARE(iface->offsetAtPoint(QPoint(box.left(), box.center().y())), 1003);

    iface->setSelection(0, 1000, 1002);
    QCOMPARE(edit->selectedText(), QStringLiteral("😀😀"));
    iface->selection(0, &start, &end);
    QCOMPARE(start, 1000);
    QCOMPARE(end, 1002);

    if (edit->isReadOnly()) return;
    QAccessible::queryAccessibleInterface(edit)->editableTextInterface()->replaceText(1000, 1002,
                                                                                      "77");
    QCOMPARE(edit->text(), QStringLiteral("1 ").repeated(500) + QStringLiteral("77 end"));
}

// What the screen reader is told of a field's caret, selection and changes is in characters
// too. Qt's line edit reports them at UTF-16 positions (Qt's own reports reach Update only while
// a screen reader listens, so they are made here as the line edit makes them).
void AccessibilityTest::reportsCountCharacters() {
    TNumEdit* edit = form_->NumEdit2;
    edit->setText(QStringLiteral("1😀2😀")); // units: 1 at 0, 😀 at 1, 2 at 3, 😀 at 4, end 6
    QAccessibleTextCursorEvent caret(edit, 4);
    QAccessibleTextSelectionEvent selection(edit, 1, 6);
    QAccessibleTextInsertEvent inserted(edit, 3, QStringLiteral("5"));
    QAccessibleTextRemoveEvent removed(edit, 4, QStringLiteral("😀"));
    struct Expected {
        QAccessibleEvent* event;
        int position;
        int end;
    };
    for (const Expected& e : {Expected{&caret, 3, -1}, Expected{&selection, 1, 4},
                              Expected{&inserted, 2, -1}, Expected{&removed, 3, -1}}) {
        reports.clear();
        update_(e.event);
        QCOMPARE(reports.size(), size_t{1});
        QCOMPARE(reports[0].type, e.event->type());
        QCOMPARE(reports[0].object, edit);
        QCOMPARE(reports[0].position, e.position);
        QCOMPARE(reports[0].end, e.end);
    }
}

void AccessibilityTest::characterBoxesMatchTheLayout_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("result_line") << QStringLiteral("5,0000 e^ j 53,1301");
    QTest::newRow("emoji") << QStringLiteral("1😀2 😀-");
    QTest::newRow("scrolled_to_its_end") << QStringLiteral("1234567890").repeated(30);
}

// A character's box is where Qt's own layout places it: its left edge is nearest the caret
// position before it, its right edge the one after it; boxes touch, and lie on the field's line.
void AccessibilityTest::characterBoxesMatchTheLayout() {
    QFETCH(QString, text);
    TNumEdit* edit = form_->NumEdit2;
    edit->setText(text);
    edit->repaint(); // a long text scrolls to show its caret
    QAccessibleTextInterface* iface = TextOf(edit);
    const QRect field(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    const int n = CharacterCount(text);
    int visible = 0;
    for (int i = 0; i < n; ++i) {
        const QRect box = iface->characterRect(i);
        QVERIFY2(box.height() > 0 && box.top() >= field.top() && box.bottom() <= field.bottom(),
                 qPrintable(QString::number(i)));
        if (i + 1 < n) QCOMPARE(iface->characterRect(i + 1).left(), box.left() + box.width());
        if (box.left() < field.left() || box.right() > field.right()) continue;
        ++visible;
        const int y = box.center().y();
        QCOMPARE(iface->offsetAtPoint(QPoint(box.left(), y)), i);
        QCOMPARE(iface->offsetAtPoint(QPoint(box.left() + box.width(), y)), i + 1);
    }
    QVERIFY(visible >= std::min(n, 8));
    QVERIFY(!iface->characterRect(n).isValid());
    QVERIFY(!iface->characterRect(-1).isValid());
}

void AccessibilityTest::longTextAnswersAtOnce_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("digits") << QString(200000, u'7');
    QTest::newRow("emoji_among_digits") << QStringLiteral("123456789😀").repeated(20000);
    QTest::newRow("words") << QStringLiteral("1 ").repeated(100000);
}

// A screen reader's queries on a pasted text of 200 000 characters answer at once: the range
// extents of the whole text (Qt asks for each character's box in turn, and each once measured
// the text from its start: hours), every kind of unit at its ends and middle, the caret, the
// selection, the attribute run, the point under a box.
void AccessibilityTest::longTextAnswersAtOnce() {
    QFETCH(QString, text);
    Watchdog watchdog(std::chrono::seconds(60));
    const int n = CharacterCount(text);
    for (TNumEdit* edit : {form_->NumEdit1, form_->NumEdit2}) {
        const std::string where = edit->objectName().toStdString() + ' ';
        edit->setText(text);
        QAccessibleTextInterface* iface = TextOf(edit);
        watchdog.Asking(where + "text");
        QCOMPARE(iface->characterCount(), n);
        QCOMPARE(iface->text(0, -1), text);
        for (const QAccessible::TextBoundaryType boundary : AllBoundaries) {
            for (const int offset : {0, 1, n / 2, n - 1, n}) {
                watchdog.Asking(where + "units at " + std::to_string(offset));
                for (const Query query : {Query::At, Query::Before, Query::After}) {
                    const Unit unit = Ask(iface, query, offset, boundary);
                    QVERIFY(0 <= unit.start && unit.start <= unit.end && unit.end <= n);
                    QCOMPARE(unit.text.size() > 0, unit.end > unit.start);
                }
            }
        }
        for (const int cursor : {n, n / 2}) {
            iface->setCursorPosition(cursor);
            edit->repaint();
            watchdog.Asking(where + "range extents, caret at " + std::to_string(cursor));
            QRect range = iface->characterRect(0);
            for (int i = 1; i <= n; ++i)
                range |= iface->characterRect(i);
            QCOMPARE(range.left(), iface->characterRect(0).left());
            QCOMPARE(range.right(), iface->characterRect(n - 1).right());
            watchdog.Asking(where + "point, caret at " + std::to_string(cursor));
            const QRect box = iface->characterRect(cursor - 1);
            QCOMPARE(iface->offsetAtPoint(QPoint(box.left(), box.center().y())), cursor - 1);
        }
        watchdog.Asking(where + "caret, selection, attributes");
        QCOMPARE(iface->cursorPosition(), n / 2);
        iface->setSelection(0, 1, n - 1);
        int start = -1;
        int end = -1;
        iface->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, n - 1);
        iface->attributes(n / 2, &start, &end);
        QCOMPARE(end, n);
    }
}

// Flat review asks for a long text's character boxes one call at a time, and each call reaches
// the program as an event of its own: each box costs what a short text's does (each once laid
// the whole text out again, milliseconds a box on 200 000 characters, so that reviewing the
// current character took minutes), and the boxes still follow the text where the field scrolls
// it when it paints.
void AccessibilityTest::characterBoxesOneCallAtATime() {
    constexpr int Calls = 50000;
    constexpr int Window = 1000; // the characters asked for, at the text's end
    const int n = 200000;
    TNumEdit* edit = form_->NumEdit1;
    QAccessibleTextInterface* iface = TextOf(edit);
    const QRect field(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    edit->setText(QString(n, u'7')); // the caret at the end, the text not yet scrolled to it
    iface->characterRect(n - 1);
    edit->repaint();
    QVERIFY(field.contains(iface->characterRect(n - 1)));
    std::vector<QRect> boxes;
    for (int i = 0; i < Window; ++i)
        boxes.push_back(iface->characterRect(n - 1 - i));

    // A box that laid the text out again took milliseconds: minutes for these calls. Correct
    // boxes take a second or two.
    Watchdog watchdog(std::chrono::seconds(30));
    watchdog.Asking(std::to_string(Calls) + " character boxes, an event before each");
    for (int i = 0; i < Calls; ++i) {
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QCOMPARE(iface->characterRect(n - 1 - i % Window), boxes[i % Window]);
    }
}

void AccessibilityTest::editingCallsTakeTextAsAPaste_data() {
    QTest::addColumn<EditCall>("call");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    const QString longest(250000, u'7');
    const QString tooLong(250001, u'7');
    QTest::newRow("set_contents_two_lines") << EditCall::Replace << "5" << 0 << 1 << "12\n34"
                                            << "12";
    QTest::newRow("set_contents_fills_the_field")
        << EditCall::Replace << "5" << 0 << 1 << longest << longest;
    QTest::newRow("set_contents_too_long") << EditCall::Replace << "5" << 0 << 1 << tooLong << "5";
    QTest::newRow("replace_a_range") << EditCall::Replace << "1234" << 1 << 3 << "5\r\n6"
                                     << "154";
    QTest::newRow("insert_two_lines") << EditCall::Insert << "5" << 1 << 1 << "12\r\n34"
                                      << "512";
    QTest::newRow("insert_too_long") << EditCall::Insert << "5" << 1 << 1 << longest << "5";
    const QString withEmoji = QStringLiteral("1😀2");
    QTest::newRow("insert_after_emoji_counts_characters")
        << EditCall::Insert << withEmoji << 2 << 2 << "3\n4" << QStringLiteral("1😀32");
    QTest::newRow("delete") << EditCall::Delete << "123" << 0 << 1 << QString() << "23";
    QTest::newRow("value_two_lines") << EditCall::Value << "5" << 0 << 0 << "12\n34"
                                     << "12";
    QTest::newRow("value_too_long") << EditCall::Value << "5" << 0 << 0 << tooLong << "5";
}

// What an accessibility tool writes into a number field (dictation, an on-screen keyboard, a
// screen reader's "set text") is taken as a paste: its first line, or nothing where the field
// would grow past 250 000 characters; offsets count characters.
void AccessibilityTest::editingCallsTakeTextAsAPaste() {
    QFETCH(EditCall, call);
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, after);
    for (TNumEdit* field : {form_->NumEdit1, form_->NumEdit2}) {
        field->setText(before);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
        QVERIFY(editable);
        switch (call) {
        case EditCall::Replace:
            editable->replaceText(start, end, text);
            break;
        case EditCall::Insert:
            editable->insertText(start, text);
            break;
        case EditCall::Delete:
            editable->deleteText(start, end);
            break;
        case EditCall::Value:
            iface->setText(QAccessible::Value, text);
            break;
        }
        QCOMPARE(field->text(), after);
    }
}

// The focus of the decimals box is reported on its text, where the caret is: a screen reader
// that heard only of the box kept its text unfocused and dropped its caret moves from the second
// visit on, and after an error box.
void AccessibilityTest::decimalsBoxFocusOnItsText() {
    QLineEdit* text = form_->ComboBox1->lineEdit();
    form_->NumEdit1->setFocus();
    QTRY_VERIFY(form_->NumEdit1->hasFocus());
    QTest::keyClick(form_->NumEdit1, Qt::Key_Backtab);
    QTRY_VERIFY(form_->ComboBox1->hasFocus());
    QVERIFY(QAccessible::queryAccessibleInterface(text)->state().focused);

    // Qt reports the focus on the box.
    QAccessibleEvent focus(form_->ComboBox1, QAccessible::Focus);
    reports.clear();
    update_(&focus);
    QCOMPARE(reports.size(), size_t{1});
    QCOMPARE(reports[0].type, QAccessible::Focus);
    QCOMPARE(reports[0].object, text);

    QAccessibleEvent other(form_->NumEdit1, QAccessible::Focus);
    reports.clear();
    update_(&other);
    QCOMPARE(reports.size(), size_t{1});
    QCOMPARE(reports[0].object, form_->NumEdit1);
}

void AccessibilityTest::windowIsAFrame() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Vellorin 3"));
    QCOMPARE(QAccessible::queryAccessibleInterface(form_->Image1)->role(), QAccessible::Graphic);
    QCOMPARE(Name(form_->Image1),
             QStringLiteral("Формула: A умножить на e в степени jB равно альфа плюс j бета"));
}

// Orca speaks a field by the name of the label it is labelled by, so each label carries what
// its field holds in the chosen direction.
void AccessibilityTest::fieldsNamedByTheirMeaning() {
    struct Expected {
        int direction;
        QString first;
        QString second;
        QString secondDescribes;
    };
    for (const Expected& e :
         {Expected{ExpToAlg, QStringLiteral("A, модуль"), QStringLiteral("B, угол в градусах"),
                   QStringLiteral("Угол в градусах")},
          Expected{AlgToExp, QStringLiteral("A, действительная часть"),
                   QStringLiteral("B, мнимая часть"), QStringLiteral("Мнимая часть")}}) {
        form_->RadioGroup1->SetItemIndex(e.direction);
        for (auto [label, field, name] : {std::tuple{form_->Label1, form_->NumEdit1, e.first},
                                          std::tuple{form_->Label2, form_->NumEdit2, e.second}}) {
            QCOMPARE(label->buddy(), field);
            QCOMPARE(Name(label), name);
            QCOMPARE(Name(field), name);
            const auto labels =
                QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels[0].first->text(QAccessible::Name), name);
        }
        QVERIFY(QAccessible::queryAccessibleInterface(form_->NumEdit2)
                    ->text(QAccessible::Description)
                    .startsWith(e.secondDescribes));
    }
}

// A direction change gives each field a new accessible object, read afresh: a screen reader
// that keeps what it last read of an object would say the old direction's name and description.
void AccessibilityTest::renamedFieldsAreNewObjects() {
    const auto id = [](QWidget* widget) {
        return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget));
    };
    form_->RadioGroup1->SetItemIndex(ExpToAlg);
    form_->RadioGroup1->Item(0)->setFocus();
    QTRY_VERIFY(form_->RadioGroup1->Item(0)->hasFocus());
    const QAccessible::Id first = id(form_->NumEdit1), second = id(form_->NumEdit2);
    QTest::keyClick(form_->RadioGroup1->Item(0), Qt::Key_Down);
    QTRY_VERIFY(form_->NumEdit1->hasFocus());
    QVERIFY(id(form_->NumEdit1) != first);
    QVERIFY(id(form_->NumEdit2) != second);
    QCOMPARE(Name(form_->NumEdit1), QStringLiteral("A, действительная часть"));
    // The focus keeps its object: renaming the field that has the keyboard makes none.
    const QAccessible::Id focused = id(form_->NumEdit1);
    form_->RadioGroup1->SetItemIndex(ExpToAlg);
    QCOMPARE(id(form_->NumEdit1), focused);
}

// The box is named by its label; its text field adds no second name.
void AccessibilityTest::decimalsBoxNamedOnce() {
    const auto labels =
        QAccessible::queryAccessibleInterface(form_->ComboBox1)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first->text(QAccessible::Name),
             QStringLiteral("Количество знаков после запятой"));
    QCOMPARE(Name(form_->ComboBox1->lineEdit()), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(form_->ComboBox1->lineEdit())
                 ->text(QAccessible::Value),
             QStringLiteral("4"));
}

void AccessibilityTest::everyFocusableControlNamed() {
    QCOMPARE(Name(form_->Edit3), QStringLiteral("Результаты перевода"));
    QCOMPARE(Name(form_->Button1), QStringLiteral("Перевести"));
    QCOMPARE(Name(form_->RadioGroup1), QStringLiteral("Направление перевода"));
    QCOMPARE(Name(form_->RadioGroup1->Item(1)), QStringLiteral("с алгебраической в показательную"));
    for (QWidget* w : form_->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisible() || w->focusProxy()) continue;
        if (w == form_->ComboBox1->lineEdit()) continue; // named by the box
        QVERIFY2(!Name(w).isEmpty(), qPrintable(w->objectName()));
    }
}

// Each completed conversion is announced whole, by every trigger, where the focus goes.
void AccessibilityTest::resultAnnounced() {
    TAnnouncer* announcer = form_->Announcer;
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    QVERIFY(!announcer->isVisible());

    form_->RadioGroup1->SetItemIndex(AlgToExp);
    form_->NumEdit1->setText(QStringLiteral("3"));
    form_->NumEdit2->setText(QStringLiteral("4"));
    form_->NumEdit2->setFocus();
    QTest::keyClick(form_->NumEdit2, Qt::Key_Return);
    QVERIFY(announcer->isVisible());
    QCOMPARE(Name(announcer), QStringLiteral("Результат: 5,0000 e^ j 53,1301"));

    form_->NumEdit2->setText(QStringLiteral("-4"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(Name(announcer), QStringLiteral("Результат: 5,0000 e^-j 53,1301"));
}

void AccessibilityTest::escapeAndDirectionAnnounced() {
    TAnnouncer* announcer = form_->Announcer;
    form_->RadioGroup1->Item(0)->setFocus();
    QTest::keyClick(form_->RadioGroup1->Item(0), Qt::Key_Down);
    QCOMPARE(Name(announcer),
             QStringLiteral("Направление перевода: с алгебраической в показательную"));

    form_->NumEdit1->setText(QStringLiteral("1"));
    QTest::keyClick(form_->NumEdit1, Qt::Key_Escape);
    QCOMPARE(Name(announcer), QStringLiteral("Поля очищены"));
}

// A failure is told by the error box; nothing is announced as if a conversion had completed.
void AccessibilityTest::failureAnnouncesNothing() {
    ErrorBoxWatcher boxes;
    form_->NumEdit1->setText(QString(40, u'9'));
    form_->NumEdit2->setText(QStringLiteral("1"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTRY_COMPARE(boxes.boxes.size(), size_t{1});
    QVERIFY(!form_->Announcer->isVisible());
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
