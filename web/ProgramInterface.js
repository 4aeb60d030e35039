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

// Returns call(key, keySize, code, codeSize, keyCode, modifiers) for a key event, its texts in
// the program's memory for the call (the modifiers as bits: Shift 1, Ctrl 2, Alt 4, the logo
// key 8, composing 16).
function withKey(event, call) {
  const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
    (event.metaKey ? 8 : 0) | (event.isComposing ? 16 : 0);
  return withProgramText(event.key, (key, keySize) => withProgramText(event.code ?? '',
    (code, codeSize) => call(key, keySize, code, codeSize, event.keyCode, modifiers)));
}

Object.assign(Module, {
  start: (programPath) => withProgramText(programPath, _VellorinStart),
  setDecimalSeparator: (separator) => withProgramText(separator, _VellorinSetDecimalSeparator),
  formActivate: () => _VellorinFormActivate(),
  radioGroup1Click: () => _VellorinRadioGroup1Click(),
  button1Click: () => _VellorinButton1Click(),
  comboBox1Change: (chosen) => _VellorinComboBox1Change(chosen),
  // A key event (or a kept key: its key, code, keyCode and shiftKey) as the program takes it.
  numEditKey: (field, event) => withKey(event, (...key) => !!_VellorinNumEditKey(field, ...key)),
  numEditInput: (field, inputType, text) => withProgramText(inputType, (type, typeSize) =>
    !!withProgramText(text, (data, size) => _VellorinNumEditInput(field, type, typeSize, data,
                                                                  size))),
  earlyKey: (entry) => withKey(entry, _VellorinEarlyKey),
  earlyInput: (inputType, text) => withProgramText(inputType, (type, typeSize) =>
    withProgramText(text, (data, size) => _VellorinEarlyInput(type, typeSize, data, size))),
});
