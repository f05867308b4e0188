// The page in headless Chromium, against the native binary, as a user works it: a name and a
// code typed, a command picked and a Broadlink code pasted after it, files dropped (a Flipper
// file of several signals, a code library, a mode2 capture); every form shown compared byte for
// byte with what the binary writes for it, every download's name and bytes, the picture's text
// measured from a phone's width to a desktop's, the keyboard's way through and the names a screen
// reader is given; and no request but data: and blob: ones, the page copied alone into an empty
// folder.
// Usage: node page_test.mjs VEXLO PAGE
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const [vexlo, builtPage] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'vexlo-page-'));
const failures = [];
const fail = (what) => { failures.push(what); console.log('FAIL: ' + what); };
const short = (text) => JSON.stringify(String(text).slice(0, 160));

// A run of the binary: its standard output, standard error and status. A long text goes through
// standard input, as "-".
function native(args, text) {
  const long = text !== undefined && text.length > 60000;
  const r = spawnSync(vexlo, text === undefined ? args : [...args, long ? '-' : text], { input: long ? text : '', maxBuffer: 1 << 26 });
  return { output: r.stdout, diagnostics: r.stderr, status: r.status };
}
const out = (...args) => native(args).output.toString('utf8');
// The first tool's six types: their rows among themselves print their notes and refusals among
// their answers on standard output, where the library, and so the page, gives the answers alone
// in output and the rest in diagnostics.
const firstTool = ['-v1hex', '-v2hex', '-v1cmd', '-v2cmd', '-uirt', '-pronto'];
const isFirstToolRow = (args) => args.length >= 2 && firstTool.includes(args[0]) && firstTool.includes(args[1]);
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
// A run as the library gives it.
const apart = (args, text) => (isFirstToolRow(args) ? nativeApart(text === undefined ? args : [...args, text]) : native(args, text));
// The answer of a run.
const answerOf = (r) => r.output.toString('utf8');
const prefixed = (prefix, text) => (prefix ? text.split(/(?<=\n)/).map((l) => (l.trim() === '' ? l : prefix + l)).join('') : text);
// What a run said: its standard error, or the first tool's words on its standard output.
const lines = (b) => b.toString('utf8').split('\n').filter((l) => l !== '');
const words = (r) => (lines(r.diagnostics).length ? lines(r.diagnostics) : r.status ? lines(r.output) : []).map((l) => l.replace(/^vexlo: /, ''));

