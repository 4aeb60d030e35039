// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit1.h"

#include "platform/NumericText.h"
#include "ui/Announcer.h"
#include "ui/DecimalSeparator.h"
#include "ui/ErrorBox.h"
#include "ui/Errors.h"
#include "ui/Fonts.h"
#include "ui/FormulaPicture.h"
#include "ui/NumEdit.h"
#include "ui/RadioGroup.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vellorin {

namespace {

template <class Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Tahoma(13, bold));
    label->move(left, top);
    label->adjustSize(); // labels size themselves to their text
    return label;
}

} // namespace

TForm1::TForm1(ConversionState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vellorin 3"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(298, 194);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(WindowFont());

    CreateComponents();
    ConnectHandlers();
    FormCreate();
}

void TForm1::CreateComponents() {
    Label1 = MakeLabel(this, "Label1", QStringLiteral("A"), 10, 10);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("B"), 10, 35);
    Image1 = Place(new FormulaPicture(FormulaPicture::Formula::ExponentialToAlgebraic, this),
                   "Image1", 152, 8, 137, 44);

    RadioGroup1 = Place(new TRadioGroup(QStringLiteral("Направление перевода"),
                                        {QStringLiteral("с показательной в алгебраическую"),
                                         QStringLiteral("с алгебраической в показательную")},
                                        this),
                        "RadioGroup1", 8, 56, 281, 57);
    RadioGroup1->setFont(Tahoma(13));
    RadioGroup1->SetItemIndex(0);

    Label3 = MakeLabel(this, "Label3", QStringLiteral("Результаты перевода"), 72, 140, true);
    Edit3 = Place(new QLineEdit(this), "Edit3", 8, 160, 201, 24);
    Edit3->setFont(Tahoma(13));
    Edit3->setReadOnly(true);
    Button1 =
        Place(new QPushButton(QStringLiteral("Перевести"), this), "Button1", 216, 160, 75, 25);
    Button1->setAutoDefault(true); // Enter presses the button when it has the focus
    Label4 = MakeLabel(this, "Label4", QStringLiteral("Количество знаков после запятой"), 8, 122);

    ComboBox1 = Place(new QComboBox(this), "ComboBox1", 232, 120, 57, 21);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr);
    ComboBox1->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                         QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    ComboBox1->setCurrentIndex(3);

    Image2 = Place(new FormulaPicture(FormulaPicture::Formula::AlgebraicToExponential, this),
                   "Image2", 152, 8, 137, 44);
    NumEdit1 = Place(new TNumEdit(this), "NumEdit1", 24, 8, 121, 21);
    NumEdit2 = Place(new TNumEdit(this), "NumEdit2", 24, 32, 121, 21);
    Announcer = new TAnnouncer(this);

    Label1->setBuddy(NumEdit1);
    Label2->setBuddy(NumEdit2);
    Label3->setBuddy(Edit3);
    Label4->setBuddy(ComboBox1);
    RadioGroup1->setAccessibleName(RadioGroup1->title());
    Edit3->setAccessibleName(Label3->text());
    Edit3->setAccessibleDescription(
        QStringLiteral("Число в другой форме записи; Ctrl+C копирует его"));
    Button1->setAccessibleName(Button1->text());
    Button1->setAccessibleDescription(QStringLiteral("Перевести число в другую форму записи"));
    ComboBox1->setAccessibleName(Label4->text());
    for (FormulaPicture* image : {Image1, Image2}) {
        image->setAccessibleName(QStringLiteral("Формула: ") + image->Spoken());
        image->setAccessibleDescription(QStringLiteral("Какое число вводится в каждое поле"));
    }

    // Tab order: the direction, the result, the button, the decimals, field A, field B.
    QWidget::setTabOrder(RadioGroup1->Item(0), RadioGroup1->Item(1));
    QWidget::setTabOrder(RadioGroup1->Item(1), Edit3);
    QWidget::setTabOrder(Edit3, Button1);
    QWidget::setTabOrder(Button1, ComboBox1);
    QWidget::setTabOrder(ComboBox1, NumEdit1);
    QWidget::setTabOrder(NumEdit1, NumEdit2);
}

void TForm1::ConnectHandlers() {
    // Every handler runs through RunHandler, so a failure ends it and reaches the error box.
    const auto handler = [this](void (TForm1::*method)()) {
        return [this, method] { RunHandler([&] { (this->*method)(); }); };
    };
    connect(RadioGroup1, &TRadioGroup::Click, this, handler(&TForm1::RadioGroup1Click));
    connect(Button1, &QPushButton::clicked, this, handler(&TForm1::Button1Click));
    // A choice from the list (mouse or arrow keys) and an edit by the user; the initial item was
    // set before these connections, so start-up raises no change.
    connect(ComboBox1, &QComboBox::activated, this, handler(&TForm1::ComboBox1Change));
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, handler(&TForm1::ComboBox1Change));
    connect(NumEdit1, &TNumEdit::KeyDown, this,
            [this](int key) { RunHandler([&] { NumEdit1KeyDown(key); }); });
    connect(NumEdit2, &TNumEdit::KeyDown, this,
            [this](int key) { RunHandler([&] { NumEdit2KeyDown(key); }); });
}

