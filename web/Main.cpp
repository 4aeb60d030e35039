// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's entry: what the page's script may call. It binds events to these and draws;
// every decision is made here, by the behaviour.

#include "behaviour/NumberField.h"
#include "behaviour/Separator.h"
#include "engine/Conversion.h"
#include "web/Unit1.h"

#include <emscripten/bind.h>

#include <optional>
#include <string>

using namespace vellorin;

namespace {

ConversionState state; // one record for the whole run
std::optional<TForm1> form1;

// Builds the window over the page; programPath as TForm1 takes it.
void Start(const std::string& programPath) {
    form1.emplace(state, programPath);
}

void SetDecimalSeparator(const std::string& separator) {
    SetSeparator(separator);
}

std::string DecimalSeparator() {
    return CurrentSeparator();
}

void FormActivate() {
    form1->Behaviour().FormActivate();
}

void RadioGroup1Click() {
    form1->Behaviour().RadioGroup1Click();
}

void Button1Click() {
    form1->Behaviour().Button1Click();
}

// The decimals box changed: picked from its open list (chosen), or edited from inside it.
void ComboBox1Change(bool chosen) {
    form1->Behaviour().ComboBox1Change(chosen ? DecimalsChange::Chosen : DecimalsChange::Edited);
}

// A key went down in field A (1) or B (2), before its character is filtered.
void NumEditKeyDown(int field, int key) {
    if (field == 2)
        form1->Behaviour().NumEdit2KeyDown(key);
    else
        form1->Behaviour().NumEdit1KeyDown(key);
}

// Returns whether field A (1) or B (2) lets the keyboard type `typed`.
bool NumEditAccepts(int field, const std::string& typed) {
    return form1->NumEdit(field).Accepts(typed);
}

// Returns whether an edit of a field keeps it within its longest text (lengths in UTF-16 units).
bool EditFitsField(double length, double replaced, double inserted) {
    return EditFits(static_cast<std::size_t>(length), static_cast<std::size_t>(replaced),
                    static_cast<std::size_t>(inserted));
}

std::string Pasted(const std::string& pasted) {
    return std::string(PastedText(pasted));
}

} // namespace

EMSCRIPTEN_BINDINGS(vellorin3) {
    emscripten::function("start", &Start);
    emscripten::function("setDecimalSeparator", &SetDecimalSeparator);
    emscripten::function("decimalSeparator", &DecimalSeparator);
    emscripten::function("formActivate", &FormActivate);
    emscripten::function("radioGroup1Click", &RadioGroup1Click);
    emscripten::function("button1Click", &Button1Click);
    emscripten::function("comboBox1Change", &ComboBox1Change);
    emscripten::function("numEditKeyDown", &NumEditKeyDown);
    emscripten::function("numEditAccepts", &NumEditAccepts);
    emscripten::function("pastedText", &Pasted);
    emscripten::function("editFits", &EditFitsField);
}
