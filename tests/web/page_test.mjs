// The page in headless Chromium, against the native binary: every case of the table typed into
// the page, the target picked, the answer, diagnostics and status read back and compared byte
// for byte with the binary's standard output, standard error and status; every whole remote
// downloaded and compared; the picture's pixels read from a screenshot; the accessible names,
// the keyboard's way through, the layout at a phone's and a desktop's width; and no request but
// data: and blob: ones, the page copied alone into an empty folder.
// Usage: node page_test.mjs VEXLO PAGE
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [vexlo, builtPage] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'vexlo-page-'));
const failures = [];
const fail = (what) => { failures.push(what); console.log('FAIL: ' + what); };

function native(args) {
  const r = spawnSync(vexlo, args, { input: '' });
  return { output: r.stdout, diagnostics: r.stderr, status: r.status };
}
const out = (args) => native(args).output.toString('utf8');

// The first tool's six types: their rows among themselves (or with a type unknown) print their
// notes and refusals among their answers on the command line, where the library, and so the
// page, gives the answers alone in output and the rest in diagnostics.
const firstTool = ['-v1hex', '-v2hex', '-v1cmd', '-v2cmd', '-uirt', '-pronto'];
const laterTypes = native(['-h']).output.toString('latin1').split('\n')
  .map((l) => /^\s+(-[a-z0-9]+)\s/.exec(l)).filter((m) => m && !firstTool.includes(m[1])).map((m) => m[1]);
const isFirstToolRow = (args) => args.length >= 2 && args[0] !== '-export' && !laterTypes.includes(args[0]) && !laterTypes.includes(args[1]);

// A first tool's row as the library gives it: the binary's standard output and standard error
// read as one stream in the order written, its lines of the target's form (or empty) the answer,
// every other line a diagnostic that begins "vexlo: ", its control characters written out.
function nativeApart(args) {
  const r = spawnSync('sh', ['-c', '"$0" "$@" 2>&1', vexlo, ...args], { input: '' });
  const to = args[1];
  const form = /hex$/.test(to) ? /^0x[0-9a-f]+$/ : /cmd$/.test(to) ? /^\w+$/ : to === '-uirt' ? /^R[0-9A-Fa-f]*$/
    : to === '-pronto' ? /^[0-9A-Fa-f]{4}( [0-9A-Fa-f]{4})* ?$/ : /(?!)/;
  const shown = (line) => line.replace(/[\x00-\x1f\x7f]/g, (c) => (c === '\r' ? '\\r' : '\\x' + c.charCodeAt(0).toString(16).padStart(2, '0')));
  let output = '', diagnostics = '';
  const lines = r.stdout.toString('latin1').split('\n');
  lines.forEach((line, i) => {
    const last = i === lines.length - 1;
    if (last && line === '') return;
    if (line === '' || form.test(line)) output += line + (last ? '' : '\n');
    else diagnostics += (line.startsWith('vexlo: ') ? '' : 'vexlo: ') + shown(line) + '\n';
  });
  return { output: Buffer.from(output, 'latin1'), diagnostics: Buffer.from(diagnostics, 'latin1'), status: r.status };
}

// Compares a page's {output, diagnostics, status} with the binary's run, as UTF-8 bytes.
function expectSame(name, page, args) {
  const want = isFirstToolRow(args) ? nativeApart(args) : native(args);
  const got = { output: Buffer.from(page.output, 'utf8'), diagnostics: Buffer.from(page.diagnostics, 'utf8'), status: page.status };
  for (const part of ['output', 'diagnostics'])
    if (!got[part].equals(want[part])) fail(`${name}: ${part} ${JSON.stringify(got[part].toString().slice(0, 200))}, the binary's ${JSON.stringify(want[part].toString().slice(0, 200))}`);
  if (got.status !== want.status) fail(`${name}: status ${got.status}, the binary's ${want.status}`);
}