bool TForm1::event(QEvent* event) {
    // The window becomes the active form once, when it is first shown; returning from the
    // error box or from another program does not make it so again.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        RunHandler([this] { FormActivate(); });
    }
    return QWidget::event(event);
}

void TForm1::FormCreate() {
    Image1->setVisible(true);
    Image2->setVisible(false);
    NameFields();
}

void TForm1::NameFields() {
    const bool algebraicToExp = RadioGroup1->ItemIndex() == AlgToExp;
    const QString first =
        algebraicToExp ? QStringLiteral("A, действительная часть") : QStringLiteral("A, модуль");
    const QString second =
        algebraicToExp ? QStringLiteral("B, мнимая часть") : QStringLiteral("B, угол в градусах");
    // Orca speaks a field by the name of its label.
    Label1->setAccessibleName(first);
    NumEdit1->setAccessibleName(first);
    Label2->setAccessibleName(second);
    NumEdit2->setAccessibleName(second);
    NumEdit1->setAccessibleDescription(
        algebraicToExp ? QStringLiteral("Действительная часть числа в алгебраической форме")
                       : QStringLiteral("Модуль числа в показательной форме"));
    NumEdit2->setAccessibleDescription(
        algebraicToExp ? QStringLiteral("Мнимая часть; Enter переводит в показательную форму")
                       : QStringLiteral("Угол в градусах; Enter переводит в алгебраическую форму"));
}

void TForm1::FormActivate() {
    NumEdit1->setFocus();
}

void TForm1::RadioGroup1Click() {
    const bool algebraicToExp = RadioGroup1->ItemIndex() == AlgToExp;
    Image1->setVisible(!algebraicToExp);
    Image2->setVisible(algebraicToExp);
    NameFields();
    NumEdit1->setFocus();
    Announcer->Announce(RadioGroup1->title() + QStringLiteral(": ") +
                        RadioGroup1->Item(RadioGroup1->ItemIndex())->text());
}

void TForm1::Button1Click() {
    GuardedConversion();
}

void TForm1::ComboBox1Change() {
    GuardedConversion();
}

void TForm1::GuardedConversion() {
    if (NumEdit1->text().isEmpty() || NumEdit2->text().isEmpty()) {
        NumEdit1->setFocus();
        return;
    }
    RunConversion();
}

void TForm1::RunConversion() {
    const QString decimalsText = ComboBox1->currentText();
    const std::optional<std::int32_t> decimals = ParseInteger(decimalsText.toStdString());
    if (!decimals)
        throw EConvertError(
            QStringLiteral("\"%1\" — не целое число").arg(decimalsText).toStdString());
    state_.Decimals = *decimals;

    const int direction = RadioGroup1->ItemIndex();
    // Not redundant: with no direction selected nothing is read, and reading a field has effects
    // of its own (unparsable text is cleared, an overflow ends the handler).
    if (direction == ExpToAlg || direction == AlgToExp) {
        const float first = NumEdit1->Numb();
        const float second = NumEdit2->Numb();
        if (const auto line = Convert(state_, direction, first, second, DecimalSeparator::Utf8())) {
            Edit3->setText(QString::fromStdString(*line));
            Edit3->setCursorPosition(0); // a long result shows its first digits
        }
    }
    NumEdit1->setFocus();
    Announcer->Announce(QStringLiteral("Результат: ") + Edit3->text());
}

void TForm1::NumEdit1KeyDown(int key) {
    if (key == Code(VirtualKey::Return) && !NumEdit1->text().isEmpty())
        NumEdit2->setFocus();
    else
        NumEdit1->setFocus();
    if (key == Code(VirtualKey::Escape)) ClearFields();
}

void TForm1::NumEdit2KeyDown(int key) {
    if (key == Code(VirtualKey::Return) && !NumEdit2->text().isEmpty()) RunConversion();
    if (key == Code(VirtualKey::Escape)) ClearFields();
}

void TForm1::ClearFields() {
    NumEdit1->clear();
    NumEdit2->clear();
    Edit3->clear();
    NumEdit1->setFocus();
    Announcer->Announce(QStringLiteral("Поля очищены"));
}

} // namespace vellorin
