# shellcheck shell=bash
# The Debian packages that each job needs, and a way to get those that are missing.

RUN_PACKAGES=(g++ cmake ninja-build pkg-config libcairo2-dev libpixman-1-dev
  libsdl2-dev libv4l-dev libwayland-dev libxi-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev libx11-dev libxss-dev libxtst-dev
  xinput xvfb xserver-xorg-core xserver-xorg-dev xserver-xorg-video-dummy)
BENCH_PACKAGES=(libbenchmark-dev)
LINT_PACKAGES=(git clang-format clang-tidy)

install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source fails the update, yet the packages may well be on another.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
