// SPDX-License-Identifier: GPL-3.0-or-later
// The program's calls as the page's script makes them (page.js: program.start(path) and the
// rest), over the functions the program exports (Main.cpp), and the page text routines through
// which the program reaches the page (Dom.cpp). Part of the program's script: emcc puts it
// before the rest (--pre-js), in the scope of the program's memory and functions.

const programTextEncoder = new TextEncoder();
const programTextDecoder = new TextDecoder();

// Returns the text whose UTF-8 bytes are at data in the program's memory.
function PageText(data, size) {
  return programTextDecoder.decode(HEAPU8.subarray(data, data + size));
}

// Returns the element of the page whose id is the text at id.
function PageElement(id, size) {
  return document.getElementById(PageText(id, size));
}

// The page's Trusted Types policy, through which alone the program writes markup (the page's
// Content-Security-Policy names it, and requires Trusted Types for every write of markup); in a
// browser without Trusted Types, the markup as it is.
const programMarkupPolicy = self.trustedTypes
  ? trustedTypes.createPolicy('vellorin3', { createHTML: (markup) => markup })
  : { createHTML: (markup) => markup };

// Puts markup inside element in place of its children, unless it holds the same nodes already
// (the page came with them): nodes written anew would be drawn anew.
function SetPageMarkup(element, markup) {
  const fresh = element.cloneNode(false);
  fresh.innerHTML = programMarkupPolicy.createHTML(markup);
  if (!fresh.isEqualNode(element)) element.replaceChildren(...fresh.childNodes);
}

// Puts text's UTF-8 bytes in the program's memory, from malloc; returns where they are and how
// many. With no memory left, the program stops here, as it would on any allocation.
function copyIntoProgram(text) {
  const bytes = programTextEncoder.encode(text);
  const at = _malloc(bytes.length + 1);
  if (!at) abort('no memory for a text of ' + bytes.length + ' bytes');
  HEAPU8.set(bytes, at); // after malloc, which may have grown the memory
  return { at, size: bytes.length };
}

// Puts text's UTF-8 bytes in the program's memory (the program frees them), and their count at
// sizeAt; returns where they are.
function NewProgramText(text, sizeAt) {
  const { at, size } = copyIntoProgram(text);
  HEAPU32[sizeAt >> 2] = size;
  return at;
}

// Returns call(data, size) with text's UTF-8 bytes in the program's memory for the call.
function withProgramText(text, call) {
  const { at, size } = copyIntoProgram(text);
  try {
    return call(at, size);
  } finally {
    _free(at);
  }
}

// Returns the text that the program handed back (a TextOut: where its bytes are, how many).
function handedBack(out) {
  return PageText(HEAPU32[out >> 2], HEAPU32[(out >> 2) + 1]);
}

Object.assign(Module, {
  start: (programPath) => withProgramText(programPath, _VellorinStart),
  setDecimalSeparator: (separator) => withProgramText(separator, _VellorinSetDecimalSeparator),
  decimalSeparator: () => handedBack(_VellorinDecimalSeparator()),
  formActivate: () => _VellorinFormActivate(),
  radioGroup1Click: () => _VellorinRadioGroup1Click(),
  button1Click: () => _VellorinButton1Click(),
  comboBox1Change: (chosen) => _VellorinComboBox1Change(chosen),
  numEditKeyDown: (field, key) => _VellorinNumEditKeyDown(field, key),
  numEditAccepts: (field, typed) =>
    !!withProgramText(typed, (data, size) => _VellorinNumEditAccepts(field, data, size)),
  editFits: (length, replaced, inserted) => !!_VellorinEditFits(length, replaced, inserted),
  pastedText: (pasted) => handedBack(withProgramText(pasted, _VellorinPastedText)),
});
