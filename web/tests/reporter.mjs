// The browser tests' reporter: one line a test that ran, failures in full, and nothing for the
// tests a name filter left out. Adds the number of tests run to $TANDREL_TEST_TALLY, so that
// ./test can tell a filter that matched nothing.
import { appendFileSync } from 'node:fs';
import { inspect } from 'node:util';

const unmatched = 'test name does not match pattern';

export default async function* report(source) {
  let ran = 0;
  for await (const { type, data } of source) {
    if (type === 'test:pass' || type === 'test:fail') {
      if (data.skip === unmatched) continue;
      const failed = type === 'test:fail';
      // A suite that passed says nothing its tests did not; one that failed (a hook) must show.
      if (data.details?.type === 'suite' && !failed) continue;
      if (data.details?.type !== 'suite') ran++;
      const ms = Math.round(data.details?.duration_ms ?? 0);
      const note = data.skip ? ` # skipped: ${data.skip}` : data.todo ? ' # todo' : '';
      yield `${failed ? '✖' : '✔'} ${data.name} (${ms} ms)${note}\n`;
      if (failed) yield `${inspect(data.details.error, { depth: 4 })}\n`;
    } else if (type === 'test:stdout' || type === 'test:stderr') {
      yield data.message;
    } else if (type === 'test:diagnostic' && data.nesting === 0) {
      yield `ℹ ${data.message}\n`;
    }
  }
  if (process.env.TANDREL_TEST_TALLY) appendFileSync(process.env.TANDREL_TEST_TALLY, `${ran}\n`);
}
