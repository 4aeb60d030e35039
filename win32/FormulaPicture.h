// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Conversion.h"

#include <windows.h>

#include <string_view>

namespace vellorin {

// One of the two formula pictures: texts::FormulaRuns of a direction drawn with GDI as black
// serif italic lettering on white, the exponent raised and smaller, at the window's own pixel
// size, so that it stays sharp at any screen density.
class TFormulaPicture {
public:
    // Creates the picture, hidden, as a child of parent with the control id `id`.
    TFormulaPicture(HWND parent, int id, ConversionDirection formula);
    TFormulaPicture(const TFormulaPicture&) = delete;
    TFormulaPicture& operator=(const TFormulaPicture&) = delete;

    // The picture's window.
    HWND Handle() const { return hwnd_; }
    // Returns the formula in words, for screen readers.
    std::string_view Spoken() const;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Draws the formula centred on white, scaled to the window's height.
    void Paint(HDC dc) const;

    ConversionDirection formula_;
    HWND hwnd_ = nullptr;
};

} // namespace vellorin
