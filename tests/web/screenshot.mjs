// Makes doc/page.png, the README's picture of the page: walk_forward's durations typed into the
// box, converted to Pronto, drawn, and the Home Assistant scripts chosen below.
// Usage: node tests/web/screenshot.mjs VEXLO PAGE PNG
import { spawnSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

const [vexlo, page, png] = process.argv.slice(2);
const durations = spawnSync(vexlo, ['-v1cmd', '-raw', 'walk_forward']).stdout.toString().trim();
const browser = await puppeteer.launch({
  executablePath: process.env.VEXLO_CHROMIUM || 'chromium', headless: true,
  args: [...(process.getuid() === 0 ? ['--no-sandbox'] : []), '--headless', '--disable-gpu', '--hide-scrollbars', '--no-first-run'],
});
const tab = await browser.newPage();
await tab.setViewport({ width: 1100, height: 800 });
await tab.goto('file://' + page);
await tab.waitForFunction(() => document.documentElement.dataset.ready === '1');
await tab.select('#target', '-pronto');
await tab.type('#code', durations);
await tab.select('#format', 'homeassistant');
await tab.waitForFunction(() => { const p = document.getElementById('picture'); return !p.hidden && p.complete && p.naturalWidth > 0; });
await tab.screenshot({ path: png, fullPage: true });
await browser.close();
