// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/Form.h"
#include "behaviour/Layout.h"
#include "engine/Conversion.h"
#include "win32/AccessibleNames.h"
#include "win32/Announcer.h"
#include "win32/FormulaPicture.h"
#include "win32/NumEdit.h"
#include "win32/RadioGroup.h"

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace vellorin {

// The main window: two number fields, the direction, the count of decimals and the result line.
// What it does is FormBehaviour's; the window binds its Win32 controls to it. Every position
// and font is given at 96 dpi and scaled to the window's own density.
class TForm1 : private FormView {
public:
    // Creates the window and its controls, hidden; `state` must outlive it.
    TForm1(HINSTANCE instance, ConversionState& state);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The window, null once it is destroyed.
    HWND Handle() const { return hwnd_; }
    // Shows the window centred on its monitor's work area.
    void ShowCentred(int showCommand);

    HWND Label1, Label2, Label3, Label4, Edit3, Button1, ComboBox1;
    std::unique_ptr<TFormulaPicture> Image1, Image2;
    std::unique_ptr<TRadioGroup> RadioGroup1;
    std::unique_ptr<TNumEdit> NumEdit1, NumEdit2;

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

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A notification from a control (or IDOK, IDCANCEL from the dialog keys).
    void Command(HWND from, WORD id, WORD code);
    // The window became active or inactive: FormActivate once, the keyboard kept across.
    void Activate(bool active);
    // The item selected in the decimals list was chosen: the change, with the item's count.
    void DecimalsChoice();
    // Shows `text` in the decimals box, its item selected in the list if it is one; raises no
    // change.
    void ShowDecimals(const std::wstring& text);

    // The controls, in the z-order that is the tab order (layout::ZOrder).
    void CreateComponents();
    // Creates the control of one layout row and returns its window.
    HWND CreateComponent(layout::Id id);
    // Returns the window of a layout row's control (of the direction: its group box).
    HWND Window(layout::Id id) const;
    // The screen-reader names that do not change with the direction.
    void NameComponents();
    // Fonts, positions and sizes for the window's density dpi_.
    void LayOut();
    // Gives one control its font, position and size from its layout row at the density dpi_.
    void Place(const layout::Control& control);
    // The window font and the labels', at the window's density.
    void CreateFonts();
    // Deletes the fonts and the icons.
    void ReleaseGdi();
    // Returns a design length (96 dpi) at the window's density.
    int Scale(int length) const;
    // Returns how much wider than the regular face's the bold label's strokes are drawn.
    int BoldStroke() const;
    // Draws "Результаты перевода" bold: the labels' regular face, drawn again shifted right
    // pixel by pixel up to the stroke. A bold face is not bold at every size everywhere: the
    // outlines of Wine's Tahoma Bold have regular stems, only its small bitmap strikes are bold.
    void DrawBoldLabel(const DRAWITEMSTRUCT& item) const;
    // Returns the outer size of the window for the client area at the window's density.
    SIZE WindowSize() const;

    HWND hwnd_ = nullptr;
    UINT dpi_ = 96;
    HFONT windowFont_ = nullptr, labelFont_ = nullptr;
    HICON bigIcon_ = nullptr, smallIcon_ = nullptr;
    // The control that had the keyboard when the window lost activation (the error box, another
    // program); it gets it back on return.
    HWND focusBeforeInactive_ = nullptr;
    bool activated_ = false;
    // The item just chosen from the decimals list while its change is handled: the combo box
    // copies it into its text only afterwards.
    std::optional<std::wstring> chosenDecimals_;
    // The decimals text the last change was raised for.
    std::wstring decimalsText_;
    // A choice from the decimals list waits to be handled (DecimalsChosen is posted).
    bool choicePending_ = false;
    // Whether the pending choice was made in the open list, rather than by an arrow key in the
    // closed box.
    bool choiceFromList_ = false;
    std::wstring applicationTitle_;
    TAccessibleNames names_;
    std::unique_ptr<TAnnouncer> announcer_;
    // Each layout row's window, by layout::Id.
    std::array<HWND, layout::ControlCount> windows_{};
    FormBehaviour behaviour_;
};

} // namespace vellorin
