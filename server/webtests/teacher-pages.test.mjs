// The teachers' pages of vollo-statserver in a real browser: Debian's chromium driven by puppeteer-core.
//   node teacher-pages.test.mjs BASE_URL CHROMIUM OUT_DIR
// The server at BASE_URL has the teacher Berit (password "teach-2026") and the pupils Kari (class 5A,
// password "sol2024") and Ola (class 5A, "ola-pw"), and nothing else. The test logs in (refused, then
// accepted), sends answers as the game does, adds pupils from a pasted list and an uploaded CSV file,
// resets passwords, removes a pupil after its confirmation, uses the filters, switches the language,
// downloads the CSV of a view, and checks on every page that every field has a label, every table has
// headers, there is no script and nothing is loaded from anywhere else. Screenshots of every page in
// both languages at 1280x800 and 768x1024 go to OUT_DIR/screens. Kari's new password is "nytt2027",
// for the game to log in with afterwards.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [base, chromium, out] = process.argv.slice(2);
if (!base || !chromium || !out) {
  console.error('usage: node teacher-pages.test.mjs BASE_URL CHROMIUM OUT_DIR');
  process.exit(2);
}
const screens = path.join(out, 'screens');
const downloads = path.join(out, 'downloads');
fs.mkdirSync(screens, { recursive: true });
fs.mkdirSync(downloads, { recursive: true });
const viewports = { wide: { width: 1280, height: 800 }, tablet: { width: 768, height: 1024 } };

// One of the game's calls, as the game makes it.
async function api(method, text) {
  const response = await fetch(`${base}/api/${method}`, { method: 'POST', body: JSON.stringify({ text }) });
  return response.json();
}

