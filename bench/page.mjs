// The page's figures: its size, the time from the start of its navigation to the first answer,
// the time from a text put in the box to the next frame painted with all it shows (a name typed:
// every form and the picture; a Flipper file of 200 signals: its forms and its table), and a
// conversion's time in the page (the mean of 2000 calls of the hook) against the same in the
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
const size = statSync(page).size, first = median(firsts);
console.log(`page: ${size} bytes (target < 500 KB); first answer ${first.toFixed(0)} ms after the navigation began (median of 11 loads; target < 300 ms)`);

// A Flipper file of 200 signals: the commands of both robots, each under its own name.
const remote = (robot) => spawnSync(vexlo, ['-export', 'flipper', robot]).stdout.toString();
const header = remote('v1').split('\n#\n')[0];
const signals = [...remote('v1').split('\n#\n').slice(1), ...remote('v2').split('\n#\n').slice(1)];
const file = header + '\n#\n' + Array.from({ length: 200 }, (_, i) => signals[i % signals.length].replace(/^name: (.*)$/m, `name: $1_${i + 1}`)).join('\n#\n');
// Median of 11: the box emptied and painted, then the text put in it as a paste, until the frame
// after it is painted.
const shownIn = (text) => tab.evaluate(async (text) => {
  const box = document.getElementById('code');
  const painted = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
  const put = (t, kind) => { box.value = t; box.dispatchEvent(new InputEvent('input', { inputType: kind })); };
  const times = [];
  for (let i = 0; i < 11; ++i) {
    put('', 'deleteContentBackward');
    await painted();
    const t = performance.now();
    put(text, 'insertFromPaste');
    await painted();
    times.push(performance.now() - t);
  }
  const rows = document.querySelectorAll('#signal-rows > [role=row]').length, forms = document.querySelectorAll('#forms > tbody > tr').length;
  return { ms: times.sort((a, b) => a - b)[5], rows, forms };
}, text);
const typed = await shownIn('walk_forward'), many = await shownIn(file);
console.log(`a name typed: ${typed.forms} forms and the picture shown in ${typed.ms.toFixed(1)} ms (median of 11)`);
console.log(`a Flipper file of 200 signals (${file.length} bytes): ${many.forms} forms and ${many.rows} rows shown in ${many.ms.toFixed(1)} ms (median of 11; target < 200 ms)`);
console.log('conversion (target in the page < 1 ms)        page     library     binary (a process)');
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
