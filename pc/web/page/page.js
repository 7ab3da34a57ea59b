// The page of the browser edition: loads the program, lays out the discs as files fetched
// on demand, keeps the game folder in IndexedDB, and is the backend's canvas and speaker.
'use strict';

const SaveRoot = '/save';                 // IndexedDB
const GameFolder = SaveRoot + '/tarnek';  // the player's game folder
const PlayRoot = '/play';                 // the built discs and game folder (server files)
const CacheBytes = 48 << 20;              // disc files kept in memory at most
const FlagOptions = ['demo', 'headless'];  // URL options without a value
const AudioBlock = 2048;
const AudioSeconds = 1;

const stage = document.getElementById('stage');
const canvas = document.getElementById('screen');
const ctx2d = canvas.getContext('2d', { alpha: false });
const overlay = document.getElementById('overlay');
const message = document.getElementById('message');
const bar = document.querySelector('#bar > div');
const statsLine = document.getElementById('stats');

// What tests and the console can look at.
window.tarnek = { frames: {}, stats: null, exitCode: null, output: [], ready: false };

function say(text, showBar) {
  message.textContent = text;
  overlay.classList.remove('hidden');
  bar.parentElement.style.display = showBar ? '' : 'none';
}

const params = new URLSearchParams(location.search);

// ?demo=1&holes=1&seed=7 -> --demo --holes 1 --seed 7
function commandLine(scriptPath) {
  const args = [];
  for (const [key, value] of params) {
    if (key === 'script') continue;
    if (FlagOptions.includes(key) || value === '') {
      if (value !== '0') args.push('--' + key);
    } else {
      args.push('--' + key, value);
    }
  }
  if (scriptPath) args.push('--script', scriptPath, '--frames', '/frames');
  args.push('--game-folder', GameFolder, '--discs', PlayRoot + '/game');
  return args;
}

// --- files ---

const lazy = { used: 0, kept: [] }; // fetched disc files, oldest first

function isOpen(node) {
  return FS.streams.some((s) => s && s.node === node);
}

function dropOldest() {
  for (let i = 0; i < lazy.kept.length && lazy.used > CacheBytes; ) {
    const node = lazy.kept[i];
    if (isOpen(node)) { i++; continue; }
    lazy.kept.splice(i, 1);
    lazy.used -= node.usedBytes;
    node.contents = null;
    node.tarnekUrl = node.tarnekSourceUrl;
  }
}

// A file of the server: its name and size now, its bytes when the game opens it.
function lazyFile(path, size) {
  const slash = path.lastIndexOf('/');
  FS.mkdirTree(path.substring(0, slash));
  FS.writeFile(path, new Uint8Array(0));
  const node = FS.lookupPath(path).node;
  node.usedBytes = size;
  node.contents = null;
  node.tarnekSourceUrl = node.tarnekUrl = path.substring(1);
}

async function fetchBytes(url, onProgress) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(url + ': ' + response.status);
  if (!onProgress || !response.body) return new Uint8Array(await response.arrayBuffer());
  const total = Number(response.headers.get('Content-Length')) || 0;
  const reader = response.body.getReader();
  const parts = [];
  let got = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    got += value.length;
    onProgress(got, total);
  }
  const bytes = new Uint8Array(got);
  let at = 0;
  for (const p of parts) { bytes.set(p, at); at += p.length; }
  return bytes;
}

let syncing = false, syncAgain = false;
function storeGameFolder() {
  if (!window.tarnek.storage) return;
  if (syncing) { syncAgain = true; return; }
  syncing = window.tarnek.syncing = true;
  FS.syncfs(false, (err) => {
    syncing = window.tarnek.syncing = false;
    if (err) console.error('storage: ' + err);
    window.tarnek.stored = (window.tarnek.stored || 0) + 1;
    if (syncAgain) { syncAgain = false; storeGameFolder(); }
  });
}

function loadGameFolder() {
  return new Promise((resolve) => {
    FS.mkdir(SaveRoot);
    if (!window.indexedDB) { resolve(false); return; }
    try {
      FS.mount(FS.filesystems.IDBFS, {}, SaveRoot);
    } catch (e) { resolve(false); return; }
    FS.syncfs(true, (err) => resolve(!err));
  });
}

// The program's module: started by hand once the files are in place.
var Module = {
  noInitialRun: true,
  print: (text) => { console.log(text); window.tarnek.output.push(text); },
  printErr: (text) => console.error(text),
  onRuntimeInitialized() {
    say('Starting...', false);
    setTimeout(() => Module.callMain(Module.tarnekArgs), 0);
  },
  onExit(code) {
    window.tarnek.exitCode = code;
    storeGameFolder();
    console.log('exit ' + code);
    say('The game has ended. Reload the page to play again.', false);
  },
};