const root = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await puppeteer.launch({
  executablePath: process.env.VEXLO_CHROMIUM || 'chromium',
  headless: true,
  userDataDir: join(work, 'profile'),
  args: [...root, '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
const alone = join(work, 'alone');
mkdirSync(alone);
copyFileSync(builtPage, join(alone, 'vexlo.html'));
const url = 'file://' + join(alone, 'vexlo.html');
const page = await browser.newPage();
const cdp = await browser.target().createCDPSession();

async function load(width) {
  await page.setViewport({ width: width || 1280, height: 900 });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
}
const shownCount = () => page.evaluate(() => window.vexlo.shown || 0);

// The box emptied, then the text typed key by key, as a person does.
async function type(text) {
  await page.$eval('#code', (e) => { e.value = ''; e.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' })); });
  await page.focus('#code');
  await page.keyboard.type(text);
}
// The box's text replaced by a paste.
async function paste(text) {
  await page.focus('#code');
  await page.$eval('#code', (e, t) => {
    e.dispatchEvent(new Event('paste'));
    e.value = t;
    e.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' }));
  }, text);
}
// A file dropped on the box.
async function drop(name, content) {
  const before = await shownCount();
  await page.evaluate((name, content) => {
    const data = new DataTransfer();
    data.items.add(new File([content], name));
    const box = document.getElementById('code');
    box.dispatchEvent(new DragEvent('dragover', { dataTransfer: data, bubbles: true, cancelable: true }));
    box.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, name, content);
  await page.waitForFunction((n) => window.vexlo.shown > n, {}, before);
}

// What the page shows: its status, how it read the box, and the rows of forms in the table given
// (the forms of the box, or a signal's), each with what its copy button copies and its download.
async function shown(table) {
  return page.evaluate((table) => {
    window.copiedTexts = [];
    const rows = [...document.querySelectorAll(table + ' > tbody > tr')].map((tr) => {
      const copy = tr.querySelector('button.copy'), link = tr.querySelector('a.download');
      if (copy) copy.click();
      return { option: tr.dataset.option, prefix: tr.dataset.prefix, label: tr.querySelector('th').textContent, refused: tr.dataset.refused === '1',
        text: (tr.querySelector('pre.answer') || tr.querySelector('td')).textContent, copied: copy ? window.copiedTexts[window.copiedTexts.length - 1] : null,
        copyName: copy ? copy.getAttribute('aria-label') : null, download: link ? { name: link.download, href: link.href } : null };
    });
    return { status: document.getElementById('status').textContent, read: document.getElementById('read-note').textContent,
      title: document.getElementById('forms-title').textContent, question: document.getElementById('robot-choice').hidden ? '' : document.getElementById('robot-question').textContent,
      rows };
  }, table || '#forms');
}
// A blob's bytes, as the page's link gives them.
const fetched = async (href) => Buffer.from(await page.evaluate(async (h) => [...new Uint8Array(await (await fetch(h)).arrayBuffer())], href));

let catalogue;  // the page's catalogue: the library's types, commands and exports
const typeOf = (option) => catalogue.types.find((t) => t.option === option);

// Every row of forms against the binary's run from the source on the text: the answer shown, what
// the copy button copies and what the download saves, byte for byte; the targets of signals all
// shown, and of the robots' rows those of the robots given; the labels in words, not options.
async function expectForms(name, view, source, text, robots, signals) {
  const options = view.rows.map((r) => r.option);
  for (const t of catalogue.types) {
    if (!t.target || t.option === '-svg' || (t.option === source && t.robot === 0)) continue;
    const wanted = t.robot === 0 || robots.includes(t.robot);
    if (wanted !== options.includes(t.option)) fail(`${name}: the row of ${t.option} is ${wanted ? 'missing' : 'shown'}`);
  }
  for (const row of view.rows) {
    const what = `${name}: ${row.label}`;
    if (/^-|UUIRTDRV/.test(row.label) || row.label.includes(row.option)) fail(`${what}: a label of the usage text`);
    const want = row.option === source ? native(['-auto', source], text) : apart([source, row.option], text);
    if (row.refused) {
      if (want.status === 0 || (signals > 1 && answerOf(want).trim() !== '')) fail(`${what}: refused (${short(row.text)}), where the binary writes ${short(want.output)}`);
      else if (!words(want).some((w) => row.text.includes(w))) fail(`${what}: ${short(row.text)}, the binary says ${short(words(want).join('; '))}`);
      continue;
    }
    const answer = prefixed(row.prefix, answerOf(want));
    if (row.copied !== answer) fail(`${what}: copies ${short(row.copied)}, the binary's ${short(answer)}`);
    if (!answer.startsWith(row.text)) fail(`${what}: shows ${short(row.text)}, the binary's ${short(answer)}`);
    if (row.copyName !== 'Copy ' + row.label) fail(`${what}: its copy button is named ${short(row.copyName)}`);
    if (row.download) {
      const bytes = await fetched(row.download.href);
      if (!bytes.equals(Buffer.from(answer, 'utf8'))) fail(`${what}: the download ${row.download.name} is not the binary's answer`);
      downloads.push(row.download.name);
    }
  }
}
const downloads = [];

page.on('request', (r) => {
  const u = r.url();
  if (!(u.startsWith('data:') || u.startsWith('blob:') || (u === url && r.isNavigationRequest()))) fail('a request for ' + u.slice(0, 120));
});
page.on('pageerror', (e) => fail('a script error: ' + e.message));
await page.evaluateOnNewDocument(() => {
  window.copiedTexts = [];
  Object.defineProperty(navigator, 'clipboard', { value: { writeText: async (t) => { window.copiedTexts.push(t); } } });
});

try {
  await load();
  catalogue = await page.evaluate(() => { const c = window.vexlo.catalogue(); return { types: c.types, commands: c.commands, exports: c.exports }; });
  const listed = native(['-h']).output.toString();
  for (const t of catalogue.types) if (!listed.includes(t.option)) fail(`the page's type ${t.option} is not in the usage text`);

  // ---- A name or a code typed: read as the robot's whose command it is, by that robot's own type
  // (the same forms for a name as for its code), a code of both robots asked about, a name of
  // neither refused with the binary's words.
  const typed = [
    // typed, the binary's source, the robot read, the question asked
    ['walk_forward', '-v1cmd', 1, false],
    ['D3_walking', '-v2cmd', 2, false],
    ['0x303', '-v2hex', 2, false],
    ['0x86', '-v1hex', 1, true],
    ['stop', '-v1cmd', 1, true],
  ];
  for (const [text, source, robot, asked] of typed) {
    await type(text);
    const view = await shown();
    if (view.status !== 'converted') fail(`typed ${text}: the status is ${short(view.status)}`);
    if (Boolean(view.question) !== asked) fail(`typed ${text}: ${asked ? 'no question' : 'the question ' + short(view.question)} of its robot`);
    await expectForms('typed ' + text, view, source, text, [robot], 1);
    // A code's file is named after its command, a whole device's file after the robots.
    const command = source === `-v${robot}cmd` ? text : answerOf(apart([source, `-v${robot}cmd`], text)).trim();
    for (const row of view.rows.filter((r) => r.download)) {
      const stem = row.option === '-flipper' || row.option === '-svg' ? command : 'sapien';
      if (!row.download.name.startsWith(stem + '.') && !row.download.name.startsWith(stem + '_')) fail(`typed ${text}: its ${row.label} downloads as ${row.download.name}`);
    }
  }
  // A copy is said, seen on its button and heard from the page.
  await type('walk_forward');
  const copied = await page.evaluate(async () => {
    const button = document.querySelector('#forms button.copy');
    button.click();
    await new Promise((done) => setTimeout(done, 50));
    return { seen: button.textContent, heard: document.getElementById('copied').textContent, label: button.dataset.what };
  });
  if (copied.seen !== 'Copied' || copied.heard !== 'Copied ' + copied.label + '.') fail(`a copy: its button says ${short(copied.seen)}, the page ${short(copied.heard)}`);
  // The question answered: the other robot's code.
  await type('0x86');
  await page.click('#robot-choice-2');
  await expectForms('0x86 as Sapien v2', await shown(), '-v2hex', '0x86', [2], 1);
  for (const text of ['walk_foward', '0xfff0', 'hello there']) {
    await type(text);
    const view = await shown();
    const want = words(native(['-auto', '-v1hex', text])).concat(words(native(['-v1cmd', '-v1hex', text])));
    if (!view.status.startsWith('refused: ') || view.rows.length !== 0) fail(`typed ${text}: ${short(view.status)} with ${view.rows.length} rows`);
    else if (!want.some((w) => view.status.includes(w.split(':')[0]))) fail(`typed ${text}: ${short(view.status)}, the binary says ${short(want.join('; '))}`);
  }

  // Codes one a line, which -auto leaves to the robots: the robot asked, each line read as its
  // code, every form the binary's of the lines' durations.
  for (const robot of [1, 2]) {
    await paste('0x86\n0x87\n');
    if (robot === 2) await page.click('#robot-choice-2');
    const lined = await shown();
    if (lined.question !== 'Which robot are these 2 lines for?') fail(`codes one a line: the question ${short(lined.question)}`);
    const durations = ['0x86', '0x87'].map((c) => out(`-v${robot}hex`, '-raw', c).trim()).join('\n\n') + '\n';
    await expectForms(`codes one a line as Sapien v${robot}`, lined, '-raw', durations, [robot], 2);
  }

  // ---- A command picked from a robot's list fills the box; a Broadlink code pasted next is read
  // by its form, not as a command; a "read it as" chosen is cleared by the next paste.
  const v1Names = out('-commands').split('\n').map((l) => l.trim().split(' ')[0]).filter((n) => n !== '' && !n.startsWith('The'));
  const v1Listed = await page.$$eval('#v1-commands option', (os) => os.map((o) => o.value).filter((v) => v !== ''));
  if (v1Listed.join() !== catalogue.commands[1].map((c) => c.name).join() || !v1Names.every((n) => v1Listed.includes(n))) fail('the v1 list is not the binary\'s listing');
  await page.select('#v1-commands', 'walk_forward');
  if ((await page.$eval('#code', (e) => e.value)) !== 'walk_forward') fail('the command picked is not in the box');
  await page.select('#v2-commands', 'stop');
  await expectForms('stop picked from the v2 list', await shown(), '-v2cmd', 'stop', [2], 1);
  const broadlink = out('-v1cmd', '-broadlink', 'turn_right').trim();
  await paste(broadlink);
  let view = await shown();
  if (!view.read.includes('Broadlink')) fail(`a Broadlink code pasted after a command is read so: ${short(view.read)}`);
  await expectForms('a Broadlink code pasted after a command', view, '-auto', broadlink, [1], 1);
  await page.$eval('#more', (e) => { e.open = true; });
  await page.select('#read-as', '-pronto');
  if (!(await shown()).status.startsWith('refused: ')) fail('a Broadlink code read as Pronto is not refused');
  await paste(broadlink);
  if ((await page.$eval('#read-as', (e) => e.value)) !== '') fail('a paste leaves "read it as" chosen');

  // ---- Files dropped: a Flipper file of several signals (one no robot's), a code library (a wig
  // of three Sapien v2 commands) and a mode2 capture of two frames. Each is shown whole, and a file of several as a row a signal.
  const tvPower = '#\nname: tv_power\ntype: raw\nfrequency: 38000\nduty_cycle: 0.330000\ndata: 9000 4500 560 560 560 1690 560\n';
  const flipper = out('-v1cmd', '-flipper', 'walk_forward') + out('-v2cmd', '-flipper', 'D3_walking').replace(/^[^#]*/, '') + tvPower;
  const ofRobot2 = ['D3_walking', 'stop', 'high_5'].map((name, i) => out('-v2cmd', '-flipper', name).replace(i ? /^[^#]*/ : /(?!)/, '')).join('');
  const library = out('-auto', '-wig', ofRobot2);
  const mode2 = (name, robot) => out(`-v${robot}cmd`, '-raw', name).trim().split(' ').map((d) => (d[0] === '+' ? 'pulse ' : 'space ') + d.slice(1)).join('\n') + '\nspace 40000\n';
  const capture = mode2('walk_forward', 1) + mode2('turn_right', 1);
  for (const [file, text, signals, robots] of [['robot.ir', flipper, 3, [1, 2]], ['sapien.wig.json', library, 3, [2]],
    ['walk.mode2', capture, 1, [1]]]) {
    await drop(file, text);
    view = await shown();
    if (view.status !== 'converted') fail(`${file}: the status is ${short(view.status)}`);
    await expectForms(file + ' dropped', view, '-auto', text, robots, signals);
    const stem = file.replace(/\..*$/, '');
    for (const row of view.rows)
      if (row.download && signals > 1 && !row.download.name.startsWith(stem)) fail(`${file}: its ${row.label} downloads as ${row.download.name}`);
    const table = await page.$$eval('#signal-rows > [role=row]', (rows) => rows.map((r) => [...r.children].slice(0, 2).map((c) => c.textContent)));
    if (signals === 1) { if (table.length) fail(`${file}: a table of ${table.length} signals`); continue; }
    if (table.length !== signals) { fail(`${file}: ${table.length} rows of signals, not ${signals}`); continue; }
    // Each signal's name is the file's, and what it names is its robot's command and code, as the
    // binary names the signal's durations.
    const blocks = native(['-auto', '-raw'], text).output.toString().split(/\n\n/);
    const robotOf = [];
    table.forEach(([name, what], i) => {
      const own = /^# name: (.*)$/m.exec(blocks[i]);
      if (!own || name !== own[1]) fail(`${file}: signal ${i + 1} is named ${short(name)}, the file's ${short(own && own[1])}`);
      const said = [];
      let why = '';
      for (const robot of [1, 2]) {
        const command = native(['-raw', `-v${robot}cmd`], blocks[i]), code = native(['-raw', `-v${robot}hex`], blocks[i]);
        if (command.status === 0 && code.status === 0) { said.push(answerOf(command).trim(), answerOf(code).trim()); robotOf[i] = robot; }
        else why = why || words(command)[0];
      }
      // A signal of no robot says why, with or without the frame the binary names.
      const refused = [why, why.replace(/^frame \d+: /, '')].map((w) => 'no Sapien command: ' + w);
      if (said.length ? !said.every((w) => what.includes(w)) : !refused.includes(what)) fail(`${file}: signal ${name} names ${short(what)}, the binary ${short(said.join(', ') || why)}`);
    });
    // A signal's own forms, opened from its row.
    await page.click('#signal-rows > [role=row]:nth-child(2) button.forms-toggle');
    await expectForms(`${file}: signal 2`, await shown('#signal-forms-2 table.forms'), '-raw', blocks[1], robotOf[1] ? [robotOf[1]] : [], 1);
  }

  // ---- The picture: drawn, never shown as text unless asked, its smallest text at least 11 px
  // at every width, scrolling sideways where it is wider than its frame; its download the binary's.
  await load(1280);
  await type('walk_forward');
  const svg = out('-auto', '-svg', 'walk_forward');
  const smallest = Math.min(...[...svg.matchAll(/font-size="([\d.]+)"/g)].map((m) => Number(m[1])));
  const svgWidth = Number(/<svg[^>]* width="([\d.]+)"/.exec(svg)[1]);
  await page.waitForFunction(() => { const p = document.getElementById('picture'); return !p.hidden && p.complete && p.naturalWidth > 0; });
  if (await page.evaluate(() => document.getElementById('svg-text-box').open || /<svg/.test(document.querySelector('main').innerText))) fail('the picture is shown as text');
  const pictureLink = await page.$eval('#picture-download', (a) => ({ name: a.download, href: a.href }));
  if (pictureLink.name !== 'walk_forward.svg' || !(await fetched(pictureLink.href)).equals(Buffer.from(svg))) fail(`the picture downloads as ${pictureLink.name}, not the binary's walk_forward.svg`);
  downloads.push(pictureLink.name);
  for (const width of [320, 360, 390, 412, 768, 1024, 1280, 1440]) {
    await page.setViewport({ width, height: 900 });
    await page.waitForFunction(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
    const m = await page.evaluate(() => {
      const img = document.getElementById('picture'), frame = document.getElementById('picture-frame');
      return { page: document.documentElement.scrollWidth, drawn: img.getBoundingClientRect().width, frame: frame.clientWidth, scrolls: frame.scrollWidth > frame.clientWidth,
        overflow: getComputedStyle(frame).overflowX };
    });
    const text = smallest * m.drawn / svgWidth;
    if (m.page > width) fail(`at ${width} px the page is ${m.page} px wide`);
    if (text < 11 - 0.05) fail(`at ${width} px the picture's smallest text is ${text.toFixed(1)} px`);
    if (m.drawn > m.frame + 1 && !(m.scrolls && m.overflow === 'auto')) fail(`at ${width} px the picture is wider than its frame and does not scroll`);
    if (m.drawn < Math.min(m.frame, svgWidth) - 2) fail(`at ${width} px the picture is ${m.drawn} px in a frame of ${m.frame}`);
  }
  // Zoomed by its buttons and keys, never below its smallest text at 11 px.
  const drawnWidth = () => page.$eval('#picture', (p) => p.getBoundingClientRect().width);
  const fitted = await drawnWidth();
  await page.click('#zoom-in');
  if (!((await drawnWidth()) > fitted * 1.2)) fail('the zoom-in button does not enlarge the picture');
  await page.focus('#picture-frame');
  for (let i = 0; i < 12; ++i) await page.keyboard.press('-');
  if (smallest * (await drawnWidth()) / svgWidth < 11 - 0.05) fail('the picture zooms out below 11 px text');

  // ---- Whole remotes: a remote of one robot offers the two robots alone and says so; every
  // remote's link saves the binary's file, under its name.
  for (const e of catalogue.exports) {
    await page.select('#format', e.format);
    const robots = await page.$$eval('#robot option', (os) => os.map((o) => o.value));
    if (robots.join() !== (e.oneRobot ? 'v1,v2' : ',v1,v2')) fail(`${e.format}: the robots offered are ${robots}`);
    const note = await page.$eval('#robot-note', (n) => n.textContent);
    if (e.oneRobot !== /one robot: choose Sapien v1 or Sapien v2/.test(note)) fail(`${e.format}: the note on its robots is ${short(note)}`);
    for (const robot of robots) {
      await page.select('#robot', robot);
      const args = ['-export', e.format, ...(robot ? [robot] : [])];
      const link = await page.$eval('#download', (a) => ({ name: a.download, href: a.href }));
      const want = native(args);
      if (want.status !== 0) { fail(`${args.join(' ')}: refused by the binary, offered by the page`); continue; }
      if (!link.name.endsWith(e.extension) || !(await fetched(link.href)).equals(want.output)) fail(`${args.join(' ')}: ${link.name} is not the binary's file`);
      downloads.push(link.name);
    }
  }
  // A field typed into the remote, and one the binary refuses.
  const entity = catalogue.exports.find((e) => e.field !== '' && !e.oneRobot);
  await page.select('#format', entity.format);
  await page.select('#robot', 'v1');
  for (const field of ['remote.living_room', 'remote.Bad name']) {
    await page.$eval('#field', (e) => { e.value = ''; });
    await page.type('#field', field);
    const want = native(['-export', entity.format, 'v1', field]);
    const link = await page.$eval('#download', (a) => ({ href: a.getAttribute('href'), note: document.getElementById('remote-note').textContent }));
    if (want.status === 0 ? !link.href || !(await fetched(link.href)).equals(want.output) : link.href || link.note !== 'refused: ' + words(want)[0])
      fail(`-export ${entity.format} v1 ${field}: the page gives ${short(link.note)}`);
  }

  // ---- Downloads saved by the browser under their names: a form's file and a whole remote.
  await load(1280);
  await type('walk_forward');
  for (const selector of ['#forms a.download[download$=".ir"]', '#download']) {
    const folder = mkdtempSync(join(work, 'download-'));
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
    const done = new Promise((resolve) => cdp.on('Browser.downloadProgress', (e) => { if (e.state === 'completed' || e.state === 'canceled') resolve(e.state); }));
    const link = await page.$eval(selector, (a) => ({ name: a.download, href: a.href }));
    await page.click(selector);
    const state = await Promise.race([done, new Promise((r) => setTimeout(() => r('not begun'), 10000))]);
    const files = readdirSync(folder);
    if (state !== 'completed' || files.join() !== link.name) fail(`${selector}: saved ${files} (${state}), not ${link.name}`);
    else if (!readFileSync(join(folder, files[0])).equals(await fetched(link.href))) fail(`${selector}: the file saved is not the link's`);
  }
  for (const name of ['walk_forward.ir', 'walk_forward.svg', 'sapien.wig.json']) if (!downloads.includes(name)) fail(`no download is named ${name}`);

  // ---- The keyboard reaches every control in the order it is read, and works them.
  await load(1280);
  await type('walk_forward');
  await page.$eval('#more', (e) => { e.open = false; });
  await page.focus('#code');
  const focusable = await page.evaluate(() => [...document.querySelectorAll('a[href], button, select, textarea, input, summary, [tabindex]')]
    .filter((e) => e.tabIndex >= 0 && !e.disabled && e.getClientRects().length > 0 && !e.closest('details:not([open]) > :not(summary)'))
    .map((e, i) => e.id || e.getAttribute('aria-label') || e.textContent.trim() || String(i)));
  const reached = ['code'];
  for (let i = 0; i < focusable.length + 2; ++i) {
    await page.keyboard.press('Tab');
    const at = await page.evaluate(() => { const e = document.activeElement; return e === document.body ? '' : e.id || e.getAttribute('aria-label') || e.textContent.trim(); });
    if (at === '' || reached.includes(at)) break;
    reached.push(at);
  }
  if (reached.join('|') !== focusable.join('|')) fail(`Tab reaches ${reached.join(', ')}, where the page reads ${focusable.join(', ')}`);
  await page.focus('#v1-commands');
  await page.keyboard.press('ArrowDown');
  if ((await page.$eval('#code', (e) => e.value)) !== catalogue.commands[1][0].name) fail('the arrow key in the v1 list does not fill the box');
  await page.focus('button.example[data-example="0x303"]');
  await page.keyboard.press('Enter');
  if ((await shown()).title !== 'Every form of D3_walking') fail('Enter on the example 0x303 does not show D3_walking\'s forms');

  // ---- Every control has a name, the answers' buttons and links each their own.
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const named = [];
  (function walk(n) { named.push([n.role, n.name || '']); (n.children || []).forEach(walk); })(tree);
  for (const [role, name] of named)
    if (['button', 'link', 'combobox', 'textbox', 'radio', 'checkbox'].includes(role) && name.trim() === '') fail(`a ${role} without a name`);
  const actions = named.filter(([role, name]) => (role === 'button' || role === 'link') && /^(Copy|Download) /.test(name)).map(([, n]) => n);
  if (new Set(actions).size !== actions.length) fail('two buttons or links of the forms share a name');
  for (const [role, name] of [['textbox', "Type a command's name or a code, paste a code or a whole file, or drop a file here"], ['combobox', 'A Sapien v1 command'],
    ['combobox', 'A Sapien v2 command'], ['status', ''], ['button', 'Copy Pronto hex'], ['link', 'Download D3_walking.ir, Flipper Zero file'],
    ['image', 'picture of D3_walking'], ['button', 'Zoom in'], ['combobox', 'Device'], ['link', 'Download sapien_flipper_v1.ir']])
    if (!named.some(([r, n]) => (r === role || (role === 'image' && r === 'img')) && (name === '' || n === name))) fail(`no ${role} named ${short(name)}`);

  // ---- The hook for scripts: the binary's bytes on each channel.
  for (const args of [['-v1hex', '-v1cmd', '0x86'], ['-v1cmd', '-v1hex', 'walk_foward'], ['-auto', '-v2cmd', '0x303'], ['-auto', '-pronto', 'stop'],
    ['-commandsv2'], ['-export', 'homeassistant', 'v2', 'remote.den']]) {
    const hook = args[0] === '-export' ? [args[0], args[1], args.slice(2).join(' ')] : args;
    const got = await page.evaluate((h) => window.vexlo.convert(...h), hook);
    const want = apart(args);
    if (got.output !== want.output.toString() || got.diagnostics !== want.diagnostics.toString() || got.status !== want.status)
      fail(`the hook ${args.join(' ')}: ${short(got.output + got.diagnostics)}, the binary's ${short(want.output.toString() + want.diagnostics.toString())}`);
  }
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
if (failures.length) {
  console.log(`${failures.length} checks of the page failed`);
  process.exit(1);
}
console.log(`page: names, codes and files read as the binary reads them, ${downloads.length} downloads its bytes, the picture readable from 320 to 1440 px`);
