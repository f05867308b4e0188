// The page's figures: its size, the time from the start of its navigation to the first answer,
// and a conversion's time in the page (the mean of 2000 calls of the hook) against the same in the
// native library (the mean of 2000 runs, bench/library.cpp) and the binary (the median of 200
// processes started from node, which adds its own cost of starting one).
// Usage: node bench/page.mjs VEXLO PAGE LIBRARY_BENCH
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = (await import(require.resolve('puppeteer-core'))).default;
const [vexlo, page, libraryBench] = process.argv.slice(2);
const conversions = [['-v1cmd', '-pronto', 'walk_forward'], ['-pronto', '-v1cmd', spawnSync(vexlo, ['-v1cmd', '-pronto', 'walk_forward']).stdout.toString().trim()],
  ['-raw', '-v1cmd', spawnSync(vexlo, ['-v1cmd', '-raw', 'walk_forward']).stdout.toString().trim()], ['-v1cmd', '-svg', 'walk_forward'],
  ['-export', 'homeassistant', '']];
const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const profile = mkdtempSync(join(tmpdir(), 'vexlo-bench-'));
const browser = await puppeteer.launch({
  executablePath: process.env.VEXLO_CHROMIUM || 'chromium', headless: true, userDataDir: profile,
  args: [...(process.getuid() === 0 ? ['--no-sandbox'] : []), '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const firsts = [];
let tab;
for (let i = 0; i < 11; ++i) {
  tab = await browser.newPage();
  await tab.goto('file://' + page);
  await tab.waitForFunction(() => document.documentElement.dataset.ready === '1');
  firsts.push(await tab.evaluate(() => window.vexlo.readyAt));
  if (i < 10) await tab.close();
}
console.log(`page: ${statSync(page).size} bytes; first answer ${median(firsts).toFixed(0)} ms after the navigation began (median of 11 loads)`);
console.log('conversion                                    page     library     binary (a process)');
for (const c of conversions) {
  const inPage = await tab.evaluate((c) => {
    window.vexlo.convert(...c);
    const t = performance.now();
    for (let i = 0; i < 2000; ++i) window.vexlo.convert(...c);
    return (performance.now() - t) / 2000;
  }, c);
  const args = c[0] === '-export' ? c.slice(0, 2) : c;
  const library = Number(spawnSync(libraryBench, ['2000', ...args]).stdout.toString()) / 1000;
  const times = [];
  for (let i = 0; i < 200; ++i) {
    const t = process.hrtime.bigint();
    spawnSync(vexlo, args);
    times.push(Number(process.hrtime.bigint() - t) / 1e6);
  }
  console.log(`${args.join(' ').slice(0, 42).padEnd(44)}${inPage.toFixed(4).padStart(7)} ms${library.toFixed(4).padStart(9)} ms${median(times).toFixed(2).padStart(9)} ms`);
}
await browser.close();
rmSync(profile, { recursive: true, force: true });
