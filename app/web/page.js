// The page around the game: loading bar, the first tap (audio, full screen on phones), the
// persistent data folder in the browser's storage, and errors shown instead of a dead canvas.
'use strict';

// Where the game keeps its saves: a folder of the program's file system backed by the
// browser's IndexedDB, read back before the game starts.
const DATA_FOLDER = '/data';

const cover = document.getElementById('cover');
const statusLine = document.getElementById('status');
const barFill = document.getElementById('bar-fill');
const playButton = document.getElementById('play');
const canvas = document.getElementById('canvas');

function showStatus(text, share) {
  statusLine.textContent = text;
  if (share !== undefined) barFill.style.width = `${Math.round(share * 100)}%`;
}

function showFailure(text) {
  cover.classList.remove('gone');
  playButton.hidden = true;
  showStatus(`The game stopped: ${text}. Reload the page to try again.`);
}

// Extra command-line options from the address (?args=--level%201), for tests and benchmarks.
function extraArguments() {
  const args = new URLSearchParams(location.search).get('args');
  return args ? args.trim().split(/\s+/) : [];
}

// Writes the data folder back to IndexedDB: at once after a save, once more if files changed
// while a write-back was running. `storageIdle()` resolves when everything is written.
const storage = {
  running: false,
  again: false,
  waiting: [],
  flush() {
    if (this.running) {
      this.again = true;
      return;
    }
    this.running = true;
    Module.FS.syncfs(false, (error) => {
      if (error) console.error('windfist: cannot write the saves to the browser storage', error);
      this.running = false;
      if (this.again) {
        this.again = false;
        this.flush();
        return;
      }
      for (const resolve of this.waiting.splice(0)) resolve();
    });
  },
  idle() {
    if (!this.running) return Promise.resolve();
    return new Promise((resolve) => this.waiting.push(resolve));
  },
};

function mountStorage() {
  const FS = Module.FS;
  FS.mkdir(DATA_FOLDER);
  FS.mount(Module.IDBFS, {}, DATA_FOLDER);
  Module.addRunDependency('windfist-storage');
  FS.syncfs(true, (error) => {
    // A storage the browser refuses (private mode, full disk) still lets the game run; its
    // saves then last until the page closes.
    if (error) console.error('windfist: cannot read the saves from the browser storage', error);
    Module.removeRunDependency('windfist-storage');
  });
}

// Phones: the first tap asks for the whole screen, held sideways. Browsers that refuse
// (iPhones, desktops in a frame) keep the page as it is.
function enterFullScreen() {
  if (!matchMedia('(pointer: coarse)').matches || document.fullscreenElement) return;
  const root = document.documentElement;
  if (!root.requestFullscreen) return;
  root.requestFullscreen({ navigationUI: 'hide' })
    .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
    .catch(() => {});
}

var Module = {
  canvas,
  arguments: ['--data-dir', DATA_FOLDER, ...extraArguments()],
  preRun: [mountStorage],
  // The packed resources report their download as "... (loaded/total)".
  setStatus(text) {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (progress) {
      const loaded = Number(progress[1]);
      const total = Number(progress[2]);
      const mb = (n) => (n / 1048576).toFixed(1);
      showStatus(`Loading ${mb(loaded)} of ${mb(total)} MB`, total ? loaded / total : 0);
    } else if (text) {
      showStatus(text);
    }
  },
  onRuntimeInitialized() {
    showStatus('Ready', 1);
    playButton.hidden = false;
    playButton.focus();
  },
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onAbort: (what) => showFailure(String(what)),
  // The player left the game (its Exit button).
  wfEnded() {
    cover.classList.remove('gone');
    playButton.hidden = true;
    showStatus('Windfist has ended. Reload the page to play again.');
  },
  // Called by the game after each save (engine/core/Platform.cpp).
  wfStorageChanged: () => storage.flush(),
  wfStorageIdle: () => storage.idle(),
};

playButton.addEventListener('click', () => {
  enterFullScreen();
  cover.classList.add('gone');
  canvas.focus();
});
canvas.addEventListener('pointerup', enterFullScreen);
canvas.addEventListener('contextmenu', (event) => event.preventDefault());
window.addEventListener('error', (event) => showFailure(event.message || 'a script error'));
// A tab being closed or hidden still gets its last saves written.
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden' && Module.FS) storage.flush();
});
