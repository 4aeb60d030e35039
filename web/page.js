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

  // The number fields' events, to the program (field A is 1, field B 2), which says whether
  // the browser's own action goes on. They are taken as they pass the document, not from each
  // field, which is made anew as the keyboard comes into the direction group (below). The paste
  // event itself goes on as it is (a page that cancels it stops pasting for good in some tools):
  // its input event carries the text.
  function bindNumEdits() {
    const numbers = new Map([['NumEdit1', 1], ['NumEdit2', 2]]);
    const listen = (type, handle) => document.addEventListener(type, (event) => {
      const number = numbers.get(event.target.id);
      if (number) handle(event, number);
    });
    listen('keydown', (event, number) => {
      if (program.numEditKey(number, event)) event.preventDefault();
    });
    listen('beforeinput', (event, number) => {
      if (program.numEditInput(number, event.inputType, window.VellorinInputText(event)))
        event.preventDefault();
    });
    listen('drop', (event, number) => {
      event.preventDefault();
      event.target.focus();
      program.numEditInput(number, 'insertFromDrop', event.dataTransfer.getData('text/plain'));
    });

    // As the keyboard comes into the direction group, where a change of direction renames the
    // fields, each field is put back as a new element, its text and selection kept (not its
    // edit history): a screen reader meets it as a control it has not read yet. Orca 48 keeps
    // the description it last spoke for a control for up to two seconds, and field A, renamed
    // and given the keyboard within them, would be read with its old description. The program
    // renames the new fields in place, later, so that the change is still reported: after the
    // arrow key that changed the direction, Orca 43 in Chromium presents field A by that alone.
    const group = element('RadioGroup1');
    group.addEventListener('focusin', (event) => {
      if (group.contains(event.relatedTarget)) return;
      for (const id of numbers.keys()) {
        const field = element(id);
        const { selectionStart, selectionEnd, selectionDirection } = field;
        const fresh = field.cloneNode(true);
        field.replaceWith(fresh);
        fresh.setSelectionRange(selectionStart, selectionEnd, selectionDirection);
      }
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

  // The keys typed before the program was ready, which the page's head kept, each in turn to
  // the program, which types it as if typed now.
  function typeEarlyKeys() {
    const kept = window.VellorinEarlyKeys || [];
    window.VellorinEarlyKeys = null; // from now on, keys act as they come
    for (const entry of kept) {
      if (entry.type === 'input') program.earlyInput(entry.inputType, entry.data);
      else program.earlyKey(entry);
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
  const options = { showErrorBox, closeErrorBox, onAbort: failedToLoad };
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

    bindNumEdits();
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
