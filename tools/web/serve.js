#!/usr/bin/env node
// Serves the web build's page (build/web/page) over HTTP, compressed where the browser takes it,
// with validators so a reload does not fetch the 40 MB of resources again.
//
//   node tools/web/serve.js [--root DIR] [--port N] [--lan]
//
// By default only this machine can open it (127.0.0.1). --lan serves on every network
// address, so that a phone on the same network can open the page; that is the user's choice.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Gzipped bodies, kept while their file is unchanged: packing 40 MB takes a moment.
const compressed = new Map();

function gzipOf(file, stat) {
  const key = `${file}:${stat.mtimeMs}:${stat.size}`;
  let body = compressed.get(file);
  if (!body || body.key !== key) {
    body = { key, bytes: zlib.gzipSync(fs.readFileSync(file), { level: 6 }) };
    compressed.set(file, body);
  }
  return body.bytes;
}

// The file a request path names inside `root`, or null for anything outside it.
function fileFor(root, urlPath) {
  let name;
  try {
    name = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (name.includes('\0')) return null;
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(root, `.${path.posix.normalize(`/${name}`)}`);
  return file.startsWith(root + path.sep) ? file : null;
}

function handle(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = fileFor(root, request.url || '/');
  let stat;
  try {
    stat = file && fs.statSync(file);
  } catch {
    stat = null;
  }
  if (!stat || !stat.isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
    return;
  }
  const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
  const headers = {
    'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    ETag: tag,
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  };
  if (request.headers['if-none-match'] === tag) {
    response.writeHead(304, headers).end();
    return;
  }
  let body;
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && !file.endsWith('.png')) {
    body = gzipOf(file, stat);
    headers['Content-Encoding'] = 'gzip';
    headers.Vary = 'Accept-Encoding';
  } else {
    body = fs.readFileSync(file);
  }
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
}

// Starts serving; resolves with the server and the address to open.
function serve({ root, host = '127.0.0.1', port = 8080 }) {
  const folder = path.resolve(root);
  const server = http.createServer((request, response) => handle(folder, request, response));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const { port: bound } = server.address();
      const shown = host === '0.0.0.0' ? '127.0.0.1' : host;
      resolve({ server, url: `http://${shown}:${bound}/`, port: bound });
    });
  });
}

// This machine's addresses on its networks, for the phone to open.
function lanAddresses() {
  const found = [];
  for (const entries of Object.values(os.networkInterfaces())) {
    for (const entry of entries || []) {
      if (entry.family === 'IPv4' && !entry.internal) found.push(entry.address);
    }
  }
  return found;
}

function parseArguments(args) {
  const options = { root: path.join(__dirname, '..', '..', 'build', 'web', 'page'), port: 8080 };
  for (let i = 0; i < args.length; i++) {
    const arg = args[i];
    if (arg === '--lan') options.lan = true;
    else if (arg === '--root' && i + 1 < args.length) options.root = args[++i];
    else if (arg === '--port' && i + 1 < args.length && /^\d+$/.test(args[i + 1])) {
      options.port = Number(args[++i]);
    } else throw new Error(`unknown option '${arg}' (options: --root DIR, --port N, --lan)`);
  }
  return options;
}

async function main() {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(`serve: ${error.message}`);
    process.exit(2);
  }
  if (!fs.existsSync(path.join(options.root, 'index.html'))) {
    console.error(`serve: no page in ${options.root} (build it with tools/build-web)`);
    process.exit(2);
  }
  const host = options.lan ? '0.0.0.0' : '127.0.0.1';
  let served;
  try {
    served = await serve({ root: options.root, host, port: options.port });
  } catch (error) {
    console.error(`serve: cannot serve on ${host}:${options.port}: ${error.message}`);
    process.exit(1);
  }
  console.log(`Windfist is served at ${served.url} (Ctrl+C stops it)`);
  if (options.lan) {
    for (const address of lanAddresses()) {
      console.log(`  on this network: http://${address}:${served.port}/`);
    }
  }
}

if (require.main === module) main();

module.exports = { serve };
