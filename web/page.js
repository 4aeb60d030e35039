// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script: it passes the controls' events to the program (the window's behaviour, in
// WebAssembly) and draws what the browser draws itself: the decimals list and the error box.
// It decides nothing; which character a field takes, what a paste leaves, what Enter and Esc do,
// where the focus goes and every text are the program's.
'use strict';

(() => {
  window.VellorinPage = true; // the page's head waits for this (index.html)
  const element = (id) => document.getElementById(id);
  let program = null;

  // The fields' keyboard on a touch screen: the decimal keypad where it has a minus key; an
  // iPhone's and an iPad's has none, and there the fields ask for the keyboard whose number row
  // has one.
  const appleTouch = /iPhone|iPad|iPod/.test(navigator.userAgent) ||
    (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
  if (appleTouch) for (const id of ['NumEdit1', 'NumEdit2']) element(id).inputMode = 'text';

  // The error box: modal over the window; on closing, the keyboard goes back to the control
  // that had it.
  const errorBox = element('ErrorBox');
  let focusBeforeErrorBox = null;
  function showErrorBox(title, text) {
    focusBeforeErrorBox = document.activeElement;
    // What was announced before the box is old news once it closes: a browser that hides the
    // page under a modal box shows the announcement again when the box closes, and a screen
    // reader would read it again.
    element('Announcer').replaceChildren();
    element('ErrorBoxTitle').textContent = title;
    element('ErrorBoxText').textContent = text;
    errorBox.showModal();
    element('ErrorBoxOk').focus();
  }
  // Closes the box and gives the keyboard back at once. The browser's close event comes a task
  // later, and a busy browser handles the user's next keys and clicks first: given back from
  // there, the keyboard would be taken from wherever they had put it.
  function closeErrorBox() {
    const back = focusBeforeErrorBox;
    focusBeforeErrorBox = null;
    if (errorBox.open) errorBox.close();
    if (back) back.focus();
  }
  element('ErrorBoxOk').addEventListener('click', closeErrorBox);
  errorBox.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || event.isComposing) return;
    event.preventDefault();
    closeErrorBox();
  });
  // Closed by the browser itself (a phone's back gesture): the keyboard goes back unless it has
  // been put somewhere already. A box open again by then is a newer one, and stays.
  errorBox.addEventListener('close', () => {
    if (errorBox.open) return;
    const focus = document.activeElement;
    if (!focus || focus === document.body || errorBox.contains(focus)) closeErrorBox();
    else focusBeforeErrorBox = null;
  });

  // The decimal separator of the browser's language. A tag the browser cannot format is passed
  // over (WebKitGTK under the C locale reports 'C'); with none left, the browser's own default.
  function browserSeparator() {
    const formattable = (tag) => {
      try {
        return Intl.NumberFormat.supportedLocalesOf(tag).length > 0;
      } catch {
        return false;
      }
    };
    const tags = (navigator.languages ?? []).filter(formattable);
    const parts = new Intl.NumberFormat(tags).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value : '';
  }

  // Puts text in place of a field's selection, the caret after it, as typing would; refuses it
  // whole where it would make the text longer than the field holds. (Lengths in UTF-16 units.)
  function insert(field, text) {
    const selected = field.selectionEnd - field.selectionStart;
    if (!program.editFits(field.value.length, selected, text.length)) return;
    field.setRangeText(text, field.selectionStart, field.selectionEnd, 'end');
  }

  // The control character that a key types with Ctrl held, as the desktop's keyboard delivers
  // it (Ctrl+A … Ctrl+Z give 1 … 26 in any layout, Ctrl+Backspace DEL); null for other keys.
  function controlCharacter(event) {
    if (!event.ctrlKey || event.altKey || event.metaKey) return null;
    if (event.key === 'Backspace') return '\x7f';
    if (event.keyCode >= 65 && event.keyCode <= 90) return String.fromCharCode(event.keyCode - 64);
    return null;
  }

  // Each number field's handlers, by its number (1 for field A, 2 for field B).
  const numEditHandlers = {};

  function bindNumEdit(field, number) {
    const handlers = {};
    numEditHandlers[number] = handlers;
    handlers.keydown = (event) => {
      if (event.isComposing || event.key === 'Tab') return; // the page moves the focus on Tab
      // The key-down step first. keyCode numbers the keys as the handlers do (Windows'
      // virtual-key codes: Enter 13, Esc 27).
      if (event.key === 'Enter' || event.key === 'Escape') event.preventDefault();
      program.numEditKeyDown(number, event.keyCode);
      if (event.key === 'Enter' || event.key === 'Escape') return;
      // Then the character step for what does not reach beforeinput: control characters and
      // the keypad's decimal key, which types the separator in force.
      let typed = controlCharacter(event);
      if (typed === null && event.key === 'Backspace') typed = '\b';
      if (typed !== null) {
        if (!program.numEditAccepts(number, typed)) event.preventDefault();
        return;
      }
      if (event.code === 'NumpadDecimal' && event.key.length === 1) {
        event.preventDefault();
        const separator = program.decimalSeparator();
        if (program.numEditAccepts(number, separator)) insert(field, separator);
      }
    };
    // Typed text, one character at a time through the filter. What is pasted is not filtered:
    // it goes in as the paste rule leaves it, in place of what the browser would insert (the
    // paste event itself goes on as it is: a page that cancels it stops pasting for good in
    // some tools).
    handlers.beforeinput = (event) => {
      if (event.inputType === 'insertFromPaste') {
        event.preventDefault();
        insert(field, program.pastedText(window.VellorinPastedText(event)));
        return;
      }
      if (event.inputType !== 'insertText' && event.inputType !== 'insertReplacementText') return;
      const characters = [...(event.data ?? '')];
      if (characters.length === 1) {
        if (!program.numEditAccepts(number, characters[0])) event.preventDefault();
        return;
      }
      event.preventDefault();
      for (const character of characters)
        if (program.numEditAccepts(number, character)) insert(field, character);
    };
    for (const [type, handler] of Object.entries(handlers)) field.addEventListener(type, handler);
    // What is dropped is not filtered either.
    field.addEventListener('drop', (event) => {
      event.preventDefault();
      field.focus();
      insert(field, program.pastedText(event.dataTransfer.getData('text/plain')));
    });
  }

  // The decimals box: an editable box with a drop-down list (the ARIA combobox pattern). A
  // choice from the list, the arrow keys in the closed box and every edit are a change.
  function bindComboBox() {
    const box = element('ComboBox1');
    const list = element('ComboBox1List');
    const items = () => [...list.children];
    let highlighted = -1;
    let chosen = items().findIndex((item) => item.textContent === box.value);

    const current = () => {
      const index = items().findIndex((item) => item.textContent === box.value);
      return index >= 0 ? index : chosen;
    };
    function highlight(index) {
      highlighted = index;
      items().forEach((item, i) => item.setAttribute('aria-selected', String(i === index)));
      if (index >= 0) box.setAttribute('aria-activedescendant', items()[index].id);
      else box.removeAttribute('aria-activedescendant');
    }
    const isOpen = () => !list.hidden;
    function open() {
      list.hidden = false;
      box.setAttribute('aria-expanded', 'true');
      highlight(current());
    }
    function close() {
      list.hidden = true;
      box.setAttribute('aria-expanded', 'false');
      highlight(-1);
    }
    // A pick from the open list ends the choice and sends the keyboard on to field A; an arrow
    // in the closed box is an edit from inside it, and the keyboard stays.
    function choose(index, fromList) {
      close();
      chosen = index;
      box.value = items()[index].textContent;
      program.comboBox1Change(fromList);
    }

    box.addEventListener('keydown', (event) => {
      const down = event.key === 'ArrowDown';
      const up = event.key === 'ArrowUp';
      if ((event.altKey && (down || up)) || event.key === 'F4') {
        event.preventDefault();
        if (!isOpen()) open();
        else if (highlighted >= 0 && highlighted !== current()) choose(highlighted, true);
        else close();
        return;
      }
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      const last = items().length - 1;
      const step = { ArrowDown: 1, ArrowUp: -1, PageDown: last, PageUp: -last }[event.key];
      const jump = { Home: 0, End: last }[event.key];
      if (isOpen()) {
        if (step !== undefined || jump !== undefined) {
          event.preventDefault();
          const from = highlighted >= 0 ? highlighted : current();
          highlight(jump ?? Math.min(Math.max(from + step, 0), last));
        } else if (event.key === 'Enter') {
          event.preventDefault();
          if (highlighted >= 0) choose(highlighted, true);
          else close();
        } else if (event.key === 'Escape') {
          event.preventDefault();
          close();
        } else if (event.key === 'Tab') {
          close();
        }
        return;
      }
      if (step !== undefined) {
        event.preventDefault();
        const from = current();
        const to = Math.min(Math.max(from < 0 ? 0 : from + step, 0), last);
        if (to !== from || items()[to].textContent !== box.value) choose(to, false);
      }
    });
    box.addEventListener('input', () => program.comboBox1Change(false));
    box.addEventListener('blur', close);
    const button = element('ComboBox1Button');
    button.addEventListener('mousedown', (event) => {
      event.preventDefault();
      box.focus();
      if (isOpen()) close();
      else open();
    });
    list.addEventListener('mousedown', (event) => event.preventDefault());
    list.addEventListener('mousemove', (event) => {
      const index = items().indexOf(event.target);
      if (index >= 0) highlight(index);
    });
    list.addEventListener('click', (event) => {
      const index = items().indexOf(event.target);
      if (index >= 0) choose(index, true);
    });
  }

  // The keys typed before the program was ready, which the page's head kept: each in turn, as
  // if typed now, to the control that has the keyboard by then (an Enter in field A moves it on
  // to field B before the next key). In a number field they go through its handlers, and what
  // the browser would do by itself, where they let it, is done here: the character typed, a
  // deletion, a caret move. Elsewhere Tab moves the keyboard on, Enter and Space press a
  // button, Esc closes the error box; other keys there are dropped.
  function typeEarlyKeys() {
    const kept = window.VellorinEarlyKeys || [];
    window.VellorinEarlyKeys = null; // from now on, keys act as they come
    for (const entry of kept) typeEarlyKey(entry);
  }
  function typeEarlyKey(entry) {
    const target = document.activeElement;
    const number = ['NumEdit1', 'NumEdit2'].indexOf(target && target.id) + 1;
    const event = (fields) => ({ isComposing: false, ctrlKey: false, altKey: false,
      metaKey: false, defaultPrevented: false, ...fields,
      preventDefault() { this.defaultPrevented = true; } });
    if (entry.key === 'Tab') {
      const cycle = ['NumEdit1', 'NumEdit2',
        document.querySelector('#RadioGroup1 input:checked').id, 'Edit3', 'Button1',
        'ComboBox1'].map(element);
      const next = cycle[cycle.indexOf(target) + (entry.shiftKey ? -1 : 1)];
      if (next) next.focus();
      return;
    }
    if (!number) {
      if ((entry.key === 'Enter' || entry.key === ' ') && target.tagName === 'BUTTON')
        target.click();
      else if (entry.key === 'Escape' && errorBox.open) closeErrorBox();
      return;
    }
    if (entry.type === 'paste') {
      numEditHandlers[number].beforeinput(event({ inputType: 'insertFromPaste',
                                                  data: entry.data }));
      return;
    }
    if (entry.type === 'keydown') {
      const down = event(entry);
      numEditHandlers[number].keydown(down);
      if (down.defaultPrevented) return;
    }
    if (entry.type === 'text' || entry.key.length === 1) {
      const text = entry.type === 'text' ? entry.data : entry.key;
      const input = event({ inputType: 'insertText', data: text });
      numEditHandlers[number].beforeinput(input);
      if (!input.defaultPrevented) insert(target, text);
      return;
    }
    const from = target.selectionStart;
    const to = target.selectionEnd;
    const collapsed = (at) => target.setSelectionRange(at, at);
    switch (entry.key) {
      case 'Backspace':
        if (from !== to) target.setRangeText('', from, to, 'end');
        else if (from > 0) target.setRangeText('', from - 1, from, 'end');
        break;
      case 'Delete':
        if (from !== to) target.setRangeText('', from, to, 'end');
        else target.setRangeText('', from, Math.min(from + 1, target.value.length), 'end');
        break;
      case 'ArrowLeft':
        collapsed(from === to ? Math.max(from - 1, 0) : from);
        break;
      case 'ArrowRight':
        collapsed(from === to ? Math.min(to + 1, target.value.length) : to);
        break;
      case 'Home':
        collapsed(0);
        break;
      case 'End':
        collapsed(target.value.length);
        break;
    }
  }

  // Where the program cannot start, the page says why, in place of the window (index.html).
  const unavailable = window.VellorinUnavailable;
  const failedToLoad = () => unavailable(location.protocol === 'file:' ? 'fromDisk' : 'loadFailed');
  if (typeof WebAssembly !== 'object') {
    unavailable('noWebAssembly');
    return;
  }
  if (typeof Vellorin3 !== 'function') {
    failedToLoad();
    return;
  }

  // Read now, while the program's WebAssembly compiles: a browser's first number format loads
  // its locale data, which takes a while.
  const separator = browserSeparator();
  const options = { showErrorBox, onAbort: failedToLoad };
  // The WebAssembly that the page's head has been fetching and compiling meanwhile (a page of
  // one file has it inline in the program's script).
  if (window.VellorinCode) {
    options.instantiateWasm = (imports, receiveInstance) => {
      VellorinCode.then((code) => WebAssembly.instantiate(code, imports))
        .then((instance) => receiveInstance(instance), failedToLoad);
      return {};
    };
  }
  Vellorin3(options).then((started) => {
    program = started;
    program.setDecimalSeparator(separator);
    window.addEventListener('languagechange', () =>
      program.setDecimalSeparator(browserSeparator()));
    // The program's path names the error box (a page of one file has its script inline).
    program.start(new URL(element('Program').src || location.href).pathname);

    bindNumEdit(element('NumEdit1'), 1);
    bindNumEdit(element('NumEdit2'), 2);
    for (const item of document.querySelectorAll('#RadioGroup1 input'))
      item.addEventListener('change', () => program.radioGroup1Click());
    element('Button1').addEventListener('click', () => program.button1Click());
    bindComboBox();

    element('Form1').classList.add('ready');
    program.formActivate();
    typeEarlyKeys();
    keepForOffline();
  }, failedToLoad);

  // The service worker keeps the page for use offline (a page opened from disk has none). A new
  // version, once the browser has fetched it whole, waits for a page that has loaded whole, as
  // this one now has, to let it take over: the next load is the new version, never a mix.
  //
  // The worker is registered under an address named by its content: a browser checks its own
  // worker for changes with the server's dates, and a server that dates a new build back (a copy
  // that keeps the dates of the files) would answer "not modified" for good. This script reads
  // the worker past every cache to name it.
  //
  // The worker's address goes through a Trusted Types policy of its own, which takes only that
  // address (the page's Content-Security-Policy requires Trusted Types for script addresses).
  const workerAddress = self.trustedTypes
    ? trustedTypes.createPolicy('vellorin3-worker', {
      createScriptURL: (address) => {
        if (!/^sw\.js(\?[0-9a-f]+)?$/.test(address)) throw new TypeError(address);
        return address;
      },
    })
    : { createScriptURL: (address) => address };
  async function keepForOffline() {
    // A page of one file (its program inline) is a download of its own, and has no worker.
    if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http') ||
        !element('Program').src) return;
    let worker = 'sw.js';
    try {
      const script = await (await fetch(worker, { cache: 'no-store' })).arrayBuffer();
      const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', script));
      worker += '?' + [...hash.slice(0, 8)].map((byte) => byte.toString(16).padStart(2, '0'))
        .join('');
    } catch {
      // Offline: the worker in place stays.
      if (navigator.serviceWorker.controller) return;
    }
    const takeOverOnceInstalled = (worker) => {
      if (!worker) return;
      const takeOver = () => worker.state === 'installed' && worker.postMessage('take over');
      takeOver();
      worker.addEventListener('statechange', takeOver);
    };
    navigator.serviceWorker.register(workerAddress.createScriptURL(worker),
      { updateViaCache: 'none' }).then((registration) => {
      takeOverOnceInstalled(registration.waiting);
      takeOverOnceInstalled(registration.installing);
      registration.addEventListener('updatefound', () =>
        takeOverOnceInstalled(registration.installing));
    }, () => {});
  }
})();