// --- the backend's side ---

let imageData = null;
let audio = null;

Module.tarnekPage = {
  virtualTime: () => params.has('script'),
  draw(rgba, w, h) {
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    if (!imageData || imageData.width !== w || imageData.height !== h)
      imageData = ctx2d.createImageData(w, h);
    imageData.data.set(rgba);
    ctx2d.putImageData(imageData, 0, 0);
    if (!window.tarnek.ready) { window.tarnek.ready = true; overlay.classList.add('hidden'); }
  },
  place(x, y, w, h) {
    Object.assign(canvas.style, { left: x + 'px', top: y + 'px', width: w + 'px', height: h + 'px' });
  },
  stageWidth: () => stage.clientWidth,
  stageHeight: () => stage.clientHeight,
  stats(fps, busy) {
    window.tarnek.stats = { fps, busy };
    statsLine.textContent = fps + ' frames/s, game ' + busy + ' % of the time';
  },
  keepFrame(name, pixels, width, height, dac) {
    window.tarnek.frames[name] = { pixels, width, height, dac };
    console.log('frame ' + name);
  },
  isLazy(path) {
    const found = FS.analyzePath(path);
    return found.exists && found.object && found.object.tarnekUrl ? 1 : 0;
  },
  async fetchLazy(path) {
    const node = FS.analyzePath(path).object;
    const bytes = await fetchBytes(node.tarnekUrl);
    node.contents = bytes;
    node.usedBytes = bytes.length;
    node.tarnekUrl = null;
    lazy.kept.push(node);
    lazy.used += bytes.length;
    dropOldest();
  },
  filesChanged: storeGameFolder,
  audioOpen(rate) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const context = new Context({ sampleRate: rate });
    const ring = new Float32Array(rate * AudioSeconds * 2);
    audio = { context, ring, read: 0, count: 0 };
    const node = context.createScriptProcessor(AudioBlock, 0, 2);
    node.onaudioprocess = (e) => {
      const left = e.outputBuffer.getChannelData(0), right = e.outputBuffer.getChannelData(1);
      for (let i = 0; i < left.length; i++) {
        if (audio.count > 0) {
          left[i] = ring[audio.read];
          right[i] = ring[audio.read + 1];
          audio.read = (audio.read + 2) % ring.length;
          audio.count--;
        } else {
          left[i] = right[i] = 0;
        }
      }
    };
    node.connect(context.destination);
  },
  audioQueue(samples, gain) {
    if (!audio) return;
    const ring = audio.ring, frames = ring.length / 2, scale = gain / 100 / 32768;
    for (let i = 0; i + 1 < samples.length && audio.count < frames; i += 2) {
      const at = (audio.read + audio.count * 2) % ring.length;
      ring[at] = samples[i] * scale;
      ring[at + 1] = samples[i + 1] * scale;
      audio.count++;
    }
  },
  // A context the browser holds back (no click yet) plays nothing: nothing is due.
  audioQueued: () => (audio && audio.context.state === 'running' ? audio.count : 0),
  audioClose() {
    if (audio) audio.context.close();
    audio = null;
  },
};

// Browsers start sound only after the player has done something on the page.
function wakeAudio() {
  if (audio && audio.context.state !== 'running') audio.context.resume();
  canvas.focus();
}
document.addEventListener('pointerdown', wakeAudio);
document.addEventListener('keydown', wakeAudio);
canvas.addEventListener('contextmenu', (e) => e.preventDefault());

// --- the game folder as a zip (stored entries; deflated ones are read too) ---

const crcTable = new Uint32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xFFFFFFFF;
  for (let i = 0; i < bytes.length; i++) c = crcTable[(c ^ bytes[i]) & 0xFF] ^ (c >>> 8);
  return (c ^ 0xFFFFFFFF) >>> 0;
}

function folderFiles(dir, prefix, out) {
  for (const name of FS.readdir(dir)) {
    if (name === '.' || name === '..') continue;
    const path = dir + '/' + name, stat = FS.stat(path);
    if (FS.isDir(stat.mode)) folderFiles(path, prefix + name + '/', out);
    else out.push({ name: prefix + name, data: FS.readFile(path) });
  }
  return out;
}

