#!/usr/bin/env bash
# Runs web/browser_test.mjs against BUILD_DIR (the browser build) in Debian's headless
# Chromium, with puppeteer-core installed from npm into OUT_DIR on the first run.
# Usage: browser_test.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v chromium >/dev/null; then
  echo "chromium is missing: run scripts/setup-web"
  exit 1
fi
mkdir -p "$out"
version=24.43.1
if ! grep -qs "\"version\": \"$version\"" "$out/node_modules/puppeteer-core/package.json"; then
  echo "installing puppeteer-core $version into $out"
  npm install --prefix "$out" --no-audit --no-fund --silent "puppeteer-core@$version"
fi
exec node "$here/browser_test.mjs" "$build" "$out"
