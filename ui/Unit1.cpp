// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit1.h"

#include "behaviour/Layout.h"
#include "ui/Accessibility.h"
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

#include <initializer_list>

namespace vellorin {

namespace {

// Builds the main window from the rows of the layout table and ties its Qt controls to the
// behaviour object. Signals and the first activation go into behaviour_, which answers through the
// FormView overrides at the end, so the window itself decides almost nothing. Controls are found
// again by object name, which makes the names given during creation part of the wiring. The
// constructor's order matters: controls first, then connections, then FormCreate.
int PixelSize(layout::Font font) {
    return font == layout::Font::Large ? 13 : WindowFont().pixelSize();
}

// Creation and the lookup in Widget() both go through this function, so the name given and the
// name sought agree. The size is passed because a string_view need not end in a NUL.
QString Name(const layout::Control& control) {
    return QString::fromLatin1(control.name.data(), static_cast<qsizetype>(control.name.size()));
}

// Names a control, places it where the layout puts it and gives it its font (the window's it
// inherits).
template <class Widget> Widget* Place(Widget* widget, layout::Id id) {
    const layout::Control& control = layout::Of(id);
    widget->setObjectName(Name(control));
    widget->setGeometry(control.rect.left, control.rect.top, control.rect.width,
                        control.rect.height);
    if (control.font != layout::Font::Window) widget->setFont(Tahoma(PixelSize(control.font)));
    return widget;
}

QLabel* MakeLabel(QWidget* parent, layout::Id id) {
    const layout::Control& control = layout::Of(id);
    const bool bold = control.kind == layout::Kind::BoldLabel;
    auto* label =
        bold ? new TBoldLabel(Q(control.text), parent) : new QLabel(Q(control.text), parent);
    label->setObjectName(Name(control));
    // The font is set before adjustSize(), which measures the text in the font of that moment. Of
    // the row's rectangle a label uses just the left and top edges.
    label->setFont(Tahoma(PixelSize(control.font), bold));
    label->move(control.rect.left, control.rect.top);
    label->adjustSize(); // labels size themselves to their text
    return label;
}

QStringList Items(const layout::Control& control) {
    QStringList items;
    for (const std::string_view item : control.items)
        items.append(Q(item));
    return items;
}

} // namespace

// behaviour_ receives the window as its FormView while the control pointers still hold no value,
// so it can use the view only once CreateComponents() has run.
TForm1::TForm1(ConversionState& state, QWidget* parent)
    : QWidget(parent), behaviour_(state, *this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Q(texts::Caption));
    // CustomizeWindowHint drops the default title bar buttons, so the ones wanted are listed; a
    // maximise button is left out, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(layout::ClientWidth, layout::ClientHeight);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(WindowFont());

    CreateComponents();
    ConnectHandlers();
    // Comes last because FormCreate may call back into the window, which by then has its controls
    // and connections.
    behaviour_.FormCreate();
}

