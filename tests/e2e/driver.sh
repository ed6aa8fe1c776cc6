# shellcheck shell=bash disable=SC2154
# Drives the packaged program with a real pointer and keyboard, and watches it through the screen
# and Wine's trace. Each scenario has its own copy of the package, prefix, display and clock. A
# power-off ends the programs of that prefix and nothing else.

readonly work=$root/build/e2e/$scenario
readonly trace=$work/trace
readonly patience=60 # seconds; only a failing test ever waits so long

[[ ! -d $work ]] || chmod -R u+w "$work"
rm -rf "$work"
mkdir -p "$work"
cp -r "$root/dist/Tarnwick" "$work/"

# A scenario may change these before it launches the program.
folder=$work/Tarnwick
prefix_template=e2e
prefix_owner=

# ---- Waiting

give_up() {
    import -window root "$work/failure.png" || true
    fail "$* (see ${work#"$root"/})"
}

not() { ! "$@"; }

# skip REASON: ends a scenario that cannot be played here, without a verdict.
skip() {
    say "skipped: $*"
    exit 77
}

expect() { "$@" || give_up "expected: $*"; }

# holds_within SECONDS CONDITION...
holds_within() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

await() { holds_within $patience "$@" || give_up "waited in vain for: $*"; }

# insist ACTION... until CONDITION...: a window ignores the mouse while it plays an effect, and
# does not show when that is over. So the action is repeated, and has to be harmless when it is.
insist() {
    local action=() deadline=$((SECONDS + patience))
    while [[ $1 != until ]]; do
        action+=("$1")
        shift
    done
    shift
    while ((SECONDS < deadline)); do
        "${action[@]}"
        if holds_within 2 "$@"; then return; fi
    done
    give_up "'${action[*]}' never led to: $*"
}

# ---- The screen. Windows go by their titles, and points are client coordinates.

window_id() {
    local found
    # The search breaks off when any window disappears under it.
    while found=$(xdotool search --onlyvisible --limit 1 --name "^$1\$" 2>&1 || true)
        [[ $found == *BadWindow* ]]; do :; done
    [[ $found =~ ^[0-9]+$ ]] && echo "$found"
}

# Wine replaces a window when an effect begins or ends, so its absence does not prove it closed.
shown() { window_id "$1" >/dev/null; }

