#!/usr/bin/env bash
# Installs missing packages, builds everything and runs the tests. An argument picks tests by regular expression.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages
build release
run_tests release "${1:-}"
