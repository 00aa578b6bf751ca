# Sourced by the scripts that install Debian packages: root's rights where the user is not root,
# and what of a list is missing.

AsRoot() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

AptGet() {
  AsRoot env DEBIAN_FRONTEND=noninteractive apt-get "$@"
}

IsInstalled() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# Prints the packages of the arguments that are not installed, one a line.
MissingPackages() {
  local package
  for package in "$@"; do
    IsInstalled "$package" || echo "$package"
  done
}

# Installs those of the arguments that are missing; with none missing, touches nothing (no
# network, no root).
InstallMissingPackages() {
  local missing
  mapfile -t missing < <(MissingPackages "$@")
  [[ ${#missing[@]} -eq 0 ]] && return 0
  AptGet update -qq
  AptGet install -y -qq --no-install-recommends "${missing[@]}"
  # The downloaded packages serve no one once installed, and on a small disk the builds and the
  # Wine prefix need their gigabyte and a half more.
  AptGet clean
}
