// The browser build in Debian's headless Chromium, as a player opens it on a phone: the page
// loads, the logo and then the menu are drawn; with touches, the privacy notice is accepted,
// Play is tapped and the first-pizza tutorial is played by following its hands (the shop front
// opens, a dough is asked for and shaped...); the browser's back action is the back key; the
// preferences outlive a reload (the session counter grows by one); the picture downloader
// fetches through the browser; and nothing is asked of any address but the local server.
// Prints the first frame's time after the page load and the size of the download.
// Usage: node browser_test.mjs BUILD_DIR OUT_DIR  (puppeteer-core from NODE_PATH)
import {spawn} from 'node:child_process';
import {statSync, mkdirSync, writeFileSync, copyFileSync} from 'node:fs';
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

// The pictures the downloader is pointed at: one it takes, one over its 4 MiB cap.
const served = join(outDir, 'served');
mkdirSync(served, {recursive: true});
copyFileSync(join(here, '..', 'content', 'art', 'button_round.svg'), join(served, 'promo.svg'));
const big = Buffer.alloc(4 * MiB + 1024, 0x20);
Buffer.from('\x89PNG\r\n\x1a\n', 'latin1').copy(big);
writeFileSync(join(served, 'big.png'), big);

const server = spawn('python3', [join(here, 'serve.py'), buildDir, '0', served], {stdio: ['ignore', 'pipe', 'inherit']});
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
const pictures = [];  // the downloader's requests, as the page's network saw them
const log = [];
try {
  const page = await browser.newPage();
  await page.setViewport({width: 405, height: 720, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    if (url.startsWith(origin + '/test/')) pictures.push(url.slice(origin.length));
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

  // The folder the game keeps its files in, as the page's IndexedDB stores it (web/storage.js).
  const dataDir = '/libsdl/Forno/Forno';
  // The stored files' paths, and one file's text (or null).
  const stored = (path) => page.evaluate((path) => new Promise((resolve) => {
    const request = indexedDB.open('forno', 1);
    request.onerror = () => resolve(null);
    request.onsuccess = () => {
      const files = request.result.transaction('files', 'readonly').objectStore('files');
      const get = path ? files.get(path) : files.getAllKeys();
      get.onsuccess = () => resolve(path ? (get.result ? new TextDecoder().decode(get.result) : null) : get.result);
      get.onerror = () => resolve(null);
    };
  }), path);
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
  // A stored preference (the keys are the shell's and the tutorial's own).
  const storedPref = async (key) => {
    try {
      return JSON.parse(await stored(dataDir + '/prefs.json'))[key];
    } catch (e) {
      return undefined;
    }
  };
  const sessionsKey = 'J0SKv5KFLabRzR2U';  // shell/session_counter.h
  const tutorialKey = 'OlRUBiZgGIWNB1o';  // game/tutorial/tutorial_manager.h: the finished tutorials' bits

  // Each load of the page hands the game a remote configuration (--remote-config) whose
  // cross-promotion picture is PICTURE, on the local server.
  let configScript;
  const configure = async (picture) => {
    if (configScript) await page.removeScriptToEvaluateOnNewDocument(configScript.identifier);
    const config = JSON.stringify({cross_promo_img_android: origin + '/test/' + picture, _sandbox: {latencyMs: 10}});
    configScript = await page.evaluateOnNewDocument((config) => {
      let module;
      Object.defineProperty(window, 'Module', {configurable: true, get: () => module, set: (m) => {
        if (m && !m.fornoConfigured) {
          m.fornoConfigured = true;
          m.arguments = ['--remote-config', '/tmp/remote.json'];
          m.preRun = [].concat(m.preRun || [], [() => FS.writeFile('/tmp/remote.json', config)]);
        }
        module = m;
      }});
    }, config);
  };

  // Touches, as a phone's screen sends them, at screen pixels of the game (the canvas's own).
  const cdp = await page.createCDPSession();
  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
  const toPage = async ([x, y]) => {
    const r = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const b = c.getBoundingClientRect();
      return {left: b.left, top: b.top, sx: b.width / c.width, sy: b.height / c.height};
    });
    return {x: r.left + x * r.sx, y: r.top + y * r.sy};
  };
  const touch = async (type, at) =>
    cdp.send('Input.dispatchTouchEvent', {type, touchPoints: at ? [{...(await toPage(at)), id: 0}] : []});
  const tap = async (at) => {
    await touch('touchStart', at);
    await sleep(80);
    await touch('touchEnd');
  };
  // Down at the first point, along the path over MS (spread by length), up at the end.
  const stroke = async (path, ms) => {
    const lengths = [0];
    for (let i = 1; i < path.length; i++)
      lengths.push(lengths[i - 1] + Math.hypot(path[i][0] - path[i - 1][0], path[i][1] - path[i - 1][1]));
    const total = lengths[lengths.length - 1];
    await touch('touchStart', path[0]);
    const steps = Math.max(1, Math.round(ms / 16));
    let seg = 1;
    for (let s = 1; s <= steps; s++) {
      const at = (total * s) / steps;
      while (seg + 1 < path.length && lengths[seg] < at) seg++;
      const len = lengths[seg] - lengths[seg - 1] || 1;
      const t = Math.min(1, Math.max(0, (at - lengths[seg - 1]) / len));
      const a = path[seg - 1] || path[0], b = path[seg] || path[0];
      await touch('touchMove', [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t]);
      await sleep(16);
    }
    await touch('touchEnd');
  };
  // A named interface element's centre in screen pixels, or null while it is not shown.
  const centreOf = (name) => page.evaluate((name) => {
    Module.ccall('forno_centre_of', null, ['string'], [name]);
    return Module.fornoCentre;
  }, name);
  const tapElement = async (name) => {
    const at = await poll(() => centreOf(name));
    if (at) await tap(at);
    return !!at;
  };
  // Does what the tutorial's hand shows, where it shows it (as tests/game/tutorial does).
  const follow = async (hand) => {
    const p = hand.points;
    switch (hand.kind) {
      case 'tap': await tap(p[0]); break;
      case 'drag': {
        // A cut's guide line ends on the crust; the swipe runs on past both ends.
        let path = p;
        if (hand.pizza === 'cut') {
          const [a, b] = [p[0], p[p.length - 1]];
          const d = [(b[0] - a[0]) * 0.4, (b[1] - a[1]) * 0.4];
          path = [[a[0] - d[0], a[1] - d[1]], [b[0] + d[0], b[1] + d[1]]];
        }
        await stroke(path, 400);
        break;
      }
      case 'circle': {
        // From the top, 1.05 turns in the hand's sense (screen pixels have y down).
        const [c, rim] = p;
        const r = Math.hypot(rim[0] - c[0], rim[1] - c[1]);
        const sense = hand.clockwise ? 1 : -1;
        const path = [];
        for (let i = 0; i <= 50; i++) {
          const a = -Math.PI / 2 + sense * 2 * Math.PI * 1.05 * (i / 50);
          path.push([c[0] + Math.cos(a) * r, c[1] + Math.sin(a) * r]);
        }
        await stroke(path, 700);
        break;
      }
      case 'path':
        // Spreading rubs along the path; toppings are dropped on its points.
        await stroke(p, 1200);
        for (const point of p) await tap(point);
        break;
    }
    await sleep(500);
  };
  const hand = () => page.evaluate(() => (Module.fornoHand && Module.fornoHand.kind !== 'none' ? Module.fornoHand : null));

  await configure('promo.svg');
  await page.goto(origin + '/', {waitUntil: 'load'});
  check(await page.evaluate(() => crossOriginIsolated), 'the page is cross-origin isolated, so threads run');
  check(await waitForScene('Logo'), 'the logo scene shows');
  await page.waitForFunction(() => window.fornoFirstFrame !== undefined, {timeout: 30000}).catch(() => {});
  const first = await page.evaluate(() => window.fornoFirstFrame);
  console.log(`first frame: ${first === undefined ? 'never' : Math.round(first) + ' ms after the page load began'}`);
  check(await poll(async () => (await colours('logo')) > 3), 'the logo is drawn');
  check(await waitForScene('Menu'), 'the menu scene shows');
  check(await poll(async () => (await colours('menu')) > 8), 'the menu is drawn');

  // A new player: the privacy notice is up, and Play waits for it.
  check(await poll(() => centreOf('Privacy accept')), 'the privacy notice shows on the first visit');
  await sleep(1500);  // the play button grows in
  check(await tapElement('Play'), 'the play button is there');
  await sleep(1000);
  check(await page.evaluate(() => document.body.dataset.scene === 'Menu'), 'Play waits for the privacy notice');
  check(await tapElement('Privacy accept'), 'the privacy notice is accepted with a touch');
  await poll(async () => !(await centreOf('Privacy accept')));
  await tapElement('Play');
  check(await waitForScene('Game'), 'a tap on Play opens the game');

  // The browser's back action is the back key: the exit pop-up opens over the tutorial's first
  // step and closes again, and the page stays.
  const probe = () => page.evaluate(() => Module.fornoHand || {});
  await poll(async () => (await probe()).kind !== 'none' || undefined, 20000);
  const address = page.url();
  await page.goBack({timeout: 2000}).catch(() => {});
  check(await poll(() => centreOf('Exit no'), 5000), 'the back action opens the exit pop-up');
  await sleep(1500);  // it slides in
  await page.screenshot({path: join(outDir, 'exit.png')});
  await page.goBack({timeout: 2000}).catch(() => {});
  check(await poll(async () => !(await centreOf('Exit content')), 5000), 'a second back action closes it again');
  check(page.url() === address && (await page.evaluate(() => document.body.dataset.scene)) === 'Game',
        'the page is still the game after two back actions');

  // The first pizza, following the hands: the customer, the kitchen, a dough asked for and
  // shaped, the sauce and toppings, the oven, the cut and the box, until the tutorial is done.
  const followed = [];
  for (let step = 0; step < 80 && !(await probe()).done; step++) {
    const shown = await poll(async () => {
      const h = await probe();
      return h.done || h.kind !== 'none' ? h : null;
    }, 20000);
    if (!shown || shown.done) break;
    followed.push(shown);
    await follow(shown);
  }
  const done = await poll(async () => (await probe()).done, 5000);
  console.log(`followed: ${followed.map((h) => h.kind + '@' + h.pizza).join(' ')}`);
  check(followed.length > 0 && followed[0].kind === 'tap' && followed[0].pizza === 'none',
        'once the shop front opens, a hand points at the first customer, and a tap serves them');
  const shaping = followed.filter((h) => h.pizza === 'dough');
  const asked = followed.findIndex((h) => h.pizza === 'dough');
  check(asked > 0 && followed[asked - 1].kind === 'tap', 'a tap where the hand points asks for a dough');
  check(shaping.length > 0 && shaping.every((h) => h.kind === 'drag' || h.kind === 'circle') &&
        shaping.some((h) => h.kind === 'circle') && followed.some((h) => h.pizza === 'ingredients'),
        'the dough is shaped with touch strokes along and round it, as the hands show, and goes on to its toppings');
  check(done, 'following the hands makes the first pizza: the tutorial is done');
  await page.screenshot({path: join(outDir, 'tutorial.png')});

  const sessions = await hiddenUntil(() => storedPref(sessionsKey));
  check(Number.isInteger(sessions) && sessions >= 1, `a hidden page has stored its preferences (sessions: ${sessions})`);
  const tutorials = await storedPref(tutorialKey);
  check(Number.isInteger(tutorials) && (tutorials & 1) === 1, `the first pizza's tutorial is stored as done (${tutorials})`);
  // The picture came through the browser's fetch, passed the decode test and was cached.
  const cached = ((await stored()) || []).filter((path) => path.startsWith(dataDir + '/cache/'));
  check(cached.length === 1 && cached[0].endsWith('.svg') && pictures.join() === '/test/promo.svg' &&
        !log.some((line) => line.includes('Cross-promotion picture')),
        `the cross-promotion picture is fetched from the local server and cached (${cached.join(', ')})`);

  // After a reload, the session counter has grown by one; each further load is pointed at a
  // picture the downloader must not take: the lines it tells in the 2 s after its first.
  const downloads = [
    {picture: 'big.png', what: 'a picture over the cap is refused, for good',
     lines: ['refused: larger than 4194304 bytes; the default stays']},
    {picture: 'missing.png', what: 'a missing picture fails and is tried again a little later',
     lines: ['failed (the server answered 404); IntentaCargar again in 1 s',
             'failed (the server answered 404); IntentaCargar again in 2 s']},
  ];
  const told = () => log.filter((l) => l.includes('Cross-promotion picture'));
  for (const [i, {picture, what, lines}] of downloads.entries()) {
    await configure(picture);
    log.length = 0;
    await page.reload({waitUntil: 'load'});
    if (i === 0) {
      check(await waitForScene('Menu'), 'after a reload the menu shows again');
      const again = await hiddenUntil(async () => ((await storedPref(sessionsKey)) > sessions ? storedPref(sessionsKey) : undefined));
      check(again === sessions + 1, `after a reload the stored session counter has grown by one (${sessions} then ${again})`);
    }
    await poll(async () => told().length > 0, 20000);
    await sleep(2000);
    const got = told();
    check(got.length === lines.length && lines.every((line, n) => got[n].includes(line)), `${what}: ${got.join(' / ')}`);
  }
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
