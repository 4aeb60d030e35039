// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/Form.h"
#include "engine/Conversion.h"
#include "web/NumEdit.h"

#include <string>
#include <string_view>

namespace vellorin {

// The main window as a web page: the page's controls (index.html) bound to FormBehaviour. It
// writes every text of the page from behaviour/Texts.h; the page's script passes the controls'
// events to the handlers and draws what only the browser can (the error box, the decimals
// list).
class TForm1 final : private FormView {
public:
    // The window reads and writes `state`, which must outlive it. programPath is the path of
    // the program the page runs (its script), which the error box's title is taken from.
    TForm1(ConversionState& state, std::string_view programPath);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    FormBehaviour& Behaviour() { return behaviour_; }
    // Returns field A (1) or field B (2).
    TNumEdit& NumEdit(int number) { return number == 2 ? NumEdit2 : NumEdit1; }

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

    void CreateComponents();

    TNumEdit NumEdit1{"NumEdit1"};
    TNumEdit NumEdit2{"NumEdit2"};
    std::string title_;
    // Every other announcement is spelt with a no-break space for its first space (see Announce).
    bool spellAnnouncementApart_ = false;
    FormBehaviour behaviour_;
};

} // namespace vellorin
