// Writes the build's file lists and a hash of their contents into the copied service worker,
// so each build gets its own cache. Usage: node stamp_worker.mjs SITE_FOLDER
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const site = process.argv[2];
if (!site) {
  console.error('usage: node stamp_worker.mjs SITE_FOLDER');
  process.exit(2);
}

function walk(dir) {
  return readdirSync(dir).sort().flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? walk(path) : [path];
  });
}

// Icons that only installing fetches (the splash screen's, the home screen's on iOS) stay
// out of the cache, so a visit does not download them.
const INSTALL_ONLY = new Set(['icon-512.png', 'apple-touch-icon.png']);
// The kit's module is cached when first used (the kit gallery and the test room load it), so a
// player's install does not download it; it is part of the build's hash all the same.
const ON_USE = new Set(['tandrel-kit.js', 'tandrel-kit.wasm']);
const worker = join(site, 'sw.js');
const name = (p) => relative(site, p).split('\\').join('/');
const files = walk(site).filter((p) => p !== worker && !p.endsWith('.map') && !INSTALL_ONLY.has(name(p)));
const hash = createHash('sha256');
for (const f of files) hash.update(name(f)).update(readFileSync(f));
const list = ['./', ...files.map(name).filter((f) => !ON_USE.has(f))];
const text = readFileSync(worker, 'utf8')
  .replace('BUILD_STAMP', hash.digest('hex').slice(0, 16))
  .replace('BUILD_FILES', JSON.stringify(list))
  .replace('BUILD_ON_USE', JSON.stringify([...ON_USE]));
writeFileSync(worker, text);
