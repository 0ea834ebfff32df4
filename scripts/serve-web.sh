#!/usr/bin/env bash
# Builds the web edition (scripts/build-web.sh) and serves build/web on 127.0.0.1 at a free
# port, printing the address; Ctrl+C stops the server.
# Usage: serve-web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh

port=${1:-}
if [ -z "$port" ]; then
  # Port 0 lets the system pick one that is free; it is released again before the server binds.
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
fi
echo "Tessaly's web edition: http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory build/web "$port"