// Texts of every source type, good ones made by the binary itself.
const walkRaw = out(['-v1cmd', '-raw', 'walk_forward']).trim();
const refusedRaw = '+6900 -3100 +1000 -700 +1000 -1800 +1000 -700 +1000 -700 +1000 -3000 +1000 -3100 +1000 -700 +1000';
const flipperFile = out(['-v2cmd', '-flipper', 'stop']);
const cases = [
  // from, to, text
  ['-v1hex', '-v1cmd', '0x86'],
  ['-v1hex', '-v1cmd', '86'],
  ['-v2hex', '-v2cmd', '0x3aa'],
  ['-v2hex', '-pronto', '0x0'],
  ['-v1cmd', '-pronto', 'walk_forward'],
  ['-v1cmd', '-v1hex', 'walk_foward'],
  ['-v2cmd', '-uirt', 'D3_walking'],
  ['-v2cmd', '-broadlink', 'D8_walking'],
  ['-uirt', '-v2cmd', out(['-v2cmd', '-uirt', 'stop']).trim()],
  ['-uirt', '-v1cmd', 'zz'],
  ['-pronto', '-v1cmd', out(['-v1cmd', '-pronto', 'walk_forward']).trim()],
  ['-pronto', '-raw', '0000 006A 0000'],
  ['-raw', '-v1cmd', walkRaw],
  ['-raw', '-v1hex', refusedRaw],
  ['-broadlink', '-v1cmd', out(['-v1cmd', '-broadlink', 'walk_forward']).trim()],
  ['-broadlink', '-pronto', 'JgAAAA=='],
  ['-flipper', '-v2cmd', flipperFile],
  ['-flipper', '-raw', 'Filetype: IR signals file\nVersion: 1\nname: x\ntype: parsed\nprotocol: NEC\n'],
  ['-sendir', '-raw', out(['-v2cmd', '-sendir', 'stop']).trim()],
  ['-sendir', '-v2cmd', 'sendir,1:1,1,0'],
  ['-tuya', '-v1cmd', out(['-v1cmd', '-tuya', 'walk_forward']).trim()],
  ['-tuya', '-raw', 'AAAA'],
  ['-tasmota', '-v2cmd', out(['-v2cmd', '-tasmota', 'stop']).trim()],
  ['-tasmota', '-raw', 'IRsend 0,+8570C-510'],
  ['-v1cmd', '-tuya', 'walk_forward'],
  ['-auto', '-flipper', out(['-v1cmd', '-pronto', 'walk_forward']).trim()],
  ['-auto', '-v1cmd', 'hello'],
  ['-v1cmd', '-svg', 'walk_forward'],
  ['-raw', '-svg', refusedRaw],
  ['-v1cmd', '-v2hex', 'walk_forward'],
  ['-v2cmd', '-sendir', 'stop'],
  ['-v1cmd', '-sendir', ''],
];
// The hook's own cases: listings, the usage text, a type unknown, a missing operand.
const hookCases = [[['-commands'], ['-commands']], [['-commandsv2'], ['-commandsv2']], [['-lircd'], ['-lircd']], [['-V'], ['-V']],
  [['-x'], ['-x']], [['-nope', '-v1cmd', 'x'], ['-nope', '-v1cmd', 'x']], [['-v1cmd', '-v1hex'], ['-v1cmd', '-v1hex']],
  [['-export', 'homeassistant', 'v2 remote.den'], ['-export', 'homeassistant', 'v2', 'remote.den']],
  [['-export', 'esphome', ''], ['-export', 'esphome']], [['-export', 'flipper', 'v1 v2'], ['-export', 'flipper', 'v1', 'v2']]];

