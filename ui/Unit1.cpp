// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit1.h"

#include "ui/Announcer.h"
#include "ui/BoldLabel.h"
#include "ui/ComboBox.h"
#include "ui/ErrorBox.h"
#include "ui/Fonts.h"
#include "ui/FormulaPicture.h"
#include "ui/NumEdit.h"
#include "ui/QtText.h"
#include "ui/RadioGroup.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vellorin {

namespace {

// Builds the main window at fixed positions and stands between its Qt controls and the behaviour
// object. Control signals go to behaviour_ through the lambdas of ConnectHandlers; behaviour_
// answers by calling the FormView methods, which read or change the controls. The constructor
// therefore creates the controls, connects them and only then calls FormCreate. Text crosses this
// boundary as UTF-8 and becomes QString on the Qt side.
template <class Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// The font must be set before adjustSize, which measures the text in it.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  bool bold = false) {
    auto* label = bold ? new TBoldLabel(text, parent) : new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Tahoma(13, bold));
    label->move(left, top);
    label->adjustSize(); // labels size themselves to their text
    return label;
}

} // namespace

// behaviour_ receives this window as its view before any control exists, and the control pointers
// have no value until CreateComponents sets them. No view method may run before that.
TForm1::TForm1(ConversionState& state, QWidget* parent)
    : QWidget(parent), behaviour_(state, *this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Q(texts::Caption));
    // CustomizeWindowHint drops the default decorations, so only the hints listed here apply;
    // there is no maximise button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(298, 194);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(WindowFont());

    CreateComponents();
    ConnectHandlers();
    behaviour_.FormCreate();
}

// Every control is a child of the window or of the radio group, so Qt deletes it with its parent.
// Siblings created later lie on top of earlier ones.
void TForm1::CreateComponents() {
    Label1 = MakeLabel(this, "Label1", Q(texts::LabelA), 10, 10);
    Label2 = MakeLabel(this, "Label2", Q(texts::LabelB), 10, 35);
    Image1 = Place(new FormulaPicture(FormulaPicture::Formula::ExponentialToAlgebraic, this),
                   "Image1", 152, 8, 137, 44);

    RadioGroup1 =
        Place(new TRadioGroup(
                  Q(texts::Direction),
                  {Q(texts::DirectionItems[ExpToAlg]), Q(texts::DirectionItems[AlgToExp])}, this),
              "RadioGroup1", 8, 56, 281, 57);
    RadioGroup1->setFont(Tahoma(13));
    // Selected before ConnectHandlers runs, so the Click this raises reaches no handler.
    RadioGroup1->SetItemIndex(0);

    Label3 = MakeLabel(this, "Label3", Q(texts::Results), 72, 140, true);
    Edit3 = Place(new QLineEdit(this), "Edit3", 8, 160, 201, 24);
    Edit3->setFont(Tahoma(13));
    Edit3->setReadOnly(true);
    Button1 = Place(new QPushButton(Q(texts::Convert), this), "Button1", 216, 160, 75, 25);
    Button1->setAutoDefault(true); // Enter presses the button when it has the focus
    Label4 = MakeLabel(this, "Label4", Q(texts::DecimalsLabel), 8, 122);

    ComboBox1 = Place(new TComboBox(this), "ComboBox1", 232, 120, 57, 21);
    for (const std::string_view item : texts::DecimalsItems)
        ComboBox1->addItem(Q(item));
    // The items must be in the list already, since the index refers to them.
    ComboBox1->setCurrentIndex(texts::DecimalsStartItem);

    // Takes the same rectangle as Image1; ShowFormula decides which of the two is seen.
    Image2 = Place(new FormulaPicture(FormulaPicture::Formula::AlgebraicToExponential, this),
                   "Image2", 152, 8, 137, 44);
    NumEdit1 = Place(new TNumEdit(this), "NumEdit1", 24, 8, 121, 21);
    NumEdit2 = Place(new TNumEdit(this), "NumEdit2", 24, 32, 121, 21);
    Announcer = new TAnnouncer(this);

    // The buddies are set here because the labels are created before the fields they belong to.
    Label1->setBuddy(NumEdit1);
    Label2->setBuddy(NumEdit2);
    Label3->setBuddy(Edit3);
    Label4->setBuddy(ComboBox1);
    RadioGroup1->setAccessibleName(RadioGroup1->title());
    Edit3->setAccessibleName(Label3->text());
    Edit3->setAccessibleDescription(Q(texts::ResultDescription));
    Button1->setAccessibleName(Button1->text());
    Button1->setAccessibleDescription(Q(texts::ConvertDescription));
    ComboBox1->setAccessibleName(Label4->text());
    for (FormulaPicture* image : {Image1, Image2}) {
        image->setAccessibleName(Q(texts::FormulaPrefix) + image->Spoken());
        image->setAccessibleDescription(Q(texts::FormulaDescription));
    }

    // Tab order: the direction, the result, the button, the decimals, field A, field B.
    QWidget::setTabOrder(RadioGroup1->Item(0), RadioGroup1->Item(1));
    // Each call puts its second widget right after its first, so the calls must follow the chain
    // from start to end. Both radio items are in it, but Tab stops only at the one the group gives
    // StrongFocus.
    QWidget::setTabOrder(RadioGroup1->Item(1), Edit3);
    QWidget::setTabOrder(Edit3, Button1);
    QWidget::setTabOrder(Button1, ComboBox1);
    QWidget::setTabOrder(ComboBox1, NumEdit1);
    QWidget::setTabOrder(NumEdit1, NumEdit2);
}

