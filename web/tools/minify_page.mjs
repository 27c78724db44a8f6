// Writes the page's scripts into the site without comments and whitespace: parsed by acorn,
// printed by terser's printer (both come with Debian's emscripten). Names are kept as they are,
// so nothing the module, the workers or the tests reach by name changes.
// Usage: node minify_page.mjs TERSER_JS ACORN_DIR OUT IN... (the inputs are joined, in order)
import { createRequire } from 'node:module';
import { readFileSync, writeFileSync } from 'node:fs';

const [terserPath, acornPath, out, ...inputs] = process.argv.slice(2);
if (!out || inputs.length === 0) {
  console.error('usage: node minify_page.mjs TERSER_JS ACORN_DIR OUT IN...');
  process.exit(2);
}
const require = createRequire(import.meta.url);
const terser = require(terserPath);
const acorn = require(acornPath);

// Classic scripts, not modules: the page's files share one global scope.
const options = { ecmaVersion: 'latest', sourceType: 'script' };
const source = inputs.map((f) => readFileSync(f, 'utf8')).join('\n');
const printed = terser.AST_Node.from_mozilla_ast(acorn.parse(source, options))
  .print_to_string({ beautify: false, comments: false, semicolons: false });

// The printer is older than the parser: a construct it does not know must fail the build, not
// ship changed. The two trees have to be the same program: positions, literals' spelling and
// shorthand properties ({a} printed as {a:a}) and the order of a node's fields aside.
const IGNORED = new Set(['start', 'end', 'raw', 'shorthand']);
const canonical = (key, value) => {
  if (IGNORED.has(key)) return undefined;
  if (!value || typeof value !== 'object' || Array.isArray(value)) return value;
  return Object.fromEntries(Object.keys(value).sort().map((k) => [k, value[k]]));
};
const shape = (text) => JSON.stringify(acorn.parse(text, options), canonical);
if (shape(printed) !== shape(source)) {
  console.error(`minify_page: the minified ${out} is not the same program as its sources`);
  process.exit(1);
}
writeFileSync(out, printed + '\n');
