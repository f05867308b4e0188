// Makes doc/page.png, the README's picture of the page: walk_forward's durations pasted into the
// box, every form of them shown (Pronto among them), the first screen a user sees at a width
// (1100 pixels unless given; 844 pixels tall at a phone's width, else 800).
// Usage: node tests/web/screenshot.mjs VEXLO PAGE PNG [WIDTH]
import { spawnSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

const [vexlo, page, png, width] = process.argv.slice(2);
const wide = Number(width || 1100);
const durations = spawnSync(vexlo, ['-v1cmd', '-raw', 'walk_forward']).stdout.toString().trim();
const browser = await puppeteer.launch({
  executablePath: process.env.VEXLO_CHROMIUM || 'chromium', headless: true,
  args: [...(process.getuid() === 0 ? ['--no-sandbox'] : []), '--headless', '--disable-gpu', '--hide-scrollbars', '--no-first-run'],
});
const tab = await browser.newPage();
await tab.setViewport({ width: wide, height: wide < 600 ? 844 : 800 });
await tab.goto('file://' + page);
await tab.waitForFunction(() => document.documentElement.dataset.ready === '1');
await tab.focus('#code');
await tab.$eval('#code', (e, t) => { e.value = t; e.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' })); }, durations);
await tab.waitForFunction(() => { const p = document.getElementById('picture'); return !p.hidden && p.complete && p.naturalWidth > 0; });
await tab.screenshot({ path: png });
await browser.close();