const root = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await puppeteer.launch({
  executablePath: process.env.VEXLO_CHROMIUM || 'chromium',
  headless: true,
  userDataDir: join(work, 'profile'),
  args: [...root, '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
try {
  const alone = join(work, 'alone');
  mkdirSync(alone);
  copyFileSync(builtPage, join(alone, 'vexlo.html'));
  const url = 'file://' + join(alone, 'vexlo.html');
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 900 });
  page.on('request', (r) => {
    const u = r.url();
    if (!(u.startsWith('data:') || u.startsWith('blob:') || (u === url && r.isNavigationRequest()))) fail('a request for ' + u.slice(0, 120));
  });
  page.on('pageerror', (e) => fail('a script error: ' + e.message));
  await page.evaluateOnNewDocument(() => {
    window.copiedTexts = [];
    Object.defineProperty(navigator, 'clipboard', { value: { writeText: async (t) => { window.copiedTexts.push(t); } } });
  });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');

  // The targets and sources listed are the binary's types, as its usage text names them.
  const usage = native(['-h']).output.toString();
  const targets = await page.$$eval('#target option', (os) => os.map((o) => o.value));
  const sources = await page.$$eval('#source option', (os) => os.map((o) => o.value));
  for (const t of new Set([...targets, ...sources])) if (!usage.includes(t)) fail(`type ${t} is not in the usage text`);
  for (const [from, to] of cases) {
    if (!sources.includes(from)) fail(`no source ${from}`);
    if (!targets.includes(to)) fail(`no target ${to}`);
  }

  // Each case as a user makes it: the source picked, the target picked, the text typed.
  for (const [from, to, text] of cases) {
    const name = `${from} ${to} ${JSON.stringify(text.slice(0, 40))}`;
    await page.$eval('#code', (e) => { e.value = ''; });
    await page.select('#source', from);
    await page.select('#target', to);
    await page.focus('#code');
    if (text.length <= 200) await page.keyboard.type(text);
    else await page.$eval('#code', (e, t) => { e.value = t; e.dispatchEvent(new Event('input')); }, text);
    const shown = await page.evaluate(() => ({
      output: document.getElementById('answer').textContent,
      diagnostics: document.getElementById('diagnostics').textContent,
      status: Number(document.getElementById('status').value),
    }));
    if (text !== '') expectSame('page ' + name, shown, [from, to, text]);
    expectSame('hook ' + name, await page.evaluate((a, b, c) => window.vexlo.convert(a, b, c), from, to, text), [from, to, text]);
  }
  for (const [hook, args] of hookCases)
    expectSame('hook ' + hook.join(' '), await page.evaluate((h) => window.vexlo.convert(...h), hook), args);

  // The form told, as -auto tells it.
  await page.select('#source', '-auto');
  await page.$eval('#code', (e) => { e.value = ''; });
  await page.type('#code', out(['-v2cmd', '-sendir', 'stop']).trim());
  if (!(await page.$eval('#form', (e) => e.textContent)).includes('-sendir')) fail('the form of a sendir command is not shown');

  // A command picked from a robot's list.
  await page.select('#v2-commands', 'D3_walking');
  expectSame('the v2 list', await page.evaluate(() => ({ output: document.getElementById('answer').textContent, diagnostics: document.getElementById('diagnostics').textContent, status: Number(document.getElementById('status').value) })),
    ['-v2cmd', await page.$eval('#target', (e) => e.value), 'D3_walking']);
  const v1Listed = await page.$$eval('#v1-commands option', (os) => os.map((o) => o.value).filter((v) => v !== ''));
  const v1Listing = out(['-commands']).split('\n').map((l) => l.trim().split(' ')[0]).filter((n) => n !== '' && !n.startsWith('The'));
  if (v1Listed.join() !== v1Listing.join()) fail('the v1 list is not the binary\'s listing');

  // The copy button copies the answer.
  await page.click('#copy');
  const copied = await page.evaluate(() => window.copiedTexts);
  if (copied.length !== 1 || copied[0] !== (await page.$eval('#answer', (e) => e.textContent))) fail('the copy button did not copy the answer');

  // Every whole remote, downloaded, against the binary's.
  const cdp = await browser.target().createCDPSession();
  let downloaded = () => {};
  cdp.on('Browser.downloadProgress', (e) => { if (e.state === 'completed' || e.state === 'canceled') downloaded(e.state); });
  const formats = await page.$$eval('#format option', (os) => os.map((o) => o.value));
  const remotes = [];
  for (const format of formats) for (const robot of ['', 'v1', 'v2']) remotes.push([format, robot, '']);
  remotes.push(['homeassistant', 'v1', 'remote.living_room'], ['homeassistant', '', 'remote.Bad']);
  for (const [format, robot, field] of remotes) {
    const name = `-export ${format} ${robot} ${field}`;
    const args = ['-export', format, ...(robot ? [robot] : []), ...(field ? [field] : [])];
    const folder = mkdtempSync(join(work, 'download-'));
    await page.goto(url);  // Chromium lets a page save ten files without asking, and no more
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
    const done = new Promise((resolve) => { downloaded = resolve; });
    await page.select('#format', format);
    await page.select('#robot', robot);
    await page.$eval('#field', (e) => { e.value = ''; e.dispatchEvent(new Event('input')); });
    if (field) await page.type('#field', field);
    await page.click('#download');
    const want = native(args);
    if (want.status === 0) {
      const state = await Promise.race([done, new Promise((r) => setTimeout(() => r('not begun'), 10000))]);
      const files = readdirSync(folder);
      if (state !== 'completed' || files.length !== 1) { fail(`${name}: no file downloaded (${state}, ${files})`); continue; }
      if (!readFileSync(join(folder, files[0])).equals(want.output)) fail(`${name}: the file downloaded is not the binary's`);
    } else {
      const note = await page.$eval('#remote-note', (e) => e.textContent);
      if (note !== want.diagnostics.toString().trim()) fail(`${name}: the note ${JSON.stringify(note)}, the binary's ${JSON.stringify(want.diagnostics.toString())}`);
    }
    expectSame('hook ' + name, await page.evaluate((f, rest) => window.vexlo.convert('-export', f, rest), format, [robot, field].filter((s) => s).join(' ')), args);
  }

  // The picture, drawn as the durations are typed: not blank, blue over every pulse, white over every space.
  await page.select('#source', '-auto');
  await page.$eval('#code', (e) => { e.value = ''; });
  await page.type('#code', walkRaw);
  await page.waitForFunction(() => { const p = document.getElementById('picture'); return !p.hidden && p.complete && p.naturalWidth > 0; });
  const picture = await page.$('#picture');
  const box = await picture.boundingBox();
  const shot = png(await picture.screenshot({ type: 'png' }));
  const scale = shot.width / 800;
  const near = (p, c) => p.every((v, i) => Math.abs(v - c[i]) < 40);
  const blue = [0x1f, 0x5f, 0xbf], white = [255, 255, 255];
  if (shot.rows.every((row) => row.every((p) => near(p, white)))) fail('the picture is blank');
  const durations = walkRaw.split(/\s+/).map((d) => Math.abs(Number(d)));
  const total = durations.reduce((a, b) => a + b, 0);
  let t = 0;
  const y = Math.round((34 + 34 + 20) * scale);
  durations.forEach((d, i) => {
    const x = Math.floor((44 + ((t + d / 2) * 732) / total) * scale);
    if (near(shot.rows[y][x], blue) !== (i % 2 === 0)) fail(`the picture: duration ${i} at x ${x} is ${shot.rows[y][x]}`);
    t += d;
  });
  if (box.width < 100) fail('the picture is drawn too small to see');

  // Accessible names, as a screen reader is given them.
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const named = [];
  (function walk(n) { if (n.name) named.push([n.role, n.name]); (n.children || []).forEach(walk); })(tree);
  const has = (role, name) => named.some(([r, n]) => r === role && n === name);
  for (const [role, name] of [['textbox', 'code'], ['combobox', 'target'], ['combobox', 'source'], ['textbox', 'answer'],
    ['textbox', 'diagnostics'], ['status', 'status'], ['combobox', 'v1 commands'], ['combobox', 'v2 commands'], ['img', 'picture'],
    ['combobox', 'remote format'], ['combobox', 'robot'], ['button', 'Download'], ['button', 'Copy the answer']])
    if (!has(role, name) && !(role === 'img' && has('image', name))) fail(`no ${role} named "${name}"`);
  for (const t of targets) if (!named.some(([r, n]) => r === 'option' && n.startsWith(t + ':'))) fail(`no option of the targets names ${t}`);

  // The keyboard reaches every control, in the order they are read.
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
  const reached = [];
  for (let i = 0; i < 20; ++i) {
    await page.keyboard.press('Tab');
    const id = await page.evaluate(() => document.activeElement.id);
    if (reached.includes(id)) break;
    reached.push(id);
  }
  const order = ['code', 'source', 'v1-commands', 'v2-commands', 'target', 'answer', 'copy', 'diagnostics', 'format', 'robot', 'download'];
  if (reached.filter((id) => order.includes(id)).join() !== order.join()) fail('Tab reaches ' + reached.join(', '));
  await page.focus('#code');
  await page.keyboard.type('0x86');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Home');  // the first source
  const keyed = await page.evaluate(() => ({ source: document.getElementById('source').value, target: document.getElementById('target').value,
    output: document.getElementById('answer').textContent, diagnostics: document.getElementById('diagnostics').textContent,
    status: Number(document.getElementById('status').value) }));
  if (keyed.source !== sources[0]) fail(`the Home key chose ${keyed.source}`);
  expectSame('the keyboard', keyed, [keyed.source, keyed.target, '0x86']);

  // From a phone's width to a desktop's: nothing wider than the window.
  for (const width of [320, 390, 768, 1440]) {
    await page.setViewport({ width, height: 800 });
    const widest = await page.evaluate(() => document.documentElement.scrollWidth);
    if (widest > width) fail(`at ${width} pixels the page is ${widest} wide`);
  }
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
if (failures.length) {
  console.log(`${failures.length} checks of the page failed`);
  process.exit(1);
}
console.log(`page: ${cases.length} conversions typed and ${hookCases.length} runs of the hook as the binary gives them, every remote downloaded, the picture drawn`);

// A PNG of 8-bit RGB or RGBA, as Chromium writes its screenshots: {width, rows of [r, g, b]}.
function png(data) {
  let at = 8, idat = [], width = 0, height = 0, step = 4;
  while (at < data.length) {
    const length = data.readUInt32BE(at), kind = data.toString('latin1', at + 4, at + 8), body = data.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') { width = body.readUInt32BE(0); height = body.readUInt32BE(4); step = body[9] === 2 ? 3 : 4; }
    else if (kind === 'IDAT') idat.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat)), stride = width * step, rows = [];
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const kind = raw[y * (stride + 1)], line = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const a = x >= step ? line[x - step] : 0, b = previous[x], c = x >= step ? previous[x - step] : 0, p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      line[x] = (line[x] + [0, a, b, (a + b) >> 1, paeth][kind]) & 0xff;
    }
    const row = [];
    for (let x = 0; x < stride; x += step) row.push([line[x], line[x + 1], line[x + 2]]);
    rows.push(row);
    previous = line;
  }
  return { width, rows };
}
