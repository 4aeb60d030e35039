// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vellorin {

// A number field of the page (an <input> found by its id): the keystroke filter
// (AcceptsCharacter) and the reading of its number (ReadFieldNumber) over the field's text, with
// the separator in force. The page's script asks it before a typed character lands.
class TNumEdit {
public:
    explicit TNumEdit(std::string id);

    std::string Text() const;
    void SetText(std::string_view text);
    // Gives the field the keyboard.
    void Focus() const;
    // Returns whether the field lets the keyboard type `typed` (one character, UTF-8) into it.
    bool Accepts(std::string_view typed) const;
    // Puts what IncomingText keeps of `arriving` in place of the selection, the caret after it;
    // nothing where it refuses the edit.
    void Put(std::string_view arriving);
    // Does what an editing key (KeyboardEvent.key) does to the text, as the browser does it for
    // a key it is given: Backspace and Delete delete the selection, else the character before
    // or after the caret; ArrowLeft and ArrowRight move the caret by one (to the selection's
    // edge, where there is one), Home and End to the start and end. Returns whether key is one.
    bool Edit(std::string_view key);
    // Returns the text as a single-precision number; unparsable text is cleared and reads as 0.
    // Throws EOverflow, leaving the text, when the value lies beyond the single range.
    float Numb();
    // Names the field for screen readers.
    void Name(std::string_view name, std::string_view description);

private:
    std::string id_;
};

} // namespace vellorin
