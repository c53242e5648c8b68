// Finds the system's Chromium and the options that start it headless on a machine with no
// network but loopback.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

// WF_CHROMIUM, else the first chromium (or chromium-browser) on PATH; null when none is found.
function chromiumPath() {
  if (process.env.WF_CHROMIUM) return fs.existsSync(process.env.WF_CHROMIUM) ? process.env.WF_CHROMIUM : null;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(folder, name);
      if (folder && fs.existsSync(file)) return file;
    }
  }
  return null;
}

function launchOptions(executablePath) {
  return {
    executablePath,
    headless: true,
    args: [
      // No calls home: they would only be refused.
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      // Without a GPU, WebGL runs on the software rasterizer.
      '--enable-unsafe-swiftshader',
    ],
  };
}

module.exports = { chromiumPath, launchOptions };
