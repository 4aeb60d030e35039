// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/Dom.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <cstddef>
#include <cstdlib>
#include <memory>

// Each text arrives as its UTF-8 bytes and their count; PageText and PageElement are the page
// text routines (ProgramInterface.js).
EM_JS(void, vellorin_set_title, (const char* text, std::size_t textSize),
      { document.title = PageText(text, textSize); });

// The comparison is loose, so a property holding the number 5 counts as already holding the text
// "5" and is not written.
EM_JS(void, vellorin_set_property,
      (const char* id, std::size_t idSize, const char* property, std::size_t propertySize,
       const char* text, std::size_t textSize),
      {
          const element = PageElement(id, idSize);
          const name = PageText(property, propertySize);
          const value = PageText(text, textSize);
          if (element[name] != value) element[name] = value;
      });

EM_JS(void, vellorin_set_markup,
      (const char* id, std::size_t idSize, const char* markup, std::size_t markupSize),
      { SetPageMarkup(PageElement(id, idSize), PageText(markup, markupSize)); });

// A C++ bool reaches JavaScript as 0 or 1; the double negation turns it into a real true or false
// before it is stored.
EM_JS(void, vellorin_set_flag,
      (const char* id, std::size_t idSize, const char* property, std::size_t propertySize,
       bool value),
      { PageElement(id, idSize)[PageText(property, propertySize)] = !!value; });

// A property the element does not have reads as undefined, which becomes false here.
EM_JS(bool, vellorin_flag,
      (const char* id, std::size_t idSize, const char* property, std::size_t propertySize),
      { return !!PageElement(id, idSize)[PageText(property, propertySize)]; });

// Returns the value's UTF-8 bytes in memory from malloc, their count in *size.
EM_JS(char*, vellorin_value, (const char* id, std::size_t idSize, std::size_t* size),
      { return NewProgramText(PageElement(id, idSize).value, size); });

// An empty value means removal, so an attribute cannot be present with empty text through this
// call. To switch on one that counts by its presence, pass any non-empty value: "hidden" for
// hidden, and "" to take it away again.
EM_JS(void, vellorin_set_attribute,
      (const char* id, std::size_t idSize, const char* name, std::size_t nameSize,
       const char* value, std::size_t valueSize),
      {
          const element = PageElement(id, idSize);
          const attribute = PageText(name, nameSize);
          if (valueSize)
              element.setAttribute(attribute, PageText(value, valueSize));
          else
              element.removeAttribute(attribute);
      });

// Returns the id's UTF-8 bytes in memory from malloc, their count in *size. (Its one parameter is
// laid out by hand: clang-format 14 reads it as a product, 19 as a pointer.)
// clang-format off
EM_JS(char*, vellorin_focused_id, (std::size_t* size),
      { return NewProgramText(document.activeElement ? document.activeElement.id : "", size); });
// clang-format on

// Writes the field's length, selection start and end at out.
EM_JS(void, vellorin_selection, (const char* id, std::size_t idSize, std::size_t* out), {
    const field = PageElement(id, idSize);
    HEAPU32.set([ field.value.length, field.selectionStart, field.selectionEnd ], out >> 2);
});

// Replaces the characters from start up to, but not including, end, and 'end' leaves the caret
// after the new text. In "12345", start 1, end 3 and the text "9" give "1945" with the caret at 2.
// Equal offsets insert without removing; a start beyond end makes the browser throw. No input
// event follows, so listeners for it do not hear of the change.
EM_JS(void, vellorin_set_range_text,
      (const char* id, std::size_t idSize, const char* text, std::size_t textSize,
       std::size_t start, std::size_t end),
      { PageElement(id, idSize).setRangeText(PageText(text, textSize), start, end, 'end'); });

// Equal start and end make an empty selection, which is the caret. The browser cuts a position
// past the end down to the text's length.
EM_JS(void, vellorin_set_caret, (const char* id, std::size_t idSize, std::size_t at),
      { PageElement(id, idSize).setSelectionRange(at, at); });

EM_JS(void, vellorin_focus, (const char* id, std::size_t idSize),
      { PageElement(id, idSize).focus(); });

// The scroll position is set as well, and last, because moving the selection need not scroll the
// field.
EM_JS(void, vellorin_show_start, (const char* id, std::size_t idSize), {
    const field = PageElement(id, idSize);
    field.setSelectionRange(0, 0);
    field.scrollLeft = 0;
});