// What every page must be: labelled fields, tables with headers, no scripts, and (checked on the
// requests) nothing from elsewhere.
async function checkPage(page, what) {
  const faults = await page.evaluate(() => {
    const found = [];
    for (const field of document.querySelectorAll('input, select, textarea')) {
      if (field.type !== 'hidden' && field.labels.length === 0) found.push(`unlabelled ${field.name}`);
    }
    for (const table of document.querySelectorAll('table')) {
      if (table.querySelectorAll('th').length === 0) found.push('a table without headers');
    }
    if (document.querySelectorAll('script').length > 0) found.push('a script');
    if (!document.querySelector('h1')) found.push('no heading');
    if (!document.documentElement.lang) found.push('no language');
    // Every text against the background it stands on: a contrast of at least 4.5:1.
    const rgb = (text) => text.match(/[\d.]+/g).map(Number);
    const luminance = ([r, g, b]) => {
      const linear = (c) => ((c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
      return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    const background = (element) => {
      for (let at = element; at; at = at.parentElement) {
        const colour = rgb(getComputedStyle(at).backgroundColor);
        if (colour.length < 4 || colour[3] > 0) return colour;
      }
      return [255, 255, 255];
    };
    for (const element of document.body.querySelectorAll('*')) {
      const hasText = [...element.childNodes].some((node) => node.nodeType === 3 && node.textContent.trim());
      if (!hasText || element.closest('svg')) continue;
      const [a, b] = [luminance(rgb(getComputedStyle(element).color)), luminance(background(element))];
      const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
      if (ratio < 4.5) found.push(`contrast ${ratio.toFixed(2)} of "${element.textContent.trim().slice(0, 20)}"`);
    }
    return found;
  });
  assert.deepEqual(faults, [], `${what}: ${faults.join(', ')}`);
}

async function shoot(page, name) {
  const language = await page.evaluate(() => document.documentElement.lang);
  for (const [size, viewport] of Object.entries(viewports)) {
    await page.setViewport(viewport);
    await page.screenshot({ path: path.join(screens, `${name}-${language}-${size}.png`), fullPage: true });
  }
  await page.setViewport(viewports.wide);
}

async function text(page) {
  return page.evaluate(() => document.body.innerText);
}

async function submit(page, selector) {
  const [response] = await Promise.all([page.waitForNavigation(), page.click(selector)]);
  return response;
}

async function goto(page, url) {
  return page.goto(`${base}${url}`, { waitUntil: 'load' });
}

// Waits for a finished download in the folder (no partial file left) and returns its text.
async function downloaded(name) {
  const file = path.join(downloads, name);
  for (let i = 0; i < 100; i++) {
    if (fs.existsSync(file)) return fs.readFileSync(file, 'utf8');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`no download ${name} in ${downloads}: ${fs.readdirSync(downloads).join(', ')}`);
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vollo-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  args: [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage',
  ],
});
const outside = [];
let checks = 0;
const step = (what) => {
  checks++;
  console.log(`ok ${checks} ${what}`);
};

try {
  // Answers from the game: Kari 3 right and 3 wrong, Ola 1 right; one answer of Kari with two fields.
  const kari = (await api('server-id', 'Kari,sol2024')).result;
  assert.ok(kari > 0, 'Kari logs in through the game call');
  const lines = [
    'Brøk;B1;1;Hva er 1/2 + 1/4?;|0,75;|0,75;Yes', 'Brøk;B2;2;Hva er 3/4 - 1/2?;|0,25;|0,5;No',
    'Brøk;B2;2;Hva er 3/4 - 1/2?;|0,25;|0,2;No', 'Måling;M1;1;Hvor lang er streken?;|2,5 cm;|2,5 cm;Yes',
    'Tall;T1;1;Hva er 12 · 10?;|120;|120;Yes', 'Tall;T4;3;Skriv 7 og 8;|7|8;|7|9;No',
  ];
  for (const line of lines) assert.equal((await api('send-result', `Kari;${kari};${line}`)).result, 0);
  const ola = (await api('server-id', 'Ola,ola-pw')).result;
  assert.equal((await api('send-result', `Ola;${ola};Tall;T1;1;Hva er 12 · 10?;|120;|120;Yes`)).result, 0);
  step('the game sends seven answers');

  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // (The browser's own date field draws its calendar icon from a data: address.)
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(base) && !url.startsWith('data:')) outside.push(url);
  });
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: downloads, browserContextId: context.id,
  });
  await page.setViewport(viewports.wide);
  await page.setExtraHTTPHeaders({ 'Accept-Language': 'en-GB,en;q=0.9' });

  // The log-in: a wrong password is refused, the right one opens the report.
  await goto(page, '/report');
  await checkPage(page, 'log-in');
  await shoot(page, 'login');
  await page.type('input[name=name]', 'Berit');
  await page.type('input[name=password]', 'wrong');
  let response = await submit(page, 'button[type=submit]');
  assert.equal(response.status(), 403);
  assert.match(await text(page), /Wrong name or password\./);
  assert.equal((await page.cookies()).filter((c) => c.name === 'vollo_report').length, 0);
  await shoot(page, 'login-refused');
  step('a wrong password is refused');
  await page.type('input[name=name]', 'Berit');
  await page.type('input[name=password]', 'teach-2026');
  await submit(page, 'button[type=submit]');
  assert.equal(await page.$eval('h1', (h) => h.textContent), 'Class report');
  await checkPage(page, 'report');
  let body = await text(page);
  assert.match(body, /Answers are kept for 400 days/);
  // Answers as the pupil wrote them, not in the game's stored form.
  assert.match(body, /2,5 cm/);
  assert.match(body, /7; 9/);
  assert.doesNotMatch(body, /\|120/);
  // Kari has 3 of 6 right; 50.0% in English.
  assert.match(body, /Kari\s+5A\s+0\s+0\s+6\s+3\s+50\.0%/);
  await shoot(page, 'report');
  step('the teacher logs in and sees the report with answers as written');

  // The filters: one pupil, a date range with nothing in it, a class.
  await page.select('select[name=pupil]', 'Ola');
  await submit(page, 'form.filter button');
  let rows = await page.$$eval('table.answers tbody tr', (trs) => trs.map((tr) => tr.cells[1].textContent));
  assert.deepEqual(rows, ['Ola']);
  await goto(page, '/report?from=2001-01-01&to=2001-01-31');
  assert.equal((await page.$$('table.answers tbody tr')).length, 0);
  assert.match(await text(page), /No answers for this selection\./);
  await goto(page, '/report?from=yesterday');
  assert.match(await text(page), /Dates are written YYYY-MM-DD/);
  assert.equal((await page.$$('table.answers tbody tr')).length, 7);
  await goto(page, '/report?class=5A&pupil=Kari');
  assert.equal((await page.$$('table.answers tbody tr')).length, 6);
  // What Kari gets wrong most: B2 twice, then T4 once; and this week's 3 right, 3 wrong.
  const wrongest = await page.$$eval('table.wrongest tbody tr', (trs) => trs.map((tr) => [tr.cells[1].textContent, tr.cells[3].textContent]));
  assert.deepEqual(wrongest, [['B2', '2'], ['T4', '1']]);
  const weeks = await page.$$eval('table.weeks tbody tr', (trs) => trs.map((tr) => [tr.cells[1].textContent, tr.cells[2].textContent]));
  assert.deepEqual(weeks, [['3', '3']]);
  await goto(page, '/report?class=6C');
  assert.equal((await page.$$('table.answers tbody tr')).length, 0);
  step('the filters choose a pupil, a class and dates, and tell a malformed date');

  // The CSV of the current view, downloaded from the page.
  await goto(page, '/report?pupil=Kari');
  await page.click('a[href^="/report/answers.csv"]');
  const csv = await downloaded('vollo-answers.csv');
  const csvRows = csv.trim().split(/\r\n/);
  assert.equal(csvRows[0], 'pupil,time,problem set,problem,difficulty,question,expected,given,right');
  assert.equal(csvRows.length, 7);
  assert.ok(csvRows.slice(1).every((row) => row.startsWith('Kari,')));
  step('the CSV download holds the six answers of the view');

  // Add pupils: a pasted list (one refused, one with a password of its own) and an uploaded CSV file.
  await goto(page, '/report/pupils');
  await checkPage(page, 'pupils');
  await shoot(page, 'pupils');
  await page.type('#lines', 'Per\nLiv,liv-pw,5B\nKari\nBad|name\n');
  await page.type('#class', '5A');
  const upload = path.join(out, 'pupils.csv');
  fs.writeFileSync(upload, '\ufeffnavn;passord;klasse\r\nSiri;;5B\r\n"Nils";nils-pw;\r\n');
  await (await page.$('#csv')).uploadFile(upload);
  response = await submit(page, 'form[action="/report/pupils/add"] button');
  assert.equal(response.status(), 200);
  await checkPage(page, 'added');
  const added = await page.$$eval('table.added tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  assert.deepEqual(added.map((row) => [row[0], row[1]]), [['Per', '5A'], ['Liv', '5B'], ['Siri', '5B'], ['Nils', '5A']]);
  assert.match(added[0][2], /^[a-z2-9]{8}$/);
  assert.equal(added[1][2], '');
  const refused = await page.$$eval('table.refused tbody tr', (trs) => trs.map((tr) => tr.cells[2].textContent));
  assert.deepEqual(refused, ['the name is taken', 'a name has 1 to 64 characters and none of , ; |']);
  await shoot(page, 'added');
  assert.equal((await api('check-pupil', `Per,${added[0][2]}`)).result, 0);
  assert.equal((await api('check-pupil', 'Liv,liv-pw')).result, 0);
  assert.equal((await api('check-pupil', `Siri,${added[2][2]}`)).result, 0);
  step('a pasted list and an uploaded CSV add pupils; the made passwords log in');

  // Kari's password: the teacher types one (the game logs in with it afterwards); Ola gets a made one.
  await goto(page, '/report/pupil?name=Kari');
  await checkPage(page, 'pupil');
  await shoot(page, 'pupil');
  await page.type('#password', 'nytt2027');
  await submit(page, 'form[action="/report/pupil/password"] button');
  assert.match(await text(page), /Kari now logs in with the password you typed\./);
  assert.equal((await api('check-pupil', 'Kari,nytt2027')).result, 0);
  assert.equal((await api('check-pupil', 'Kari,sol2024')).result, 1);
  // Her game's session ended with the old password.
  assert.equal((await api('send-result', `Kari;${kari};Tall;T1;1;Q;|1;|1;Yes`)).result, -1);
  await goto(page, '/report/pupil?name=Ola');
  await submit(page, 'form[action="/report/pupil/password"] button');
  const made = await page.$eval('.notice .password', (span) => span.textContent);
  assert.match(made, /^[a-z2-9]{8}$/);
  assert.equal((await api('check-pupil', `Ola,${made}`)).result, 0);
  await shoot(page, 'password');
  step('a typed and a made password reset; the old one no longer logs in');

  // A change without the page's form token is refused.
  const forged = await fetch(`${base}/report/pupil/remove`, {
    method: 'POST',
    headers: {
      'Content-Type': 'application/x-www-form-urlencoded',
      Cookie: (await page.cookies()).map((c) => `${c.name}=${c.value}`).join('; '),
    },
    body: 'name=Ola',
  });
  assert.equal(forged.status, 403);
  assert.equal((await api('check-pupil', `Ola,${made}`)).result, 0);
  step('a change without the form token is refused');

  // Everything stored about Kari, as CSV and JSON.
  await goto(page, '/report/pupil?name=Kari');
  await page.click('a[href^="/report/pupil.json"]');
  const json = JSON.parse(await downloaded('vollo-pupil.json'));
  assert.equal(json.pupil.name, 'Kari');
  assert.equal(json.pupil.class, '5A');
  assert.equal(json.answers.length, 6);
  await page.click('a[href^="/report/pupil.csv"]');
  assert.match(await downloaded('vollo-pupil.csv'), /^name,class,points,map\r\nKari,5A,0,0\r\n/);
  step('a pupil\'s data downloads as JSON and CSV');

  // Class and new school year: Per moves to 5B, then 5B becomes 6B.
  await goto(page, '/report/pupil?name=Per');
  await page.$eval('#class', (input) => { input.value = ''; });
  await page.type('#class', '5B');
  await submit(page, 'form[action="/report/pupil/class"] button');
  assert.match(await text(page), /Per is now in class 5B\./);
  await goto(page, '/report/pupils');
  await page.select('#from', '5B');
  await page.type('#to', '6B');
  await submit(page, 'form[action="/report/classes/move"] button');
  assert.match(await text(page), /3 pupils moved from class 5B to class 6B\./);
  await goto(page, '/report?class=6B');
  rows = await page.$$eval('table.pupils tbody tr', (trs) => trs.map((tr) => tr.cells[0].textContent));
  assert.deepEqual(rows, ['Liv', 'Per', 'Siri']);
  step('a pupil changes class and a class moves to the new school year');

  // Remove Per: the confirmation names what is lost; "No" keeps him, "Yes" removes him.
  await goto(page, '/report/pupil?name=Per');
  await submit(page, 'form[action="/report/pupil/remove"] button');
  await checkPage(page, 'confirm');
  assert.match(await text(page), /Remove Per for good\? Lost are: the log-in, 0 points, map 0, the class 6B and 0 answers\./);
  await shoot(page, 'remove');
  await submit(page, 'form[action="/report/pupil/remove"] a');
  assert.equal(await page.$eval('h1', (h) => h.textContent), 'Pupil Per');
  await goto(page, '/report/pupil/remove?name=Per');
  await submit(page, 'form[action="/report/pupil/remove"] button');
  assert.match(await text(page), /Per is removed with all answers\./);
  assert.equal((await api('check-pupil', `Per,${added[0][2]}`)).result, 1);
  await goto(page, '/report/pupils');
  assert.doesNotMatch(await text(page), /\bPer\b/);
  step('a pupil is removed after the confirmation');

  // The data page; then the language switch, remembered on the next pages.
  await goto(page, '/report/data');
  await checkPage(page, 'data');
  assert.match(await text(page), /Nothing about pupils leaves this server/);
  await shoot(page, 'data');
  await page.click('a.language');
  await page.waitForFunction(() => document.documentElement.lang === 'nb');
  assert.equal(await page.$eval('h1', (h) => h.textContent), 'Hva som lagres om en elev');
  await shoot(page, 'data');
  for (const [url, name, heading] of [
    ['/report', 'report', 'Klasserapport'], ['/report/pupils', 'pupils', 'Elever og klasser'],
    ['/report/pupil?name=Kari', 'pupil', 'Elev Kari'], ['/report/pupil/remove?name=Liv', 'remove', 'Fjern Liv'],
  ]) {
    await goto(page, url);
    assert.equal(await page.$eval('h1', (h) => h.textContent), heading);
    await checkPage(page, `${name} (nb)`);
    await shoot(page, name);
  }
  await goto(page, '/report');
  body = await text(page);
  assert.match(body, /Svar lagres i 400 dager/);
  assert.match(body, /Kari\s+5A\s+0\s+0\s+6\s+3\s+50,0\s%/); // decimal comma, space before the sign
  assert.match(body, /\d{2}\.\d{2}\.\d{4} kl\. \d{2}:\d{2}/);
  step('the language switch gives Norwegian pages, remembered from page to page');
  await goto(page, '/report/pupils');
  await page.type('#lines', 'Ola\nTone\n');
  await submit(page, 'form[action="/report/pupils/add"] button');
  assert.match(await text(page), /navnet er i bruk/);
  await shoot(page, 'added');
  await goto(page, '/report/pupil?name=Tone');
  await submit(page, 'form[action="/report/pupil/password"] button');
  await shoot(page, 'password');
  step('the pupils\' pages answer in Norwegian');

  // Log out; a browser asking for Norwegian gets the Norwegian log-in page first.
  await submit(page, 'form.logout button');
  assert.equal(await page.$eval('h1', (h) => h.textContent), 'Innlogging for lærere');
  const norwegian = await browser.createBrowserContext();
  const other = await norwegian.newPage();
  await other.setViewport(viewports.wide);
  await other.setExtraHTTPHeaders({ 'Accept-Language': 'nb-NO,nb;q=0.9,en;q=0.5' });
  await other.goto(`${base}/report`);
  assert.equal(await other.$eval('h1', (h) => h.textContent), 'Innlogging for lærere');
  await shoot(other, 'login');
  await other.type('input[name=name]', 'Berit');
  await other.type('input[name=password]', 'feil');
  await Promise.all([other.waitForNavigation(), other.click('button[type=submit]')]);
  assert.match(await text(other), /Feil navn eller passord\./);
  await shoot(other, 'login-refused');
  step('log-out, and a Norwegian browser is greeted in Norwegian');

  assert.deepEqual(outside, [], 'the pages asked for nothing outside the server');
  step('no request left the server');
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(`all ${checks} browser checks passed; screenshots in ${screens}`);