# on_screen WINDOW X,Y: prints "X Y". Fails if the window is not shown.
on_screen() {
    local id geometry
    id=$(window_id "$1") && geometry=$(xdotool getwindowgeometry "$id" 2>/dev/null) &&
        [[ $geometry =~ Position:\ ([0-9]+),([0-9]+) ]] &&
        echo $((BASH_REMATCH[1] + ${2%,*})) $((BASH_REMATCH[2] + ${2#*,}))
}

lies_at() { [[ $(on_screen "$1" 0,0) == "${2/,/ }" ]]; }

# click WINDOW X,Y: does nothing if the window has gone.
click() {
    local x y
    read -r x y < <(on_screen "$1" "$2") || return 0
    xdotool mousemove "$x" "$y" click 1
}

# has_color WINDOW X,Y R,G,B [TOLERANCE]
has_color() {
    local x y actual wanted channel
    read -r x y < <(on_screen "$1" "$2") || return 1
    read -ra actual < <(import -silent -window root -crop "1x1+$x+$y" -depth 8 rgb:- | od -An -tu1)
    IFS=, read -ra wanted <<<"$3"
    for channel in 0 1 2; do
        local difference=$((actual[channel] - wanted[channel]))
        ((${difference#-} <= ${4:-4})) || return 1
    done
}

# ---- The trace

traced() { grep -qsF -- "$1" "$trace"; }

# drawn TEXT: whether the program has drawn a text that contains this one. Wine writes what is not
# ASCII as \XXXX.
drawn() {
    local LC_ALL=C.UTF-8 index code escaped=
    for ((index = 0; index < ${#1}; ++index)); do
        printf -v code %d "'${1:index:1}"
        if ((code < 128)); then escaped+=${1:index:1}; else escaped+=$(printf '\\%04x' "$code"); fi
    done
    traced "$escaped"
}

power_off_requested() { traced 'wineboot.exe --end-session'; }

# ---- The program

# set_clock 'YYYY-MM-DD HH:MM:SS': the program's clock stands there, while its timers tick on.
set_clock() {
    echo "$1" >"$work/clock.next"
    mv "$work/clock.next" "$work/clock"
}

start_session() {
    export WINEPREFIX=$work/prefix
    copy_prefix "$root/build/wine/$prefix_template" "$WINEPREFIX"
    # The copies of the registry's files are new ones.
    [[ ! $prefix_owner ]] || chown -R "$prefix_owner:$prefix_owner" "$WINEPREFIX"
    prefixes_in_use+=("$WINEPREFIX")
    start_display
    start_wine
}

start_program() {
    [[ $display_server ]] || start_session
    # shellcheck disable=SC2016  # $LIB is for the dynamic linker
    LD_PRELOAD='/usr/$LIB/faketime/libfaketimeMT.so.1' FAKETIME_TIMESTAMP_FILE=$work/clock \
        FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
        WINEDEBUG=-all,trace+gdiplus,trace+process,trace+systray \
        wine "$folder/Tarnwick.exe" </dev/null &> >(
            exec grep -aE --line-buffered 'DrawString \(|wineboot|Shell_NotifyIcon' &>"$trace"
        ) &
    program=$!
}

running() { kill -0 "$program" 2>/dev/null; }

await_clean_exit() {
    await not running
    wait "$program" || give_up "the exit code is $?"
}

# ---- Trouble from outside

# on_small_disk KIB: moves the package onto a disk of its own, of that size, which the scenario
# may fill. The disk goes when the scenario ends, after Wine.
on_small_disk() {
    local disk=$work/disk
    mkdir -p "$disk"
    mount -t tmpfs -o "size=${1}k" tarnwick-disk "$disk" ||
        give_up "could not mount a disk of its own, which takes root"
    # shellcheck disable=SC2064  # the disk's name is fixed now
    trap "clean_up; umount --lazy '$disk'" EXIT
    mv "$folder" "$disk/"
    folder=$disk/Tarnwick
}

fill_disk() { cat /dev/zero >"$work/disk/filler" 2>/dev/null || true; }

free_disk() { rm "$work/disk/filler"; }

# run_wine_through COMMAND...: from here on, Wine's programs and its server run through this
# command, such as setpriv with its options. Both are replaced on the path, since some are started
# with exec. The clock that libfaketime keeps for a program's processes belongs to whoever runs
# them, so it is loaded only once the command has done its work.
run_wine_through() {
    mkdir -p "$work/bin"
    local command
    for command in wine wineserver; do
        cat >"$work/bin/$command" <<EOF
#!/usr/bin/env bash
exec env -u LD_PRELOAD -u FAKETIME_SHARED $(printf '%q ' "$@")\\
    env \${LD_PRELOAD:+LD_PRELOAD="\$LD_PRELOAD"} $(printf %q "$(command -v $command)") "\$@"
EOF
        chmod +x "$work/bin/$command"
    done
    PATH=$work/bin:$PATH
}

# mind_permissions: from here on, files are opened as their permissions say. It is Wine's server
# that opens them, and as root it would not mind the permissions.
mind_permissions() {
    ((EUID != 0)) || run_wine_through setpriv --bounding-set -dac_override
}

# as_an_ordinary_user: from here on, Wine and the program run as a user whom nothing but the
# permissions let in, in a prefix of the user's own. The package is the user's too.
as_an_ordinary_user() {
    ((EUID == 0)) || give_up "could not run the program as another user, which takes root"
    local user=(setpriv --reuid="$ordinary_user" --regid="$ordinary_user" --clear-groups)
    # Where the checkout lies in a folder that only its owner may enter, the user cannot reach it.
    "${user[@]}" test -x "$work" || skip "the user $ordinary_user may not go into $work"
    prefix_template=e2e-user
    prefix_owner=$ordinary_user
    mkdir -p "$work/home"
    chown -R "$ordinary_user:$ordinary_user" "$work/home" "$folder"
    run_wine_through "${user[@]}" env HOME="$work/home"
}

# ---- A kill in the middle of a save, as by a power cut or the task manager, or a call that fails

# A save writes a draft beside the settings file, flushes it to the disk and moves it into place.
# Where that cannot be, it writes the file itself, in place, cuts it to its length and flushes it.
# The program writes and flushes in its own process. The move and the cut are calls that Wine's
# server makes on the program's behalf while the program waits for its answer.
readonly draft_name=config.ini.new
injections=0

declare -rA step_calls=(
    [write]='write,pwrite64,writev,pwritev,pwritev2'
    [flush]='fsync,fdatasync,sync_file_range'
    [move]='rename,renameat,renameat2'
    [cut]='ftruncate,truncate'
)

# The Wine server of the current prefix: it works in a folder named for the prefix's device and
# inode.
wine_server() {
    local device inode folder process name
    read -r device inode < <(stat -c '%d %i' "$WINEPREFIX")
    printf -v folder 'server-%x-%x' "$device" "$inode"
    for process in /proc/[0-9]*; do
        read -r name 2>/dev/null <"$process/comm" || continue
        [[ $name == wineserver* && $(readlink "$process/cwd") == */"$folder" ]] || continue
        echo "${process#/proc/}"
        return
    done
    return 1
}

by_the_server() { [[ $1 == move || $1 == cut ]]; }

# inject_at STEP FILE NTH INJECTION: lets strace do the injection at the NTH call of the step that
# is made on the file, in the process that makes it.
inject_at() {
    [[ ${step_calls[$1]-} ]] || give_up "no such step of a save: $1"
    injected_step=$1
    injection_log=$work/injection-$((++injections))-at-$1-$3
    local process=$program calls=${step_calls[$1]}
    if by_the_server "$1"; then
        server=$(wine_server) || give_up "found no Wine server for $WINEPREFIX"
        process=$server
    fi
    strace -f -q -o "$injection_log" -P "$2" -e trace="$calls" -e inject="$calls:$4:when=$3" \
        -p "$process" &
    tracer=$!
    await grep -q "^TracerPid:[[:space:]]*$tracer\$" "/proc/$process/status"
}

# injected CALL_RESULT: whether the log shows a call of the step that ended so.
injected() {
    local calls=${step_calls[$injected_step]//,/|}
    grep -qsE "^[0-9]+ +($calls)\(.*\) += $1\$" "$injection_log"
}

# kill_at STEP [FILE NTH]: the program is killed at the NTH call of that step of its next save,
# made on the file: by default the first one on the draft. It dies as it makes a write or a flush
# itself. Wine's server skips a move or a cut instead and stops there, so that the program can be
# killed while it waits for the answer, and nothing of the save comes after it.
kill_at() {
    local injection=signal=KILL
    ! by_the_server "$1" || injection=error=EIO:signal=STOP
    inject_at "$1" "${2:-$folder/$draft_name}" "${3:-1}" "$injection"
}

# save_reached STEP: whether the save has come to the step, where kill_at kills it.
save_reached() {
    [[ $1 == "$injected_step" ]] &&
        grep -qsE '^[0-9]+ +(\+\+\+ killed by SIGKILL|--- stopped by SIGSTOP) ' "$injection_log"
}

# finish_the_kill: ends the program at the step of kill_at, if the server holds it there, and
# fails unless the program died there and by the kill.
finish_the_kill() {
    await save_reached "$injected_step"
    if by_the_server "$injected_step"; then
        kill -KILL "$program"
        # The server goes on before anything can fail, or the scenario could not end Wine.
        local died=true
        holds_within $patience not running || died=false
        kill -CONT "$server"
        kill "$tracer"
        $died || give_up "the program outlived its kill"
    fi
    await not running
    local status=0
    wait "$program" || status=$?
    ((status == 128 + 9)) || give_up "the program ended with $status, not by the kill"
    wait "$tracer" || true
    if by_the_server "$injected_step"; then
        expect injected '-1 EIO .*\(INJECTED\)'
    else
        expect injected '\?'
    fi
}

# fail_at STEP FILE NTH: the NTH call of that step of the next save, made on the file, fails as on
# a disk that fails, and the save goes on.
fail_at() { inject_at "$1" "$2" "$3" error=EIO; }

# save_failed: whether the call of fail_at has failed.
save_failed() { injected '-1 EIO .*\(INJECTED\)'; }

# finish_the_failure: ends the tracing once the call has failed.
finish_the_failure() {
    await save_failed
    kill "$tracer"
    wait "$tracer" || true
}