// The text goes in as textContent, so characters such as < are shown and not parsed as markup. The
// paragraph is filled before it is inserted, so the old children give way to finished content in
// one step.
EM_JS(void, vellorin_replace_with_paragraph,
      (const char* id, std::size_t idSize, const char* text, std::size_t textSize), {
          const paragraph = document.createElement('p');
          paragraph.textContent = PageText(text, textSize);
          PageElement(id, idSize).replaceChildren(paragraph);
      });

// The function is looked up on Module by name at each call, and a name that is not there makes the
// call throw. Whatever the function returns is dropped.
EM_JS(void, vellorin_call_page,
      (const char* name, std::size_t nameSize, const char* first, std::size_t firstSize,
       const char* second, std::size_t secondSize),
      {
          Module[PageText(name, nameSize)](PageText(first, firstSize),
                                           PageText(second, secondSize));
      });

namespace vellorin {

// Here and in the wrappers below, a text is handed over as pointer and size, since a string_view
// need not end in a NUL. The bytes have to stay valid only for the length of the call.
void SetTitle(std::string_view text) {
    vellorin_set_title(text.data(), text.size());
}

// The pointer and size pairs share the same types, so the compiler does not notice two of them
// swapped; their order must match the EM_JS parameters.
void SetProperty(std::string_view id, std::string_view property, std::string_view text) {
    vellorin_set_property(id.data(), id.size(), property.data(), property.size(), text.data(),
                          text.size());
}

void SetFlag(std::string_view id, std::string_view property, bool value) {
    vellorin_set_flag(id.data(), id.size(), property.data(), property.size(), value);
}

void SetMarkup(std::string_view id, std::string_view markup) {
    vellorin_set_markup(id.data(), id.size(), markup.data(), markup.size());
}

bool Flag(std::string_view id, std::string_view property) {
    return vellorin_flag(id.data(), id.size(), property.data(), property.size());
}

std::string Value(std::string_view id) {
    std::size_t size = 0;
    // The bytes come from malloc on the JavaScript side, so they are released with std::free, even
    // if building the string throws.
    const std::unique_ptr<char, decltype(&std::free)> bytes(
        vellorin_value(id.data(), id.size(), &size), &std::free);
    // The explicit size keeps NUL bytes inside the text; building from the pointer alone would
    // stop at the first one.
    return std::string(bytes.get(), size);
}

// Going through SetProperty means that an equal value is not written, which leaves the field's
// caret and selection alone.
void SetValue(std::string_view id, std::string_view text) {
    SetProperty(id, "value", text);
}

void SetAttribute(std::string_view id, std::string_view name, std::string_view value) {
    vellorin_set_attribute(id.data(), id.size(), name.data(), name.size(), value.data(),
                           value.size());
}

// Gives "" when the page has no active element or when that element has no id.
std::string FocusedId() {
    std::size_t size = 0;
    const std::unique_ptr<char, decltype(&std::free)> bytes(vellorin_focused_id(&size), &std::free);
    return std::string(bytes.get(), size);
}

// The offsets count UTF-16 units, while Value() returns UTF-8 bytes: "é" is one unit but two
// bytes. The two can be mixed directly only for ASCII text.
FieldSelection Selection(std::string_view id) {
    // The script writes three 32-bit numbers here, so the array needs three elements and relies on
    // std::size_t being 4 bytes wide, as on wasm32. An input type without text selection reports
    // null for its offsets, which is stored as 0.
    std::size_t out[3] = {};
    vellorin_selection(id.data(), id.size(), out);
    return {out[0], out[1], out[2]};
}

// Takes start and end in the units that Selection() reports, not in bytes of text.
void SetRangeText(std::string_view id, std::string_view text, std::size_t start, std::size_t end) {
    vellorin_set_range_text(id.data(), id.size(), text.data(), text.size(), start, end);
}

void SetCaret(std::string_view id, std::size_t at) {
    vellorin_set_caret(id.data(), id.size(), at);
}

// Focus handlers of the page run inside this call, so they may have changed the page by the time
// it returns.
void Focus(std::string_view id) {
    vellorin_focus(id.data(), id.size());
}

void ShowStart(std::string_view id) {
    vellorin_show_start(id.data(), id.size());
}

void ReplaceWithParagraph(std::string_view id, std::string_view text) {
    vellorin_replace_with_paragraph(id.data(), id.size(), text.data(), text.size());
}

void CallPage(std::string_view name, std::string_view first, std::string_view second) {
    vellorin_call_page(name.data(), name.size(), first.data(), first.size(), second.data(),
                       second.size());
}

} // namespace vellorin
