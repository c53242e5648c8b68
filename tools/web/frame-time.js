#!/usr/bin/env node
// Measures the web build's frame time in headless Chromium (software WebGL): level 1 at a
// phone's size with the hero walking right, every animation frame's callback timed.
//
//   node tools/web/frame-time.js [SECONDS [WIDTHxHEIGHT]]   (default 20 s at 844x390)
//
// Prints the callback time (mean, median, 95th percentile) and the frames drawn a second. The
// desktop build's twin: the same level in a window under Xvfb with vsync off, walking right,
// whose `quit` log line gives game seconds over frames:
//   printf '0.5 key-down Right\n' > walk.txt
//   vblank_mode=0 xvfb-run -s '-screen 0 1280x720x24' build/release/windfist --level 1 \
//     --seconds 20 --script walk.txt --data-dir DIR --log run.log
// (the desktop's window opens at 1280 x 720: measure the page at 1280x720 to compare).
'use strict';

const path = require('path');

const { serve } = require('./serve.js');
const { chromiumPath, launchOptions } = require('../../tests/web/browser.js');

const repo = path.join(__dirname, '..', '..');
const nodeModules = process.env.WF_NODE_MODULES || path.join(repo, 'build', 'web-node', 'node_modules');
const { chromium } = require(require.resolve('playwright-core', { paths: [nodeModules] }));

// Times each animation-frame callback: the game's whole frame (input, tick, drawing) runs in it.
function timeFrames() {
  const times = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((stamp) => {
    const start = performance.now();
    callback(stamp);
    times.push(performance.now() - start);
  });
  window.wfFrameTimes = times;
}

function summary(times, seconds) {
  const sorted = [...times].sort((a, b) => a - b);
  const pick = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  const mean = sorted.reduce((sum, t) => sum + t, 0) / sorted.length;
  return {
    frames: sorted.length,
    meanMs: +mean.toFixed(2),
    medianMs: +pick(0.5).toFixed(2),
    p95Ms: +pick(0.95).toFixed(2),
    framesPerSecond: +(sorted.length / seconds).toFixed(1),
  };
}

async function main() {
  const seconds = Number(process.argv[2] || 20);
  const [width, height] = (process.argv[3] || '844x390').split('x').map(Number);
  const { server, url } = await serve({ root: path.join(repo, 'build', 'web', 'page'), port: 0 });
  const browser = await chromium.launch(launchOptions(chromiumPath()));
  try {
    const page = await browser.newPage({ viewport: { width, height } });
    await page.addInitScript(timeFrames);
    const started = new Promise((resolve) => {
      page.on('console', (message) => /level\.start id=1 /.test(message.text()) && resolve());
    });
    await page.goto(`${url}?args=--level%201`);
    await page.waitForSelector('#play:not([hidden])', { timeout: 60000 });
    await page.click('#play');
    await started;
    await page.waitForTimeout(1000);
    await page.keyboard.down('ArrowRight');
    await page.evaluate(() => window.wfFrameTimes.splice(0));
    await page.waitForTimeout(seconds * 1000);
    const times = await page.evaluate(() => window.wfFrameTimes.slice());
    await page.keyboard.up('ArrowRight');
    console.log(JSON.stringify(summary(times, seconds)));
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(`frame-time: ${error.message}`);
  process.exit(1);
});
