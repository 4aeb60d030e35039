// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/Form.h"

#include "behaviour/ErrorText.h"
#include "behaviour/Errors.h"
#include "behaviour/Keys.h"
#include "behaviour/Separator.h"
#include "platform/NumericText.h"

#include <exception>
#include <optional>

namespace vellorin {

// Turns the window's events into conversions and focus moves, reaching the controls only through
// the view. Each public handler passes its body to Run, which turns an exception into an error
// box, so the steps below simply throw to stop. The button and the decimals box go through
// GuardedConversion, while Enter in the second field calls RunConversion directly. Both end in
// Convert, which works on the shared conversion state. The state and the view are held by
// reference and not owned.
FormBehaviour::FormBehaviour(ConversionState& state, FormView& view) : state_(state), view_(view) {}

template <class Handler> void FormBehaviour::Run(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        view_.ShowErrorBox(ErrorBoxText(failure.what()));
    }
}

void FormBehaviour::FormCreate() {
    Run([this] {
        view_.ShowFormula(ExpToAlg);
        NameFields();
    });
}

void FormBehaviour::FormActivate() {
    Run([this] { view_.Focus(Field::NumEdit1); });
}

void FormBehaviour::NameFields() {
    // Any index other than AlgToExp, including -1 for no selection, gets the first set of names.
    view_.NameFields(texts::FieldNamesByDirection[view_.ItemIndex() == AlgToExp ? 1 : 0]);
}

void FormBehaviour::RadioGroup1Click() {
    Run([this] {
        const int index = view_.ItemIndex();
        // The index selects from DirectionItems below, so -1 must stop here.
        if (index != ExpToAlg && index != AlgToExp) return;
        view_.ShowFormula(static_cast<ConversionDirection>(index));
        NameFields();
        view_.Focus(Field::NumEdit1);
        view_.Announce(std::string(texts::DirectionAnnouncement) +
                       std::string(texts::DirectionItems[index]));
    });
}

void FormBehaviour::Button1Click() {
    Run([this] { GuardedConversion(true); });
}

void FormBehaviour::ComboBox1Change(DecimalsChange change) {
    Run([this, change] { GuardedConversion(change == DecimalsChange::Chosen); });
}

void FormBehaviour::NumEdit1KeyDown(int key) {
    Run([this, key] {
        // Enter moves on only from a non-empty field; any other key, and Enter on an empty field,
        // puts the focus on the first field again.
        if (key == Code(VirtualKey::Return) && !view_.Text(Field::NumEdit1).empty())
            view_.Focus(Field::NumEdit2);
        else
            view_.Focus(Field::NumEdit1);
        if (key == Code(VirtualKey::Escape)) ClearFields();
    });
}

void FormBehaviour::NumEdit2KeyDown(int key) {
    Run([this, key] {
        // Only the second field is checked here, so the conversion runs even while the first is
        // empty.
        if (key == Code(VirtualKey::Return) && !view_.Text(Field::NumEdit2).empty())
            RunConversion(true);
        if (key == Code(VirtualKey::Escape)) ClearFields();
    });
}

void FormBehaviour::GuardedConversion(bool focusFieldA) {
    if (view_.Text(Field::NumEdit1).empty() || view_.Text(Field::NumEdit2).empty()) {
        if (focusFieldA) view_.Focus(Field::NumEdit1);
        return;
    }
    RunConversion(focusFieldA);
}

void FormBehaviour::RunConversion(bool focusFieldA) {
    const std::string decimalsText = view_.Text(Field::ComboBox1);
    const std::optional<std::int32_t> decimals = ParseInteger(decimalsText);
    // Thrown before anything is stored or read: the earlier decimals count stays, and neither
    // number field is touched.
    if (!decimals) throw EConvertError(NotAnIntegerMessage(decimalsText));
    state_.Decimals = *decimals;

    const int direction = view_.ItemIndex();
    // Not redundant: with no direction selected nothing is read, and reading a field has effects
    // of its own (unparsable text is cleared, an overflow ends the handler).
    if (direction == ExpToAlg || direction == AlgToExp) {
        // Separate statements fix the reading order. As arguments of one call the two reads could
        // happen in either order, and an overflow in the first field must end the handler before
        // the second is read.
        const float first = view_.Numb(Field::NumEdit1);
        const float second = view_.Numb(Field::NumEdit2);
        if (const auto line = Convert(state_, direction, first, second, CurrentSeparator()))
            view_.SetText(Field::Edit3, *line);
    }
    if (focusFieldA) view_.Focus(Field::NumEdit1);
    // The line is read back from Edit3, so when Convert gave none, the text already there is
    // announced.
    view_.Announce(std::string(texts::ResultAnnouncement) + view_.Text(Field::Edit3));
}

void FormBehaviour::ClearFields() {
    view_.SetText(Field::NumEdit1, "");
    view_.SetText(Field::NumEdit2, "");
    view_.SetText(Field::Edit3, "");
    view_.Focus(Field::NumEdit1);
    view_.Announce(texts::ClearedAnnouncement);
}

} // namespace vellorin
