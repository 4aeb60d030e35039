// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/Form.h"
#include "behaviour/Layout.h"
#include "engine/Conversion.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vellorin {

class FormulaPicture;
class TAnnouncer;
class TComboBox;
class TNumEdit;
class TRadioGroup;

// The main window: two number fields, the direction, the count of decimals and the result line.
// What it does is FormBehaviour's; the window binds its Qt controls to it.
class TForm1 : public QWidget, private FormView {
    Q_OBJECT

public:
    // The window reads and writes `state`, which must outlive it.
    explicit TForm1(ConversionState& state, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    FormulaPicture* Image1;
    TRadioGroup* RadioGroup1;
    QLabel* Label3;
    QLineEdit* Edit3;
    QPushButton* Button1;
    QLabel* Label4;
    TComboBox* ComboBox1;
    FormulaPicture* Image2;
    TNumEdit* NumEdit1;
    TNumEdit* NumEdit2;
    // Speaks what a conversion, Esc or a new direction did, for users of screen readers.
    TAnnouncer* Announcer;

protected:
    bool event(QEvent* event) override;

private:
    // FormView
    std::string Text(Field field) const override;
    void SetText(Field field, std::string_view text) override;
    float Numb(Field field) override;
    void Focus(Field field) override;
    int ItemIndex() const override;
    void ShowFormula(ConversionDirection direction) override;
    void NameFields(const texts::FieldNames& names) override;
    void Announce(std::string_view message) override;
    void ShowErrorBox(std::string_view text) override;

    // The controls, each named, placed and ordered in the tab cycle as the layout says.
    void CreateComponents();
    void ConnectHandlers();
    // Returns the control of a layout row, found by its name.
    QWidget* Widget(layout::Id id) const;
    TNumEdit* NumEdit(Field field) const;

    FormBehaviour behaviour_;
    bool activated_ = false;
};

} // namespace vellorin