// The controls are made as children of the window: Qt deletes them with it, and Widget() finds
// them among its direct children.
void TForm1::CreateComponents() {
    using layout::Id;
    Label1 = MakeLabel(this, Id::Label1);
    Label2 = MakeLabel(this, Id::Label2);
    Image1 = Place(new FormulaPicture(FormulaPicture::Formula::ExponentialToAlgebraic, this),
                   Id::Image1);

    const layout::Control& direction = layout::Of(Id::RadioGroup1);
    RadioGroup1 =
        Place(new TRadioGroup(Q(direction.text), Items(direction), this), Id::RadioGroup1);
    // SetItemIndex can raise Click, but nothing is connected yet, so the behaviour does not take
    // the initial choice for a change by the user.
    RadioGroup1->SetItemIndex(direction.selected);

    Label3 = MakeLabel(this, Id::Label3);
    Edit3 = Place(new QLineEdit(this), Id::Edit3);
    Edit3->setReadOnly(true);
    Button1 = Place(new QPushButton(Q(layout::Of(Id::Button1).text), this), Id::Button1);
    Button1->setAutoDefault(true); // Enter presses the button when it has the focus
    Label4 = MakeLabel(this, Id::Label4);

    const layout::Control& decimals = layout::Of(Id::ComboBox1);
    ComboBox1 = Place(new TComboBox(this), Id::ComboBox1);
    ComboBox1->addItems(Items(decimals));
    ComboBox1->setCurrentIndex(decimals.selected);

    Image2 = Place(new FormulaPicture(FormulaPicture::Formula::AlgebraicToExponential, this),
                   Id::Image2);
    NumEdit1 = Place(new TNumEdit(this), Id::NumEdit1);
    NumEdit2 = Place(new TNumEdit(this), Id::NumEdit2);
    Announcer = new TAnnouncer(this);

    // Runs after all the controls exist, because a label can be older than the control it names:
    // Label1 is made first and NumEdit1 near the end. The cast holds because label rows are built
    // by MakeLabel.
    for (const layout::Control& control : layout::Controls)
        if (layout::IsLabel(control))
            static_cast<QLabel*>(Widget(control.id))->setBuddy(Widget(control.names));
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

    // The tab cycle, the direction's items in their order where the group stands.
    QWidget* previous = nullptr;
    for (const Id id : layout::TabCycle()) {
        QList<QWidget*> stops = {Widget(id)};
        // The keyboard focus goes to the radio buttons, not to the box around them, so the items
        // replace the group as stops.
        if (id == Id::RadioGroup1) {
            stops.clear();
            for (int i = 0; i < RadioGroup1->Count(); ++i)
                stops.append(RadioGroup1->Item(i));
        }
        for (QWidget* stop : stops) {
            // Links each stop to the one before it; the first has none. With a group of items 0
            // and 1 between stops A and B, the chain becomes A, 0, 1, B.
            if (previous) QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

// Gives null while the row's control has not been created and named, so it is of use only after
// that point in CreateComponents().
QWidget* TForm1::Widget(layout::Id id) const {
    return findChild<QWidget*>(Name(layout::Of(id)), Qt::FindDirectChildrenOnly);
}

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
        // Set before the call, so that an activation arriving while FormActivate still runs does
        // not start it a second time.
        activated_ = true;
        behaviour_.FormActivate();
    }
    return QWidget::event(event);
}

// Any field but NumEdit2 gives NumEdit1. Numb and Focus pass their field straight on and so rely
// on getting one of the two number fields; SetText checks first.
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
    // Reached only by a value outside the four cases. Without a default label, a compiler that
    // checks switches can point out a newly added field.
    return {};
}

// Text for ComboBox1 is dropped: its content comes from the layout's items.
void TForm1::SetText(Field field, std::string_view text) {
    if (field == Field::Edit3) {
        Edit3->setText(Q(text));
        Edit3->setCursorPosition(0); // a long result shows its first digits
    } else if (field == Field::NumEdit1 || field == Field::NumEdit2) {
        NumEdit(field)->setText(Q(text));
    }
}

float TForm1::Numb(Field field) {
    return NumEdit(field)->Numb();
}

void TForm1::Focus(Field field) {
    NumEdit(field)->setFocus();
}

int TForm1::ItemIndex() const {
    return RadioGroup1->ItemIndex();
}

// Shows the picture of the given direction and hides the other. Called before the window is shown,
// it still counts: Qt keeps the hidden state until show().
void TForm1::ShowFormula(ConversionDirection direction) {
    Image1->setVisible(direction == ExpToAlg);
    Image2->setVisible(direction == AlgToExp);
}

void TForm1::NameFields(const texts::FieldNames& names) {
    // A field renamed by a direction change is a new object to screen readers (the direction
    // group has the keyboard then), read with its new name and description.
    for (QWidget* field : std::initializer_list<QWidget*>{NumEdit1, NumEdit2})
        if (!field->hasFocus()) RenewAccessible(field);
    // Orca speaks a field by the name of its label.
    Label1->setAccessibleName(Q(names.first));
    // Field and label get the same spoken name. The label's visible text stays as the layout gave
    // it.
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
    // The qualification is needed: inside the class the plain name finds this method, which hides
    // the free function.
    vellorin::ShowErrorBox(Q(text));
}

} // namespace vellorin
