// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/Unit1.h"

#include "behaviour/ErrorText.h"
#include "behaviour/Layout.h"
#include "behaviour/Texts.h"
#include "win32/ControlIds.h"
#include "win32/DecimalSeparator.h"
#include "win32/Dpi.h"
#include "win32/WideText.h"

#include <commctrl.h>

#include <utility>
#include <vector>

namespace vellorin {

namespace {

constexpr wchar_t ClassName[] = L"TForm1";
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD ExStyle = 0;
constexpr int ClientWidth = layout::ClientWidth, ClientHeight = layout::ClientHeight;
// Posted to the window once a choice from the decimals list is complete.
constexpr UINT DecimalsChosen = WM_APP + 1;

HMENU Menu(int id) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

HWND Create(HWND parent, const wchar_t* windowClass, std::string_view text, DWORD style, int id,
            DWORD exStyle = 0) {
    return CreateWindowExW(exStyle, windowClass, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                           0, 0, 0, 0, parent, Menu(id), GetModuleHandleW(nullptr), nullptr);
}

HWND Label(HWND parent, std::string_view text, int id) {
    return Create(parent, L"STATIC", text, WS_GROUP | SS_LEFT | SS_NOPREFIX, id);
}

HFONT Tahoma(int pixelHeight) {
    LOGFONTW font{};
    font.lfHeight = -pixelHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = RUSSIAN_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynW(font.lfFaceName, L"Tahoma", LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

void SetFont(HWND control, HFONT font) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Move(HWND control, int left, int top, int width, int height) {
    SetWindowPos(control, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns the size of a one-line text in a font.
SIZE TextSize(HWND control, HFONT font) {
    const std::wstring text = WindowText(control);
    HDC dc = GetDC(control);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return size;
}

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

TForm1::TForm1(HINSTANCE instance, ConversionState& state) : behaviour_(state, *this) {
    static const ATOM registered = [instance] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = ClassName;
        windowClass.hIcon = LoadIconW(instance, L"MAINICON");
        return RegisterClassExW(&windowClass);
    }();
    (void)registered;
    applicationTitle_ = Wide(ApplicationTitleFromPath(Utf8(ModulePath())));
    CreateWindowExW(ExStyle, ClassName, Wide(texts::Caption).c_str(), Style, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    dpi_ = WindowDpi(hwnd_);
    announcer_ = std::make_unique<TAnnouncer>(hwnd_);
    CreateComponents();
    LayOut();
    NameComponents();
    behaviour_.FormCreate();
}

TForm1::~TForm1() {
    if (hwnd_) DestroyWindow(hwnd_);
    ReleaseGdi();
}

void TForm1::CreateComponents() {
    // Creation order is the z-order and so the tab order; a label stands before the control it
    // names.
    for (const layout::Id id : layout::ZOrder())
        windows_[static_cast<std::size_t>(id)] = CreateComponent(id);
}

HWND TForm1::CreateComponent(layout::Id id) {
    using layout::Id;
    const layout::Control& control = layout::Of(id);
    switch (id) {
    case Id::Image1:
        Image1 = std::make_unique<TFormulaPicture>(hwnd_, IdImage1, ExpToAlg);
        return Image1->Handle();
    case Id::Image2:
        Image2 = std::make_unique<TFormulaPicture>(hwnd_, IdImage2, AlgToExp);
        return Image2->Handle();
    case Id::RadioGroup1:
        RadioGroup1 = std::make_unique<TRadioGroup>(
            hwnd_, IdItem0, control.text,
            std::vector<std::string_view>(control.items.begin(), control.items.end()),
            [this] { behaviour_.RadioGroup1Click(); });
        RadioGroup1->SetItemIndex(control.selected);
        return RadioGroup1->Box();
    case Id::Label3:
        // The window draws the bold label itself (DrawBoldLabel).
        Label3 =
            Create(hwnd_, L"STATIC", control.text, WS_GROUP | SS_OWNERDRAW | SS_NOPREFIX, IdLabel3);
        return Label3;
    case Id::Edit3:
        Edit3 = Create(hwnd_, L"EDIT", "", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL | ES_READONLY,
                       IdEdit3, WS_EX_CLIENTEDGE);
        return Edit3;
    case Id::Button1:
        // BS_NOTIFY: the button becomes the default one while it has the keyboard, so Enter
        // presses it.
        Button1 = Create(hwnd_, L"BUTTON", control.text,
                         WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_NOTIFY, IdButton1);
        return Button1;
    case Id::Label4:
        Label4 = Label(hwnd_, control.text, IdLabel4);
        return Label4;
    case Id::ComboBox1:
        // CBS_AUTOHSCROLL: a count longer than the box is wide is taken whole, scrolled.
        ComboBox1 = Create(hwnd_, L"COMBOBOX", "",
                           WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                           IdComboBox1);
        for (const std::string_view item : control.items)
            SendMessageW(ComboBox1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
        // Selecting from the program raises no change.
        SendMessageW(ComboBox1, CB_SETCURSEL, static_cast<WPARAM>(control.selected), 0);
        decimalsText_ = WindowText(ComboBox1);
        return ComboBox1;
    case Id::Label1:
        Label1 = Label(hwnd_, control.text, IdLabel1);
        return Label1;
    case Id::NumEdit1:
        NumEdit1 = std::make_unique<TNumEdit>(hwnd_, IdNumEdit1,
                                              [this](int key) { behaviour_.NumEdit1KeyDown(key); });
        return NumEdit1->Handle();
    case Id::Label2:
        Label2 = Label(hwnd_, control.text, IdLabel2);
        return Label2;
    case Id::NumEdit2:
        NumEdit2 = std::make_unique<TNumEdit>(hwnd_, IdNumEdit2,
                                              [this](int key) { behaviour_.NumEdit2KeyDown(key); });
        return NumEdit2->Handle();
    }
    return nullptr;
}

HWND TForm1::Window(layout::Id id) const {
    return windows_[static_cast<std::size_t>(id)];
}

void TForm1::NameComponents() {
    names_.Name(RadioGroup1->Box(), texts::Direction);
    names_.Name(Edit3, texts::Results, texts::ResultDescription);
    names_.Name(Button1, texts::Convert, texts::ConvertDescription);
    names_.Name(ComboBox1, texts::DecimalsLabel);
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    if (GetComboBoxInfo(ComboBox1, &combo) && combo.hwndItem)
        names_.Name(combo.hwndItem, texts::DecimalsLabel);
    for (const TFormulaPicture* image : {Image1.get(), Image2.get()})
        names_.Name(image->Handle(),
                    std::string(texts::FormulaPrefix) + std::string(image->Spoken()),
                    texts::FormulaDescription, ROLE_SYSTEM_GRAPHIC);
}

int TForm1::Scale(int length) const {
    return MulDiv(length, static_cast<int>(dpi_), 96);
}

void TForm1::CreateFonts() {
    windowFont_ = Tahoma(Scale(11)); // 8 points
    labelFont_ = Tahoma(Scale(13));
}

void TForm1::ReleaseGdi() {
    for (HFONT* font : {&windowFont_, &labelFont_}) {
        if (*font) DeleteObject(*font);
        *font = nullptr;
    }
    for (HICON* icon : {&bigIcon_, &smallIcon_}) {
        if (*icon) DestroyIcon(*icon);
        *icon = nullptr;
    }
}

void TForm1::LayOut() {
    // The old fonts stay selected in the controls until the new ones are set.
    const HFONT oldFonts[] = {windowFont_, labelFont_};
    const HICON oldIcons[] = {bigIcon_, smallIcon_};
    windowFont_ = labelFont_ = nullptr;
    bigIcon_ = smallIcon_ = nullptr;
    CreateFonts();
    SetFont(hwnd_, windowFont_);

    for (const layout::Control& control : layout::Controls)
        Place(control);

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    bigIcon_ = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                             SystemMetricForDpi(SM_CXICON, dpi_),
                                             SystemMetricForDpi(SM_CYICON, dpi_), 0));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                               SystemMetricForDpi(SM_CXSMICON, dpi_),
                                               SystemMetricForDpi(SM_CYSMICON, dpi_), 0));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));

