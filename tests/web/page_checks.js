// SPDX-License-Identifier: GPL-3.0-or-later
// What the page must never do as it loads, recorded from the page's first script on: the
// browser test's server (site_server.py, with observe) puts this script first in the page,
// right after its Content-Security-Policy, which it adds this script's hash to.
// pageChecks.violations: every breach of the page's policy (securitypolicyviolation);
// pageChecks.shifts: every layout shift, where the browser reports them ('layout-shift');
// pageChecks.moves: every control whose box, in any frame until the window is ready and five
// frames past that, differs from its box in the first frame that drew it (for every engine,
// those that report no layout shift included); pageChecks.done once the last frame is seen.
'use strict';
{
  const checks = (self.pageChecks = { violations: [], shifts: [], moves: [], frames: 0,
                                      done: false });
  addEventListener('securitypolicyviolation', (event) => {
    checks.violations.push(`${event.effectiveDirective}: ${event.blockedURI} ${event.sample}`);
  }, true);
  if (self.PerformanceObserver &&
      (PerformanceObserver.supportedEntryTypes || []).includes('layout-shift')) {
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries())
        checks.shifts.push([entry.value, (entry.sources || []).map((source) =>
          source.node ? source.node.id || source.node.nodeName : '')]);
    }).observe({ type: 'layout-shift', buffered: true });
  }
  const controls = ['Form1', 'Label1', 'NumEdit1', 'Label2', 'NumEdit2', 'Image1',
                    'RadioGroup1', 'RadioGroup1Item0', 'RadioGroup1Item1', 'Label4',
                    'ComboBox1Frame', 'Label3', 'Edit3', 'Button1'];
  let first = null;
  let framesReady = 0;
  const frame = () => {
    const elements = controls.map((id) => document.getElementById(id));
    if (elements.every((element) => element)) {
      const boxes = elements.map((element) => {
        const box = element.getBoundingClientRect();
        return [box.left, box.top, box.width, box.height].map((side) => Math.round(side * 10));
      });
      if (!first) first = boxes;
      boxes.forEach((box, i) => {
        if (box.join() !== first[i].join() && !checks.moves.some(([id]) => id === controls[i]))
          checks.moves.push([controls[i], first[i], box]);
      });
      checks.frames++;
      if (elements[0].classList.contains('ready')) framesReady++;
    }
    if (framesReady > 5) checks.done = true;
    else requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}
