# Shared by ./run and ./test: installs what a fresh Debian machine lacks.
# Sourced, not run; defines need_packages.

# need_packages PKG...: installs the missing Debian packages when run as root,
# otherwise prints the exact apt-get line and stops.
need_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "installing: ${missing[*]}"
        DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
            { echo "error: apt-get could not install ${missing[*]}" >&2; exit 1; }
    else
        echo "error: missing packages; install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

BUILD_PACKAGES=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev)
# The second compiler (the sanitizer build and the fuzz targets) and the formatting check.
CHECK_PACKAGES=(clang libclang-rt-dev clang-format)
DESKTOP_PACKAGES=(libsdl2-dev libcairo2-dev libgles-dev libegl-dev libgl1-mesa-dri fonts-dejavu-core)
# The window tests, and the check of the installed desktop entry.
DESKTOP_TEST_PACKAGES=(xvfb xdotool xauth desktop-file-utils)
# The API reference of the public headers (scripts/docs.sh).
DOCS_PACKAGES=(doxygen)
# The web build: Emscripten, the font subsetter, and node for the icons and the tests.
WEB_PACKAGES=(emscripten fonttools python3-brotli fonts-dejavu-core nodejs)
WEB_TEST_PACKAGES=(chromium python3)

jobs_count() {
    local n
    n=$(nproc 2>/dev/null || echo 2)
    [ "$n" -gt 8 ] && n=8
    echo "$n"
}

# Warnings are errors where TANDREL_WERROR=ON is set (./test, and so CI); elsewhere a build
# folder keeps what it was configured with, and a new one keeps warnings as warnings.
werror_args() {
    if [ -n "${TANDREL_WERROR:-}" ]; then echo "-DTANDREL_WERROR=$TANDREL_WERROR"; fi
}

# configure_and_build DIR TARGET [CMAKE ARGS...]; TARGET "all" builds everything.
configure_and_build() {
    local dir=$1 target=$2
    shift 2
    # shellcheck disable=SC2046
    cmake -S "$ROOT" -B "$ROOT/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo $(werror_args) "$@" >/dev/null &&
        cmake --build "$ROOT/$dir" --target "$target" -j "$(jobs_count)"
}

# The scratch prefix ./test installs the package and the game into: inside build/, which is
# built with the desktop on.
package_prefix() {
    echo "$ROOT/build/install-test"
}

# install_package: installs build/ into a fresh scratch prefix.
install_package() {
    rm -rf "$(package_prefix)"
    cmake --install "$ROOT/build" --prefix "$(package_prefix)" >/dev/null
}

# build_against_package SRC_DIR BUILD_DIR [CMAKE ARGS...]: configures SRC_DIR, a project of its
# own that takes the kit in with find_package(Tandrel ...), against the scratch prefix alone and
# builds it into BUILD_DIR. The project may ignore TANDREL_WERROR, quietly.
build_against_package() {
    local src=$1 dir=$2
    shift 2
    # shellcheck disable=SC2046
    cmake -S "$src" -B "$dir" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_PREFIX_PATH="$(package_prefix)" $(werror_args) "$@" >/dev/null &&
        cmake --build "$dir" -j "$(jobs_count)"
}

# with_progress LABEL COMMAND...: runs a build and shows that it runs and how far it is (one
# line, updated in place on a terminal; a line each tenth otherwise) instead of its output;
# prints the output's warnings once it succeeds and the whole output if it fails.
with_progress() {
    local label=$1
    shift
    local log status=0
    log=$(mktemp)
    echo "building $label..." >&2
    "$@" 2>&1 | tee "$log" | awk -v label="$label" -v tty="$([ -t 2 ] && echo 1)" '
        match($0, /^\[ *[0-9]+%\]/) {
            pct = substr($0, RSTART + 1, RLENGTH - 3) + 0
            if (tty) printf "\rbuilding %s: %d%%", label, pct > "/dev/stderr"
            else if (int(pct / 10) > int(last / 10)) printf "building %s: %d%%\n", label, pct > "/dev/stderr"
            last = pct
            fflush("/dev/stderr")
        }
        END { if (tty) printf "\r\033[K" > "/dev/stderr" }' || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$log" >&2
    else
        grep -A3 'warning:' "$log" >&2 || true
    fi
    rm -f "$log"
    return "$status"
}

# build_web: builds the web version into build-web/site (Emscripten finds its JavaScript tools
# through NODE_PATH).
build_web() {
    export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
    local log
    # shellcheck disable=SC2046
    log=$(emcmake cmake -S "$ROOT" -B "$ROOT/build-web" -DCMAKE_BUILD_TYPE=MinSizeRel $(werror_args) 2>&1) ||
        { echo "$log" >&2; return 1; }
    # The configuration's warnings (a release with stand-in share settings) still show.
    printf '%s\n' "$log" | awk '/^CMake Warning/ { w = 1 } w { print } /^$/ { w = 0 }' >&2
    cmake --build "$ROOT/build-web" -j "$(jobs_count)"
}