    for (HFONT font : oldFonts)
        if (font) DeleteObject(font);
    for (HICON icon : oldIcons)
        if (icon) DestroyIcon(icon);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void TForm1::Place(const layout::Control& control) {
    const HWND handle = Window(control.id);
    const HFONT font = control.font == layout::Font::Large ? labelFont_ : windowFont_;
    const layout::Rect& rect = control.rect;
    switch (control.kind) {
    case layout::Kind::Label:
    case layout::Kind::BoldLabel: {
        // Labels size themselves to their text; the bold one is wider by its stroke.
        SetFont(handle, font);
        const SIZE size = TextSize(handle, font);
        const int widen = control.kind == layout::Kind::BoldLabel ? BoldStroke() : 0;
        Move(handle, Scale(rect.left), Scale(rect.top), size.cx + widen, size.cy);
        return;
    }
    case layout::Kind::Formula:
        Move(handle, Scale(rect.left), Scale(rect.top), Scale(rect.width), Scale(rect.height));
        return;
    case layout::Kind::RadioGroup:
        RadioGroup1->SetFont(font);
        RadioGroup1->Place({Scale(rect.left), Scale(rect.top), Scale(rect.left + rect.width),
                            Scale(rect.top + rect.height)},
                           Scale(18), Scale(layout::RadioItemIndent));
        return;
    case layout::Kind::DecimalsBox: {
        // The box is as high as its layout row when closed; its open list shows every item of
        // the list, each ListItemHeight high.
        const int items = static_cast<int>(control.items.size());
        SetFont(handle, font);
        SendMessageW(handle, CB_SETITEMHEIGHT, 0, Scale(layout::ListItemHeight));
        Move(handle, Scale(rect.left), Scale(rect.top), Scale(rect.width),
             Scale(rect.height) + Scale(layout::ListItemHeight) * items + Scale(4));
        // The closed height follows the height of its text field, which takes the borders from
        // the system: the field is corrected until the whole is as high as the row. (Wine
        // reports the field 2 higher than it was set, so the value set is followed, not the one
        // read back.)
        LRESULT field = SendMessageW(handle, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
        for (int attempt = 0; attempt < 4; ++attempt) {
            RECT closed;
            GetWindowRect(handle, &closed);
            const int error = Scale(rect.height) - (closed.bottom - closed.top);
            if (error == 0) break;
            field += error;
            SendMessageW(handle, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
        }
        return;
    }
    case layout::Kind::ResultLine:
    case layout::Kind::Button:
    case layout::Kind::NumberField:
        SetFont(handle, font);
        Move(handle, Scale(rect.left), Scale(rect.top), Scale(rect.width), Scale(rect.height));
        return;
    }
}

int TForm1::BoldStroke() const {
    return Scale(1);
}

void TForm1::DrawBoldLabel(const DRAWITEMSTRUCT& item) const {
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring text = WindowText(item.hwndItem);
    const HGDIOBJ previous = SelectObject(item.hDC, labelFont_);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
    for (int offset = 0; offset <= BoldStroke(); ++offset)
        TextOutW(item.hDC, item.rcItem.left + offset, item.rcItem.top, text.c_str(),
                 static_cast<int>(text.size()));
    SelectObject(item.hDC, previous);
}

SIZE TForm1::WindowSize() const {
    const RECT frame =
        WindowRectForDpi({0, 0, Scale(ClientWidth), Scale(ClientHeight)}, Style, ExStyle, dpi_);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void TForm1::ShowCentred(int showCommand) {
    const SIZE size = WindowSize();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    SetWindowPos(hwnd_, nullptr, work.left + (work.right - work.left - size.cx) / 2,
                 work.top + (work.bottom - work.top - size.cy) / 2, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
}

LRESULT CALLBACK TForm1::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<TForm1*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        Command(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        Activate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_DRAWITEM:
        if (const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            item->hwndItem == Label3) {
            DrawBoldLabel(*item);
            return TRUE;
        }
        break;
    case WM_CTLCOLORSTATIC:
        // The read-only result line keeps the field's colours: it is there to be read.
        if (reinterpret_cast<HWND>(lParam) == Edit3) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        break;
    case WM_SETTINGCHANGE:
        if (lParam && lstrcmpiW(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0)
            ReadDecimalSeparator();
        break;
    case WM_DPICHANGED: {
        dpi_ = HIWORD(wParam);
        LayOut();
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case DecimalsChosen:
        DecimalsChoice();
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd_);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void TForm1::Command(HWND from, WORD id, WORD code) {
    if (RadioGroup1 && RadioGroup1->Command(from, code)) return;
    if (from == Button1) {
        if (code == BN_CLICKED) behaviour_.Button1Click();
        // The button is the default one while it has the keyboard: the dialog keys then send
        // Enter to it.
        else if (code == BN_SETFOCUS)
            SendMessageW(Button1, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        else if (code == BN_KILLFOCUS)
            SendMessageW(Button1, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    } else if (from == ComboBox1) {
        if (code == CBN_SETFOCUS && GetKeyState(VK_TAB) < 0) {
            // Tab selects the count, as it selects a field's text, so that typing replaces it.
            SendMessageW(ComboBox1, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
        } else if (code == CBN_KILLFOCUS) {
            // The selection would stay drawn: the combo box's field never hides it.
            SendMessageW(ComboBox1, CB_SETEDITSEL, 0, MAKELPARAM(-1, 0));
        } else if (code == CBN_EDITCHANGE) {
            // Wine's EDIT reports a change on Ctrl+A too, where only the selection changed.
            std::wstring text = WindowText(ComboBox1);
            if (text == decimalsText_) return;
            decimalsText_ = std::move(text);
            behaviour_.ComboBox1Change(DecimalsChange::Edited);
        } else if (code == CBN_SELCHANGE || code == CBN_SELENDOK) {
            // In the open list the arrow keys only move the highlight; Enter or a click chooses
            // (CBN_SELENDOK), notified while the list is still open. In the closed box an arrow
            // key chooses at once, with the list closed: an edit from inside the box. One choice
            // may bring both notifications: it is handled once, after the combo box is done with
            // it.
            const bool dropped = SendMessageW(ComboBox1, CB_GETDROPPEDSTATE, 0, 0);
            if (code == CBN_SELCHANGE && dropped) return;
            if (!choicePending_) PostMessageW(hwnd_, DecimalsChosen, 0, 0);
            choicePending_ = true;
            choiceFromList_ |= dropped;
        } else if (code == CBN_SELENDCANCEL && !choicePending_ &&
                   SendMessageW(ComboBox1, CB_GETDROPPEDSTATE, 0, 0)) {
            // Esc or leaving the open list keeps the count it had; the highlight had shown
            // another item in the box's text.
            ShowDecimals(decimalsText_);
        }
    } else if (id == IDOK && GetFocus() == Button1) {
        // Enter from the dialog keys while the button has the keyboard but is not yet the
        // default one.
        behaviour_.Button1Click();
    }
    // IDCANCEL (Esc outside the number fields) does nothing.
}

void TForm1::DecimalsChoice() {
    const DecimalsChange change = choiceFromList_ ? DecimalsChange::Chosen : DecimalsChange::Edited;
    choicePending_ = choiceFromList_ = false;
    const LRESULT index = SendMessageW(ComboBox1, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return;
    std::wstring item(
        static_cast<std::size_t>(SendMessageW(ComboBox1, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    item.resize(static_cast<std::size_t>(
        SendMessageW(ComboBox1, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item.data()))));
    chosenDecimals_ = item;
    decimalsText_ = item;
    behaviour_.ComboBox1Change(change);
    chosenDecimals_.reset();
}

void TForm1::ShowDecimals(const std::wstring& text) {
    const LRESULT index = SendMessageW(ComboBox1, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(ComboBox1, CB_SETCURSEL, index == CB_ERR ? static_cast<WPARAM>(-1) : index, 0);
    if (WindowText(ComboBox1) != text) SetWindowTextW(ComboBox1, text.c_str());
}

void TForm1::Activate(bool active) {
    if (!active) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) focusBeforeInactive_ = focus;
        return;
    }
    // The window becomes the active form once, when it is first shown; coming back from the
    // error box or another program gives the keyboard back where it was.
    if (!activated_) {
        activated_ = true;
        behaviour_.FormActivate();
    } else if (focusBeforeInactive_ && IsWindow(focusBeforeInactive_)) {
        SetFocus(focusBeforeInactive_);
    } else {
        SetFocus(NumEdit1->Handle());
    }
}

std::string TForm1::Text(Field field) const {
    switch (field) {
    case Field::NumEdit1:
        return NumEdit1->Text();
    case Field::NumEdit2:
        return NumEdit2->Text();
    case Field::Edit3:
        return Utf8(WindowText(Edit3));
    case Field::ComboBox1:
        return Utf8(chosenDecimals_ ? *chosenDecimals_ : WindowText(ComboBox1));
    }
    return {};
}

void TForm1::SetText(Field field, std::string_view text) {
    switch (field) {
    case Field::NumEdit1:
        NumEdit1->SetText(text);
        break;
    case Field::NumEdit2:
        NumEdit2->SetText(text);
        break;
    case Field::Edit3:
        SetWindowTextW(Edit3, Wide(text).c_str());
        // A long result shows its first digits.
        SendMessageW(Edit3, EM_SETSEL, 0, 0);
        SendMessageW(Edit3, EM_SCROLLCARET, 0, 0);
        break;
    case Field::ComboBox1:
        break;
    }
}

float TForm1::Numb(Field field) {
    return (field == Field::NumEdit2 ? NumEdit2 : NumEdit1)->Numb();
}

void TForm1::Focus(Field field) {
    SetFocus((field == Field::NumEdit2 ? NumEdit2 : NumEdit1)->Handle());
}

int TForm1::ItemIndex() const {
    return RadioGroup1->ItemIndex();
}

void TForm1::ShowFormula(ConversionDirection direction) {
    ShowWindow(Image1->Handle(), direction == ExpToAlg ? SW_SHOW : SW_HIDE);
    ShowWindow(Image2->Handle(), direction == AlgToExp ? SW_SHOW : SW_HIDE);
}

void TForm1::NameFields(const texts::FieldNames& names) {
    names_.Name(Label1, names.first);
    names_.Name(NumEdit1->Handle(), names.first, names.firstDescription);
    names_.Name(Label2, names.second);
    names_.Name(NumEdit2->Handle(), names.second, names.secondDescription);
}

void TForm1::Announce(std::string_view message) {
    announcer_->Announce(message);
}

void TForm1::ShowErrorBox(std::string_view text) {
    MessageBoxW(hwnd_, Wide(text).c_str(), applicationTitle_.c_str(), MB_OK | MB_ICONERROR);
}

} // namespace vellorin
