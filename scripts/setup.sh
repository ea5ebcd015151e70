# Shared set-up of scripts/run and scripts/test: sourced, not run.
# Installs the Debian packages of scripts/packages.txt that are missing and
# configures and builds the project in $MYTARSEL_BUILD_DIR (default build/).

MYTARSEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MYTARSEL_BUILD_DIR=${MYTARSEL_BUILD_DIR:-$MYTARSEL_ROOT/build}

mytarsel_missing_packages() {
    local pkg missing=()
    while read -r pkg; do
        [ -z "$pkg" ] && continue
        case "$pkg" in \#*) continue ;; esac
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done < "$MYTARSEL_ROOT/scripts/packages.txt"
    echo "${missing[@]:-}"
}

mytarsel_install_packages() {
    local missing
    missing=$(mytarsel_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "These packages are missing. Install them, then run this again:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends $missing" >&2
        exit 1
    fi
    echo "Installing: $missing"
    apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

mytarsel_build() {
    cmake -S "$MYTARSEL_ROOT" -B "$MYTARSEL_BUILD_DIR" -G Ninja "$@"
    cmake --build "$MYTARSEL_BUILD_DIR"
}
