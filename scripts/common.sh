# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
set -euo pipefail

HG_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
HG_BUILD="${HG_BUILD:-$HG_ROOT/build}"
HG_PACKAGES=(g++ cmake ninja-build qt6-base-dev libqt6sql6-sqlite libintelrdfpmath-dev
             libgtest-dev libgmock-dev libbenchmark-dev sqlite3 poppler-utils
             fonts-liberation2)

hg_install() {
    local missing=()
    for p in "${HG_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

hg_build() {
    cmake -S "$HG_ROOT" -B "$HG_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$HG_BUILD" --parallel
}

# Creates a database file from db/*.sql, in file-name order, when it does not exist yet.
hg_create_database() {
    local file="$1"
    [ -e "$file" ] && return 0
    local tmp="$file.creating"
    rm -f "$tmp"
    for f in "$HG_ROOT"/db/*.sql; do
        sqlite3 -bail "$tmp" < "$f"
    done
    mv "$tmp" "$file"
    chmod 600 "$file"
    echo "Created $file"
}
