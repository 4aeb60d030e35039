// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's entry: what the page's script may call. It binds events to these and draws;
// every decision is made here, by the behaviour. Each is exported under its own name, and
// ProgramInterface.js gives the page's script the same calls over JavaScript's values: a text
// passed in arrives as its UTF-8 bytes and their count, and one handed back is a TextOut.

#include "behaviour/NumberField.h"
#include "behaviour/Separator.h"
#include "engine/Conversion.h"
#include "web/Unit1.h"

#include <emscripten/em_macros.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

using namespace vellorin;

namespace {

ConversionState state; // one record for the whole run
std::optional<TForm1> form1;

// A text handed back to the page: its UTF-8 bytes, valid until the next call that hands one.
struct TextOut {
    const char* data;
    std::size_t size;
};

const TextOut* HandBack(std::string text) {
    static std::string kept;
    static TextOut out;
    kept = std::move(text);
    out = {kept.data(), kept.size()};
    return &out;
}

std::string_view In(const char* data, std::size_t size) {
    return {data, size};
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

EMSCRIPTEN_KEEPALIVE const TextOut* VellorinDecimalSeparator() {
    return HandBack(CurrentSeparator());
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

// A key went down in field A (1) or B (2), before its character is filtered.
EMSCRIPTEN_KEEPALIVE void VellorinNumEditKeyDown(int field, int key) {
    if (field == 2)
        form1->Behaviour().NumEdit2KeyDown(key);
    else
        form1->Behaviour().NumEdit1KeyDown(key);
}

// Returns whether field A (1) or B (2) lets the keyboard type `typed`.
EMSCRIPTEN_KEEPALIVE bool VellorinNumEditAccepts(int field, const char* typed, std::size_t size) {
    return form1->NumEdit(field).Accepts(In(typed, size));
}

// Returns what an edit that brings `arriving` into a field other than by a typed key puts in
// place of `replaced` of the `length` UTF-16 units the field holds, as IncomingText says; null
// where the edit is refused whole.
EMSCRIPTEN_KEEPALIVE const TextOut* VellorinIncomingText(double length, double replaced,
                                                         const char* arriving, std::size_t size) {
    const std::optional<std::string_view> put = IncomingText(
        static_cast<std::size_t>(length), static_cast<std::size_t>(replaced), In(arriving, size));
    return put ? HandBack(std::string(*put)) : nullptr;
}

} // extern "C"
