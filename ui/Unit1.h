// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Conversion.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vellorin {

class FormulaPicture;
class TAnnouncer;
class TNumEdit;
class TRadioGroup;

// The main window: two number fields, the direction, the count of decimals and the result line.
class TForm1 : public QWidget {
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
    QComboBox* ComboBox1;
    FormulaPicture* Image2;
    TNumEdit* NumEdit1;
    TNumEdit* NumEdit2;
    // Speaks what a conversion, Esc or a new direction did, for users of screen readers.
    TAnnouncer* Announcer;

protected:
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void RadioGroup1Click();
    void Button1Click();
    void ComboBox1Change();
    void NumEdit1KeyDown(int key);
    void NumEdit2KeyDown(int key);

    // Converts when both number fields hold text; otherwise only focuses field A.
    void GuardedConversion();
    void RunConversion();
    void ClearFields();
    // Names the number fields for screen readers after what they hold in the chosen direction.
    void NameFields();

    void CreateComponents();
    void ConnectHandlers();

    ConversionState& state_;
    bool activated_ = false;
};

} // namespace vellorin
