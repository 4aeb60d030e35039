// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/FormulaPicture.h"

#include "behaviour/Texts.h"
#include "win32/WideText.h"

#include <cmath>
#include <string>

namespace vellorin {

namespace {

// Draws one formula as text in a small child window of its own class. The constructor creates the
// window and passes it the object's address, which WindowProc stores and uses to hand painting to
// Paint. The fonts are made for each paint from the client height, so no size is kept that could
// go stale. The window holds a bare pointer, so the object must live as long as its window can get
// messages.
constexpr wchar_t ClassName[] = L"VellorinFormula";

int CALLBACK FaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration: one match is answer enough.
    return 0;
}

bool HasFace(HDC dc, const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    EnumFontFamiliesExW(dc, &wanted, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// Times New Roman is on every Windows; Wine has none of its own, and DejaVu Serif is the serif
// the Linux edition draws with.
const wchar_t* SerifFace(HDC dc) {
    // Looked up once, with the first DC that asks, and reused by every later font.
    static const wchar_t* face = HasFace(dc, L"Times New Roman") ? L"Times New Roman"
                                 : HasFace(dc, L"DejaVu Serif")  ? L"DejaVu Serif"
                                                                 : L"";
    return face;
}

// The caller owns the font and must delete it.
HFONT SerifItalic(HDC dc, int pixelSize) {
    LOGFONTW font{};
    // A negative height sets the character height; a positive one would count the internal leading
    // too and give smaller letters.
    font.lfHeight = -pixelSize;
    font.lfWeight = FW_NORMAL;
    font.lfItalic = TRUE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = ANTIALIASED_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
    lstrcpynW(font.lfFaceName, SerifFace(dc), LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

// Measures in the font selected in dc, so the run's own font must be selected first.
int Advance(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

int IndexOf(ConversionDirection formula) {
    return formula == AlgToExp ? 1 : 0;
}

} // namespace

TFormulaPicture::TFormulaPicture(HWND parent, int id, ConversionDirection formula)
    : formula_(formula) {
    // Both pictures share one window class; the static registers it for the first and skips it for
    // the second.
    static const ATOM registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = ClassName;
        return RegisterClassExW(&windowClass);
    }();
    (void)registered;
    // WM_NCCREATE arrives inside this call, before hwnd_ is assigned.
    hwnd_ = CreateWindowExW(0, ClassName, L"", WS_CHILD | WS_GROUP, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), this);
}

std::string_view TFormulaPicture::Spoken() const {
    return texts::FormulasSpoken[IndexOf(formula_)];
}

LRESULT CALLBACK TFormulaPicture::WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    const auto* self =
        reinterpret_cast<const TFormulaPicture*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // WM_PAINT fills every pixel
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        // BeginPaint and EndPaint run even without an object: they validate the region, or
        // WM_PAINT would keep coming.
        if (self) self->Paint(dc);
        EndPaint(hwnd, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void TFormulaPicture::Paint(HDC dc) const {
    RECT area;
    GetClientRect(hwnd_, &area);
    const int width = area.right, height = area.bottom;
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    // At a height of 44 the letters are 17 and 12 pixels, the baseline lies at 31 and the
    // exponent's at 18.
    HFONT base = SerifItalic(dc, static_cast<int>(std::lround(height * 0.38)));
    HFONT small = SerifItalic(dc, static_cast<int>(std::lround(height * 0.28)));
    const HGDIOBJ previous = SelectObject(dc, base);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    // With y as the baseline, both font sizes line up by one coordinate.
    SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);

    const auto& runs = texts::FormulaRuns[IndexOf(formula_)];
    int total = 0;
    // The first pass only adds up the widths, since centring needs the total before anything is
    // drawn. The second must select the same font for each run, or the text would sit off centre.
    for (const texts::FormulaRun& run : runs) {
        SelectObject(dc, run.superscript ? small : base);
        total += Advance(dc, Wide(run.text));
    }
    int x = (width - total) / 2;
    const int baseline = static_cast<int>(std::lround(height * 0.70));
    const int raised = baseline - static_cast<int>(std::lround(height * 0.30));
    for (const texts::FormulaRun& run : runs) {
        const std::wstring text = Wide(run.text);
        SelectObject(dc, run.superscript ? small : base);
        TextOutW(dc, x, run.superscript ? raised : baseline, text.c_str(),
                 static_cast<int>(text.size()));
        x += Advance(dc, text);
    }
    // A font still selected in a DC must not be deleted, so the previous one goes back first.
    SelectObject(dc, previous);
    DeleteObject(base);
    DeleteObject(small);
}

} // namespace vellorin