function makeZip(files) {
  const enc = new TextEncoder(), parts = [], central = [];
  let offset = 0;
  for (const f of files) {
    const name = enc.encode(f.name), crc = crc32(f.data);
    const head = new DataView(new ArrayBuffer(30));
    head.setUint32(0, 0x04034b50, true); head.setUint16(4, 20, true);
    head.setUint32(14, crc, true); head.setUint32(18, f.data.length, true);
    head.setUint32(22, f.data.length, true); head.setUint16(26, name.length, true);
    const dir = new DataView(new ArrayBuffer(46));
    dir.setUint32(0, 0x02014b50, true); dir.setUint16(4, 20, true); dir.setUint16(6, 20, true);
    dir.setUint32(16, crc, true); dir.setUint32(20, f.data.length, true);
    dir.setUint32(24, f.data.length, true); dir.setUint16(28, name.length, true);
    dir.setUint32(42, offset, true);
    parts.push(head, name, f.data);
    central.push(dir, name);
    offset += 30 + name.length + f.data.length;
  }
  const size = central.reduce((n, p) => n + p.byteLength, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true); end.setUint16(8, files.length, true);
  end.setUint16(10, files.length, true); end.setUint32(12, size, true);
  end.setUint32(16, offset, true);
  return new Blob([...parts, ...central, end], { type: 'application/zip' });
}

async function readZip(buffer) {
  const view = new DataView(buffer), files = [], dec = new TextDecoder();
  let end = buffer.byteLength - 22;
  while (end >= 0 && view.getUint32(end, true) !== 0x06054b50) end--;
  if (end < 0) throw new Error('not a zip file');
  let at = view.getUint32(end + 16, true);
  for (let n = view.getUint16(end + 10, true); n > 0; n--) {
    const method = view.getUint16(at + 10, true), packed = view.getUint32(at + 20, true);
    const nameLen = view.getUint16(at + 28, true), extra = view.getUint16(at + 30, true);
    const comment = view.getUint16(at + 32, true), local = view.getUint32(at + 42, true);
    const name = dec.decode(new Uint8Array(buffer, at + 46, nameLen));
    const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    let data = new Uint8Array(buffer, start, packed);
    if (method === 8) {
      const stream = new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      data = new Uint8Array(await new Response(stream).arrayBuffer());
    } else if (method !== 0) {
      throw new Error(name + ': packed in a way this page cannot read');
    }
    if (!name.endsWith('/')) files.push({ name, data });
    at += 46 + nameLen + extra + comment;
  }
  return files;
}

document.getElementById('download').onclick = () => {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(makeZip(folderFiles(GameFolder, '', [])));
  link.download = 'tarnek-game-folder.zip';
  link.click();
};

document.getElementById('upload').onchange = async (e) => {
  const file = e.target.files[0];
  if (!file) return;
  try {
    for (const f of await readZip(await file.arrayBuffer())) {
      if (f.name.split('/').includes('..')) continue;
      const path = GameFolder + '/' + f.name;
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, f.data);
    }
    storeGameFolder();
    say('The game folder was replaced: reload the page to play with it.', false);
  } catch (err) {
    say('That zip could not be read: ' + err.message, false);
  }
};

document.getElementById('fullscreen').onclick = () => {
  if (stage.requestFullscreen) stage.requestFullscreen();
};

// --- start ---

async function start() {
  if (typeof WebAssembly !== 'object') {
    say('This browser cannot run WebAssembly, which the game needs.', false);
    return;
  }
  say('Loading the game...', true);
  const manifest = await (await fetch('files.json')).json();
  const eager = manifest.files.filter(([path]) => path.startsWith('play/game/'));
  let total = manifest.wasmBytes + eager.reduce((n, [, size]) => n + size, 0), done = 0;
  const progress = (n) => { bar.style.width = Math.min(100, (100 * (done + n)) / total) + '%'; };
  Module.wasmBinary = await fetchBytes('tarnek.wasm', (got) => progress(got));
  done += manifest.wasmBytes;
  Module.preRun = [() => {
    Module.addRunDependency('files');
    (async () => {
      for (const [path, size] of manifest.files) lazyFile('/' + path, size);
      for (const [path] of eager) {
        const bytes = await fetchBytes(path);
        FS.writeFile('/' + path, bytes);
        done += bytes.length;
        progress(0);
      }
      let script = null;
      if (params.has('script')) {
        script = '/run/' + params.get('script').replace(/.*\//, '');
        FS.mkdirTree('/run');
        FS.writeFile(script, await fetchBytes('scripts/' + params.get('script')));
      }
      window.tarnek.storage = await loadGameFolder();
      if (!window.tarnek.storage)
        console.warn('storage: no IndexedDB here; the golfers and games last this visit only');
      Module.tarnekArgs = commandLine(script);
      Module.removeRunDependency('files');
    })().catch((err) => say('The game\'s files could not be loaded: ' + err.message, false));
  }];
  const code = document.createElement('script');
  code.src = 'tarnek.js';
  document.body.appendChild(code);
}


start().catch((err) => say('The game could not start: ' + err.message, false));
