// The browser build in Debian's headless Chromium, as a player opens it: the page loads, the
// logo and then the menu are drawn, the preferences outlive a reload (the session counter grows
// by one), and nothing is asked of any address but the local server.
// Prints the first frame's time after the page load and the size of the download.
// Usage: node browser_test.mjs BUILD_DIR OUT_DIR  (puppeteer-core from NODE_PATH)
import {spawn} from 'node:child_process';
import {statSync, mkdirSync, writeFileSync} from 'node:fs';
import {join, dirname, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {createRequire} from 'node:module';

const [buildDir, outDir] = process.argv.slice(2).map((p) => resolve(p));
const require = createRequire(join(outDir, 'package.json'));
const puppeteer = require('puppeteer-core');
const here = dirname(fileURLToPath(import.meta.url));
mkdirSync(outDir, {recursive: true});

const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
};

// The download a player waits for: the program and the packed content.
const MiB = 1024 * 1024;
const bytes = ['forno.wasm', 'forno.data'].reduce((sum, f) => sum + statSync(join(buildDir, f)).size, 0);
console.log(`download: forno.wasm + forno.data = ${(bytes / MiB).toFixed(2)} MiB`);
check(bytes < 10 * MiB, 'the program and its content stay under 10 MiB');

const server = spawn('python3', [join(here, 'serve.py'), buildDir, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
const origin = await new Promise((resolve, reject) => {
  server.stdout.on('data', (d) => {
    const m = String(d).match(/http:\/\/127\.0\.0\.1:\d+/);
    if (m) resolve(m[0]);
  });
  server.on('exit', () => reject(new Error('the server did not start')));
});

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
         '--disable-sync', '--disable-default-apps', '--disable-extensions', '--use-angle=swiftshader'],
});
const outside = [];
const log = [];
try {
  const page = await browser.newPage();
  await page.setViewport({width: 405, height: 810, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    if (url.startsWith(origin + '/') || url.startsWith('blob:') || url.startsWith('data:')) return request.continue();
    outside.push(url);
    request.abort();
  });
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + (error.stack || error.message)));
  // The first frame: the first time the canvas shows more than one colour, in ms after the
  // page's navigation began.
  await page.evaluateOnNewDocument(() => {
    const probe = document.createElement('canvas');
    probe.width = probe.height = 16;
    const watch = () => {
      const canvas = document.getElementById('canvas');
      if (canvas && canvas.width > 0) {
        const ctx = probe.getContext('2d', {willReadFrequently: true});
        ctx.drawImage(canvas, 0, 0, 16, 16);
        const d = ctx.getImageData(0, 0, 16, 16).data;
        for (let i = 4; i < d.length; i += 4) {
          if (d[i] !== d[0] || d[i + 1] !== d[1] || d[i + 2] !== d[2]) {
            window.fornoFirstFrame = performance.now();
            return;
          }
        }
      }
      requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });

  // FN's first truthy answer, asked every 100 ms for up to MS; undefined if none came.
  const poll = async (fn, ms = 20000) => {
    for (const until = Date.now() + ms; Date.now() < until; await new Promise((r) => setTimeout(r, 100))) {
      const value = await fn();
      if (value) return value;
    }
    return undefined;
  };
  // The page's body names the scene the game shows.
  const waitForScene = (name) =>
    page.waitForFunction((n) => document.body.dataset.scene === n, {timeout: 60000}, name).then(() => true, () => false);
  // How many colours a screenshot of the canvas holds, sampled on a grid.
  const colours = async (name) => {
    const png = await page.screenshot({path: join(outDir, name + '.png')});
    return page.evaluate(async (data) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = 48;
      c.height = 96;
      const ctx = c.getContext('2d');
      ctx.drawImage(image, 0, 0, 48, 96);
      const d = ctx.getImageData(0, 0, 48, 96).data;
      const seen = new Set();
      for (let i = 0; i < d.length; i += 4) seen.add((d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 | (d[i + 2] >> 4));
      return seen.size;
    }, Buffer.from(png).toString('base64'));
  };

  // The stored preferences file as the page's IndexedDB holds it (web/storage.js), or null.
  const storedPrefs = () => page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('forno', 1);
    request.onerror = () => resolve(null);
    request.onsuccess = () => {
      const get = request.result.transaction('files', 'readonly').objectStore('files').get('/libsdl/Forno/Forno/prefs.json');
      get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result) : null);
      get.onerror = () => resolve(null);
    };
  }));

  await page.goto(origin + '/', {waitUntil: 'load'});
  check(await page.evaluate(() => crossOriginIsolated), 'the page is cross-origin isolated, so threads run');
  check(await waitForScene('Logo'), 'the logo scene shows');
  await page.waitForFunction(() => window.fornoFirstFrame !== undefined, {timeout: 30000}).catch(() => {});
  const first = await page.evaluate(() => window.fornoFirstFrame);
  console.log(`first frame: ${first === undefined ? 'never' : Math.round(first) + ' ms after the page load began'}`);
  check(await poll(async () => (await colours('logo')) > 3), 'the logo is drawn');
  check(await waitForScene('Menu'), 'the menu scene shows');
  check(await poll(async () => (await colours('menu')) > 8), 'the menu is drawn');
  // Another tab in front hides the game's page, which then saves as a phone app going to the
  // background does; the tab stays in front until FN answers.
  const hiddenUntil = async (fn) => {
    const other = await browser.newPage();
    await other.bringToFront();
    try {
      return await poll(fn);
    } finally {
      await other.close();
      await page.bringToFront();
    }
  };
  // The session counter the shell keeps (shell/session_counter.h), as stored.
  const storedSessions = async () => {
    const text = await storedPrefs();
    try {
      return JSON.parse(text)['J0SKv5KFLabRzR2U'];
    } catch (e) {
      return undefined;
    }
  };
  const sessions = await hiddenUntil(storedSessions);
  check(Number.isInteger(sessions) && sessions >= 1, `a hidden page has stored its preferences (sessions: ${sessions})`);
  await page.reload({waitUntil: 'load'});
  check(await waitForScene('Menu'), 'after a reload the menu shows again');
  const again = await hiddenUntil(async () => ((await storedSessions()) > sessions ? storedSessions() : undefined));
  check(again === sessions + 1, `after a reload the stored session counter has grown by one (${sessions} then ${again})`);
} finally {
  await browser.close();
  server.kill();
  writeFileSync(join(outDir, 'console.log'), log.join('\n') + '\n');
}
check(outside.length === 0, 'no request left 127.0.0.1' + (outside.length ? ': ' + outside.join(', ') : ''));
if (failures.length) {
  console.log(`the page's console is in ${join(outDir, 'console.log')}`);
  process.exit(1);
}
