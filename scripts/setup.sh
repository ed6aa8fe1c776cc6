# shellcheck shell=bash
# What the scripts share: packages, builds, Wine prefixes and a private display. Source it.
#
# Everything it makes lies under build/, so checkouts never meet, and every process it starts is
# ended when the sourcing script ends.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly root

say() { printf '== %s\n' "$*" >&2; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# quietly MESSAGE COMMAND...: shows the command's output, and the message, only if it fails.
quietly() {
    local message=$1 log
    shift
    log=$(mktemp)
    if "$@" >"$log" 2>&1 </dev/null; then
        rm "$log"
    else
        cat "$log" >&2
        rm "$log"
        fail "$message"
    fi
}

# ---- Packages

# need_packages NAME...: installs those of the Debian packages that are missing.
need_packages() {
    command -v dpkg-query >/dev/null ||
        fail "these scripts are written for Debian 12; they need its packages $*"

    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
    if ((EUID != 0)); then
        command -v sudo >/dev/null ||
            fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
        apt=(sudo "${apt[@]}")
    fi
    quietly "could not update the package lists" "${apt[@]}" update
    quietly "could not install ${missing[*]}" \
        "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

readonly build_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix)
# The preloader reserves the addresses that Windows programs need. Without it, a randomly placed
# heap can take them, and the program then fails to start.
readonly wine_packages=(wine wine64 wine64-preloader fonts-arphic-uming fonts-wqy-microhei)
# shellcheck disable=SC2034  # for the scripts that source this file
readonly test_packages=("${build_packages[@]}" "${wine_packages[@]}"
    googletest xvfb xdotool x11-utils openbox faketime imagemagick locales zip strace)

# ---- Building

# configure PRESET: once for each build folder; from then on the build keeps itself up to date.
configure() {
    [[ -f $root/build/$1/build.ninja ]] ||
        quietly "could not configure the $1 build" cmake -S "$root" --preset "$1"
}

# build PRESET: builds into build/PRESET. CMAKE_BUILD_PARALLEL_LEVEL limits the number of jobs.
build() {
    say "Building ($1)"
    configure "$1"
    cmake --build "$root/build/$1" || fail "the $1 build failed"
}

# ---- Wine

export WINEDEBUG=${WINEDEBUG:--all}
# No offers to download Mono and Gecko, and no entries in the user's desktop menus.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

prefixes_in_use=()

# stop_wine: ends every process of the current prefix.
stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

registry_settings() {
    cat <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
    # Our own display has no window manager, and Wine would wait 2 s for one at every hidden window.
    [[ $* == *--for-desktop* ]] || cat <<'REG'

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
REG
    [[ $* == *--without-chinese-fonts* ]] || cat <<'REG'

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"宋体"="AR PL UMing CN"
"SimSun"="AR PL UMing CN"
"微软雅黑"="WenQuanYi Micro Hei"
"Microsoft YaHei"="WenQuanYi Micro Hei"
REG
}

make_prefix() {
    say "Preparing the Wine prefix ${WINEPREFIX#"$root"/}"
    mkdir -p "$WINEPREFIX"
    quietly "could not create the Wine prefix" env -u DISPLAY wineboot --init
    # The registry editor reads Chinese only from UTF-16 with a byte order mark.
    iconv -f UTF-8 -t UTF-16 <<<"$1" >"$WINEPREFIX/drive_c/settings.reg"
    quietly "could not set up the Wine prefix" env -u DISPLAY wine regedit /S 'C:\settings.reg'
    stop_wine  # The registry reaches the disk as the server ends; prefixes are copied from there.
    echo "$1" >"$WINEPREFIX/settings"
}

# copy_prefix FROM TO: a prefix for a run of its own. Hard links save 700 MB, but the registry's
# files are copies: the server saves into them in place, which would change them under every other
# copy. Nor is the pipe that start_wine leaves in a prefix shared.
copy_prefix() {
    local hive
    rm -rf "$2"
    cp -al "$1" "$2"
    for hive in "$1"/*.reg; do cp --remove-destination "$hive" "$2/"; done
    rm -f "$2/never"
}

# use_prefix NAME [OPTION...]: makes build/wine/NAME the current prefix, preparing it if need be.
#   --for-desktop             for a display with a window manager, such as the user's own
#   --without-chinese-fonts   like a Windows that has none by the usual names
use_prefix() {
    export WINEPREFIX=$root/build/wine/$1
    prefixes_in_use+=("$WINEPREFIX")
    local settings
    settings=$(registry_settings "${@:2}")
    [[ $(cat "$WINEPREFIX/settings" 2>/dev/null) == "$settings" ]] || make_prefix "$settings"
}

# start_wine: keeps the current prefix running on the current display, which saves every program
# seconds. Wine's own processes start here, so that they hold on to nobody's output.
start_wine() {
    stop_wine
    wineserver -p &>/dev/null </dev/null
    # The first window, here that of rundll32, opens Wine's desktop. It closes again when no
    # program is left on it, so the command prompt stays, waiting for input that never comes.
    local never=$WINEPREFIX/never
    [[ -p $never ]] || mkfifo "$never"
    read -r -t 120 _ < <(
        exec wine cmd /c 'start /wait rundll32 & echo ready & pause >nul' <>"$never" 2>/dev/null
    ) || fail "Wine does not start"
}

# use_chinese_locale: gives prefixes started from now on the ANSI code page 936.
use_chinese_locale() {
    export LOCPATH=$root/build/locales
    if [[ ! -f $LOCPATH/zh_CN.UTF-8/LC_CTYPE ]]; then
        mkdir -p "$LOCPATH"
        quietly "could not make the Chinese locale" \
            localedef -i zh_CN -f UTF-8 "$LOCPATH/zh_CN.UTF-8"
    fi
    export LC_ALL=zh_CN.UTF-8
}

# use_western_locale: the ANSI code page 1252, with file names in any script.
use_western_locale() {
    unset LOCPATH LANGUAGE
    export LC_ALL=C.UTF-8
}

# ---- Display

display_server=

# start_display: makes an invisible X server, on a display that is free, the current display.
start_display() {
    local number
    read -r display_server number < <(
        printf '%s ' "$BASHPID"
        exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>&1 &>/dev/null
    ) || fail "Xvfb does not start"
    export DISPLAY=:$number
}

window_manager=

# start_window_manager: runs openbox on the current display, which start_display made, until the
# script ends. There, as on a user's desktop, the window that is activated gets the keyboard.
start_window_manager() {
    openbox --sm-disable </dev/null &>/dev/null &
    window_manager=$!
    local deadline=$((SECONDS + 30))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$window_manager" 2>/dev/null && ((SECONDS < deadline)) ||
            fail "openbox does not start"
        sleep 0.1
    done
}

clean_up() {
    local prefix
    for prefix in "${prefixes_in_use[@]}"; do WINEPREFIX=$prefix stop_wine; done
    while [[ $window_manager ]] && kill "$window_manager" 2>/dev/null; do sleep 0.1; done
    while [[ $display_server ]] && kill "$display_server" 2>/dev/null; do sleep 0.1; done
}
trap clean_up EXIT
