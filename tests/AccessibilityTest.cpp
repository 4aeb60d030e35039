// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Accessibility.h"
#include "tests/ErrorBoxWatcher.h"
#include "ui/Announcer.h"
#include "ui/DecimalSeparator.h"
#include "ui/FormulaPicture.h"
#include "ui/NumEdit.h"
#include "ui/RadioGroup.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using namespace vellorin;

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

// Ends the process with a failure when a query does not return in time: a query that never
// returns must fail the suite, not hang it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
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
    void windowIsAFrame();
    void fieldsNamedByTheirMeaning();
    void decimalsBoxNamedOnce();
    void everyFocusableControlNamed();
    void resultAnnounced();
    void escapeAndDirectionAnnounced();
    void failureAnnouncesNothing();

private:
    QAccessibleTextInterface* TextOf(QWidget* widget) const;
    QString Name(QWidget* widget) const;

    ConversionState state_;
    std::unique_ptr<TForm1> form_;
};

void AccessibilityTest::initTestCase() {
    InstallAccessibleInterfaces();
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
    const int n = static_cast<int>(text.size());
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
                    QCOMPARE(unit.text, text.mid(unit.start, unit.end - unit.start));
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
    QTest::newRow("char_in_a_surrogate_pair")
        << QStringLiteral("1😀2") << character << 2 << Unit{"1", 0, 1}
        << Unit{QStringLiteral("😀"), 1, 3} << Unit{"2", 3, 4};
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
    for (const QString& text : {QString(), QStringLiteral("5"), QStringLiteral("53,1301")}) {
        form_->NumEdit1->setText(text);
        QAccessibleTextInterface* iface = TextOf(form_->NumEdit1);
        for (int offset = 0; offset <= text.size(); ++offset) {
            int start = -1;
            int end = -1;
            iface->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, static_cast<int>(text.size()));
        }
    }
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
