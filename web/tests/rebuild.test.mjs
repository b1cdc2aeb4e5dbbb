// The web build's last steps run again on their own (no new link: only the compression of
// tindalo.js and the page after it) and write the very bytes of the build before them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { root, builtSite } from './harness.mjs';

const build = path.join(root, 'build', 'web');

function digests(dir) {
  const out = {};
  const walk = (sub) => {
    for (const entry of fs.readdirSync(path.join(dir, sub), { withFileTypes: true })) {
      const name = path.join(sub, entry.name);
      if (entry.isDirectory()) walk(name);
      else out[name] = crypto.createHash('sha256').update(fs.readFileSync(path.join(dir, name))).digest('hex');
    }
  };
  walk('');
  return out;
}

test('compressing tindalo.js again without a new link gives the same site', {
  skip: process.env.TINDALO_WEB_SITE || !fs.existsSync(path.join(build, 'build.ninja'))
    ? 'the site is not this tree\'s build/web' : false,
}, () => {
  const before = digests(builtSite);
  const linked = path.join(build, 'tindalo.linked.js');
  const linkedTime = fs.statSync(linked).mtimeMs;
  fs.rmSync(path.join(build, 'tindalo-js.stamp'));
  const log = execFileSync('cmake', ['--build', '--preset', 'web', '--target', 'tindalo_site'],
    { cwd: root, encoding: 'utf8' });
  assert.match(log, /Compressing tindalo\.js/, 'the compression step did not run again');
  assert.equal(fs.statSync(linked).mtimeMs, linkedTime, 'the program was linked again');
  assert.deepEqual(digests(builtSite), before);
});
