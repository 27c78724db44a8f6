// A small static server for the built page, on this machine only, compressing as a real
// server would (brotli or gzip, as the browser accepts). Used by ./run web, the browser tests
// and the figures script.
//   node serve.mjs SITE_FOLDER [--port N]     (N = 0 takes any free port)
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
};
// Already compressed formats gain nothing from another pass.
const PACKED = new Set(['.png', '.woff2']);
// The build names files by their content (name.HASH.ext, web/tools/stamp_site.mjs): what is
// under such a name never changes, so the browser keeps it for good without asking again.
const HASHED = /\.[0-9a-f]{12}\.\w+$/;

export function compress(data, encoding) {
  if (encoding === 'br') {
    return brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } });
  }
  return gzipSync(data, { level: 9 });
}

export function serve(site, port = 8080, host = '127.0.0.1') {
  const root = resolve(site);
  const cache = new Map(); // path + encoding -> {mtime, body}
  const server = createServer(async (req, res) => {
    try {
      const url = new URL(req.url, 'http://localhost');
      let path = normalize(join(root, decodeURIComponent(url.pathname)));
      if (path !== root && !path.startsWith(root + sep)) {
        res.writeHead(403).end();
        return;
      }
      let info = await stat(path).catch(() => null);
      if (info && info.isDirectory()) {
        path = join(path, 'index.html');
        info = await stat(path).catch(() => null);
      }
      if (!info || !info.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const ext = extname(path);
      const accept = String(req.headers['accept-encoding'] || '');
      const encoding = PACKED.has(ext) ? null : /\bbr\b/.test(accept) ? 'br' : /\bgzip\b/.test(accept) ? 'gzip' : null;
      const key = path + ':' + encoding;
      let entry = cache.get(key);
      if (!entry || entry.mtime !== info.mtimeMs) {
        const raw = await readFile(path);
        // The validator names the file's content and its encoding, so a revalidation costs
        // a few bytes when nothing changed and a new build is fetched whole.
        const tag = '"' + createHash('sha256').update(raw).digest('base64url').slice(0, 16) +
          (encoding ? '-' + encoding : '') + '"';
        entry = { mtime: info.mtimeMs, tag, body: encoding ? compress(raw, encoding) : raw };
        cache.set(key, entry);
      }
      // The others (the page, its manifest, the service worker) are revalidated before use,
      // so a new build reaches players at their next visit; what did not change is not sent
      // again.
      const headers = {
        'Content-Type': TYPES[ext] || 'application/octet-stream',
        'Cache-Control': HASHED.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache',
        'ETag': entry.tag,
        'Vary': 'Accept-Encoding',
      };
      const match = String(req.headers['if-none-match'] || '');
      if (match && match.split(/\s*,\s*/).some((t) => t === entry.tag || t === 'W/' + entry.tag || t === '*')) {
        res.writeHead(304, headers).end();
        return;
      }
      headers['Content-Length'] = entry.body.length;
      if (encoding) headers['Content-Encoding'] = encoding;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : entry.body);
    } catch (e) {
      res.writeHead(500).end();
    }
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => {
      const address = server.address();
      ok({ server, url: `http://${host}:${address.port}/` });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  let port = 8080;
  let site = null;
  for (let k = 0; k < args.length; k++) {
    if (args[k] === '--port') {
      port = /^\d+$/.test(args[k + 1] || '') ? Number(args[++k]) : NaN;
      if (!(port <= 65535)) {
        console.error(`error: --port takes a number from 0 to 65535, not '${args[k + 1] ?? ''}'`);
        process.exit(2);
      }
    } else if (!site && !args[k].startsWith('--')) {
      site = args[k];
    } else {
      console.error(`error: unknown argument '${args[k]}'; usage: serve.mjs SITE_FOLDER [--port N]`);
      process.exit(2);
    }
  }
  if (!site) {
    console.error('usage: node serve.mjs SITE_FOLDER [--port N]');
    process.exit(2);
  }
  const info = await stat(site).catch(() => null);
  if (!info || !info.isDirectory()) {
    console.error(`error: ${site} is not a folder; build the page first (./run web --build-only)`);
    process.exit(1);
  }
  try {
    const { url } = await serve(site, port);
    console.log(`Tandrel is served at ${url} (Ctrl+C stops)`);
  } catch (e) {
    console.error(`error: cannot serve on port ${port}: ${e.message}`);
    process.exit(1);
  }
}
