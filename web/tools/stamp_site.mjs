// Writes the site from the build's staging folder: every file but the page, its manifest and
// the service worker is named by its content (name.HASH.ext), each reference to it in the
// others is rewritten to match, and the worker is stamped with its file lists and a hash of
// the build as served. A hashed name never changes its content, so a host may cache those
// files for good, and the worker's install can take them from the browser's cache on any host.
// Usage: node stamp_site.mjs STAGE_FOLDER SITE_FOLDER
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, extname, join, relative } from 'node:path';

const [stage, site] = process.argv.slice(2);
if (!stage || !site) {
  console.error('usage: node stamp_site.mjs STAGE_FOLDER SITE_FOLDER');
  process.exit(2);
}

function walk(dir) {
  return readdirSync(dir).sort().flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? walk(path) : [path];
  });
}

// Names that must stay as they are: the address a player opens, the manifest an installed app
// keeps, the worker the browser checks for updates.
const FIXED = new Set(['index.html', 'manifest.webmanifest', 'sw.js']);
const TEXT = new Set(['.html', '.js', '.css', '.webmanifest', '.json']);
// What only installing fetches (the manifest, the home screen's and the splash screen's icons,
// the home screen's on iOS) stays out of the cache, so a visit does not download it.
const INSTALL_ONLY = new Set(['manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'apple-touch-icon.png']);
// Cached when first used, so a player's install does not download them, and part of the
// build's hash all the same: the kit's module (the kit gallery and the test room load it), the
// canvas 2D executor (a page without WebGL 2 loads it) and the tab's icon, which the browser
// fetches itself when it likes, so the install would race it to the same file.
const ON_USE = new Set(['tandrel-kit.js', 'tandrel-kit.wasm', 'canvas2d.js', 'icon-48.png']);

const name = (p) => relative(stage, p).split('\\').join('/');
const files = new Map(); // stage name -> contents
for (const p of walk(stage)) if (!p.endsWith('.map')) files.set(name(p), readFileSync(p));

// A reference is the name as a quoted string, in the scripts, the page and the manifest alike
// (the minified scripts and Emscripten's glue write them that way).
const quoted = (n) => [`"${n}"`, `'${n}'`];
const refersTo = (text, n) => quoted(n).some((q) => text.includes(q));
const isText = (n) => TEXT.has(extname(n));
const hashed = [...files.keys()].filter((n) => !FIXED.has(n));
const served = new Map(); // stage name -> served name

// Each file's name is the hash of what is served, its references already rewritten, so a
// file that refers to a changed one changes too: the order follows the references.
function rewrite(n) {
  if (!isText(n)) return files.get(n);
  let text = files.get(n).toString('utf8');
  for (const [from, to] of served) {
    for (const q of quoted(from)) text = text.split(q).join(q[0] + to + q[0]);
  }
  return Buffer.from(text, 'utf8');
}
const pending = new Set(hashed);
while (pending.size) {
  const ready = [...pending].filter((n) => !isText(n) ||
    ![...pending].some((m) => m !== n && refersTo(files.get(n).toString('utf8'), m)));
  if (!ready.length) {
    console.error(`stamp_site: files refer to each other: ${[...pending].join(', ')}`);
    process.exit(1);
  }
  for (const n of ready) {
    const data = rewrite(n);
    files.set(n, data);
    const hash = createHash('sha256').update(data).digest('hex').slice(0, 12);
    const ext = extname(n);
    served.set(n, n.slice(0, n.length - ext.length) + '.' + hash + ext);
    pending.delete(n);
  }
}
for (const n of FIXED) if (files.has(n) && n !== 'sw.js') files.set(n, rewrite(n));

// What was left under its own name would be fetched from an address that is not there.
for (const [n, data] of files) {
  if (!isText(n)) continue;
  const text = data.toString('utf8');
  const stale = hashed.filter((m) => refersTo(text, m));
  if (stale.length) {
    console.error(`stamp_site: ${n} still names ${stale.join(', ')}`);
    process.exit(1);
  }
}

// The worker: the files a visit fetches besides the page, the hash of the page, the kit's
// module to cache on use, and the build's hash.
const worker = 'sw.js';
const out = (n) => served.get(n) || n;
const build = createHash('sha256');
for (const n of [...files.keys()].filter((n) => n !== worker && !INSTALL_ONLY.has(n)).sort()) {
  build.update(out(n)).update(files.get(n));
}
const list = hashed.filter((n) => !INSTALL_ONLY.has(n) && !ON_USE.has(n)).map(out).sort();
const page = createHash('sha256').update(files.get('index.html')).digest('hex').slice(0, 16);
files.set(worker, Buffer.from(files.get(worker).toString('utf8')
  .replace('BUILD_STAMP', build.digest('hex').slice(0, 16))
  .replace('BUILD_FILES', JSON.stringify(list))
  .replace('BUILD_PAGE', page)
  .replace('BUILD_ON_USE', JSON.stringify([...ON_USE].map(out))), 'utf8'));

rmSync(site, { recursive: true, force: true });
for (const [n, data] of files) {
  const path = join(site, out(n));
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, data);
}
