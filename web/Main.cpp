// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's entry: what the page's script may call. It binds events to these and draws;
// every decision is made here, by the behaviour. Each is exported under its own name, and
// ProgramInterface.js gives the page's script the same calls over JavaScript's values: a text
// passed in arrives as its UTF-8 bytes and their count.

#include "behaviour/Separator.h"
#include "engine/Conversion.h"
#include "web/PageKey.h"
#include "web/Unit1.h"

#include <emscripten/em_macros.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

using namespace vellorin;

namespace {

ConversionState state; // one record for the whole run
std::optional<TForm1> form1;

std::string_view In(const char* data, std::size_t size) {
    return {data, size};
}

// A key from the page: the modifiers held as bits, Shift 1, Ctrl 2, Alt 4, the logo key 8, and
// 16 while an input method composes.
PageKey Key(std::string_view key, std::string_view code, int keyCode, int modifiers) {
    return {std::string(key),     std::string(code),    keyCode,
            (modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0,
            (modifiers & 8) != 0, (modifiers & 16) != 0};
}

} // namespace

extern "C" {

// Builds the window over the page; programPath as TForm1 takes it.
EMSCRIPTEN_KEEPALIVE void VellorinStart(const char* programPath, std::size_t size) {
    form1.emplace(state, In(programPath, size));
}

EMSCRIPTEN_KEEPALIVE void VellorinSetDecimalSeparator(const char* separator, std::size_t size) {
    SetSeparator(In(separator, size));
}

EMSCRIPTEN_KEEPALIVE void VellorinFormActivate() {
    form1->Behaviour().FormActivate();
}

EMSCRIPTEN_KEEPALIVE void VellorinRadioGroup1Click() {
    form1->Behaviour().RadioGroup1Click();
}

EMSCRIPTEN_KEEPALIVE void VellorinButton1Click() {
    form1->Behaviour().Button1Click();
}

// The decimals box changed: picked from its open list (chosen), or edited from inside it.
EMSCRIPTEN_KEEPALIVE void VellorinComboBox1Change(bool chosen) {
    form1->Behaviour().ComboBox1Change(chosen ? DecimalsChange::Chosen : DecimalsChange::Edited);
}

// A key went down in field A (1) or B (2) (TForm1::NumEditKey); returns whether the browser's
// own action is to be cancelled.
EMSCRIPTEN_KEEPALIVE bool VellorinNumEditKey(int field, const char* key, std::size_t keySize,
                                             const char* code, std::size_t codeSize, int keyCode,
                                             int modifiers) {
    return form1->NumEditKey(field, Key(In(key, keySize), In(code, codeSize), keyCode, modifiers));
}

// Text is about to go into field A (1) or B (2) (TForm1::NumEditInput); returns whether the
// browser's own insertion is to be cancelled.
EMSCRIPTEN_KEEPALIVE bool VellorinNumEditInput(int field, const char* inputType,
                                               std::size_t inputTypeSize, const char* text,
                                               std::size_t textSize) {
    return form1->NumEditInput(field, In(inputType, inputTypeSize), In(text, textSize));
}

// A key kept while the program was not ready (TForm1::EarlyKey).
EMSCRIPTEN_KEEPALIVE void VellorinEarlyKey(const char* key, std::size_t keySize, const char* code,
                                           std::size_t codeSize, int keyCode, int modifiers) {
    form1->EarlyKey(Key(In(key, keySize), In(code, codeSize), keyCode, modifiers));
}

// An input event's text kept while the program was not ready (TForm1::EarlyInput).
EMSCRIPTEN_KEEPALIVE void VellorinEarlyInput(const char* inputType, std::size_t inputTypeSize,
                                             const char* text, std::size_t textSize) {
    form1->EarlyInput(In(inputType, inputTypeSize), In(text, textSize));
}

} // extern "C"