// Sender and window live in one thread, so each lambda runs inside the emit: a KeyDown handler has
// finished before the field goes on with that key.
void TForm1::ConnectHandlers() {
    connect(RadioGroup1, &TRadioGroup::Click, this, [this] { behaviour_.RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { behaviour_.Button1Click(); });
    // The initial item was set before this connection, so start-up raises no change.
    connect(ComboBox1, &TComboBox::Change, this,
            [this](DecimalsChange change) { behaviour_.ComboBox1Change(change); });
    connect(NumEdit1, &TNumEdit::KeyDown, this,
            [this](int key) { behaviour_.NumEdit1KeyDown(key); });
    connect(NumEdit2, &TNumEdit::KeyDown, this,
            [this](int key) { behaviour_.NumEdit2KeyDown(key); });
}

bool TForm1::event(QEvent* event) {
    // The window becomes the active form once, when it is first shown; returning from the
    // error box or from another program does not make it so again.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        // Set before the call, so that an activation arriving while FormActivate runs does not
        // start it again.
        activated_ = true;
        behaviour_.FormActivate();
    }
    return QWidget::event(event);
}

// Every value but NumEdit2 gives NumEdit1, so Numb and Focus, which rely on this, are meant for
// the two number fields only.
TNumEdit* TForm1::NumEdit(Field field) const {
    return field == Field::NumEdit2 ? NumEdit2 : NumEdit1;
}

std::string TForm1::Text(Field field) const {
    switch (field) {
    case Field::NumEdit1:
        return NumEdit1->text().toStdString();
    case Field::NumEdit2:
        return NumEdit2->text().toStdString();
    case Field::Edit3:
        return Edit3->text().toStdString();
    case Field::ComboBox1:
        return ComboBox1->currentText().toStdString();
    }
    // Reached only by a value outside the four named fields.
    return {};
}

// Writes the result line and the number fields; for ComboBox1 it does nothing, as its text is only
// read through this interface.
void TForm1::SetText(Field field, std::string_view text) {
    if (field == Field::Edit3) {
        Edit3->setText(Q(text));
        Edit3->setCursorPosition(0); // a long result shows its first digits
    } else if (field == Field::NumEdit1 || field == Field::NumEdit2) {
        NumEdit(field)->setText(Q(text));
    }
}

// Not a pure read: text that is no number is cleared and gives 0, and a value beyond the single
// range throws EOverflow to the caller.
float TForm1::Numb(Field field) {
    return NumEdit(field)->Numb();
}

void TForm1::Focus(Field field) {
    NumEdit(field)->setFocus();
}

// 0 stands for ExpToAlg and 1 for AlgToExp, by the order in which CreateComponents lists the
// items.
int TForm1::ItemIndex() const {
    return RadioGroup1->ItemIndex();
}

void TForm1::ShowFormula(ConversionDirection direction) {
    Image1->setVisible(direction == ExpToAlg);
    Image2->setVisible(direction == AlgToExp);
}

// Gives each label and its field the same spoken name; the text drawn in the label stays as it
// was.
void TForm1::NameFields(const texts::FieldNames& names) {
    // Orca speaks a field by the name of its label.
    Label1->setAccessibleName(Q(names.first));
    NumEdit1->setAccessibleName(Q(names.first));
    Label2->setAccessibleName(Q(names.second));
    NumEdit2->setAccessibleName(Q(names.second));
    NumEdit1->setAccessibleDescription(Q(names.firstDescription));
    NumEdit2->setAccessibleDescription(Q(names.secondDescription));
}

void TForm1::Announce(std::string_view message) {
    Announcer->Announce(Q(message));
}

void TForm1::ShowErrorBox(std::string_view text) {
    // The qualifier is needed: inside the class the bare name finds this method and hides the
    // namespace's function.
    vellorin::ShowErrorBox(Q(text));
}

} // namespace vellorin
