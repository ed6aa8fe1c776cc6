# shellcheck shell=bash disable=SC2034,SC2154
# What a user does with the packaged program. Every function test_NAME is a test.

readonly main=Tarnwick skin=皮肤设置 drop_down=Ri_ZeriraZE_Combox menu=Ri_ZeriraZE_Menu
readonly tray='Wine System Tray'
readonly clock_question=提示： countdown_question=任务即将执行： minimize_question=询问：

readonly skin_button=403,18 minimize_button=430,18 close_button=457,18 skin_close_button=311,18
readonly date_box=175,87 minute_list=350,87 confirm_clock_time=234,122
readonly countdown_hour_list=160,188 confirm_countdown=234,222
readonly start_button=156,273 cancel_button=306,273 left_answer=195,128 background=200,20
readonly tray_icon=13,32

readonly blue=78,169,233 orange=255,183,0 navy=0,96,192

# The lists open at this time, so the countdown is 1:0:8 and the clock time 23:00.
set_clock '2030-03-04 23:00:08'

calendar_shown() { has_color $main 145,247 255,255,255 40; }

start_enabled() { has_color $main 118,263 255,255,255 40; }

# Opens the calendar, which shows that the main window takes input, and puts it away again.
await_main_window() {
    insist click $main $date_box until calendar_shown
    xdotool key Tab
    await not calendar_shown
}

launch() {
    start_program
    await_main_window
}

close_program() {
    insist click $main $close_button until not shown $main
    await_clean_exit
    expect not power_off_requested
}

# pick LIST ROW: of the rows that the list shows when it opens.
pick() {
    click $main "$1"
    await shown $drop_down
    click $drop_down "20,$((18 * $2 - 8))"
    await not shown $drop_down
}

confirm_countdown() {
    insist click $main $confirm_countdown until shown $countdown_question
    insist click $countdown_question $left_answer until start_enabled
}

confirm_short_countdown() {
    pick $countdown_hour_list 1
    confirm_countdown
    await drawn '系统将在 0 小时 0 分钟 8  秒后关机'
}

start_tomorrow_at_23_01() {
    click $main $date_box
    await calendar_shown
    click $main 203,169
    await not calendar_shown
    pick $minute_list 2
    insist click $main $confirm_clock_time until shown $clock_question
    insist xdotool key alt+y until start_enabled
    insist click $main $start_button until drawn '2030年3月5日23时1分关闭计算机'
}

await_unforced_power_off() {
    await power_off_requested
    expect traced '--end-session --shutdown'
    expect not traced --force
    await not running
}

# choose_color X,Y R,G,B
choose_color() {
    insist click $main $skin_button until shown $skin
    insist click $skin "$1" until has_color $skin $background "$2"
    await has_color $main $background "$2"
    insist click $skin $skin_close_button until not shown $skin
    await_main_window
}

restore_from_tray() {
    await not shown $main
    await shown "$tray"
    insist click "$tray" $tray_icon until shown $main
    await lies_at $main 400,346
    await not shown "$tray"
}

# ---- The task

test_countdown_powers_off() {
    launch
    confirm_short_countdown
    click $main $start_button
    await_unforced_power_off
    expect drawn ' 0小时0分钟0秒后自动关机'
}

test_countdown_powers_off_from_the_notification_area() {
    printf '[mini]\r\nmini=2\r\n' >"$folder/config.ini"
    launch
    confirm_short_countdown
    click $main $start_button
    click $main $minimize_button
    await_unforced_power_off
    expect grep -q Shell_NotifyIcon <(sed '/--end-session/q' "$trace")
}

test_clock_time_fires_in_its_minute() {
    launch
    start_tomorrow_at_23_01
    set_clock '2030-03-04 23:01:00'
    await drawn '现在时间：2030年3月4日23时1分0秒'
    set_clock '2030-03-05 23:00:59'
    await drawn '现在时间：2030年3月5日23时0分59秒'
    expect not power_off_requested
    set_clock '2030-03-05 23:01:00'
    await_unforced_power_off
}

test_nothing_fires_after_cancel() {
    launch
    start_tomorrow_at_23_01
    click $main $cancel_button
    # The ticks of a long countdown are the proof that the old target had its chance.
    confirm_countdown
    set_clock '2030-03-05 23:01:00'
    insist click $main $start_button until drawn '秒后自动关机'
    await drawn '1小时0分钟5秒后自动关机'
    close_program
}

# ---- The windows

test_minimize_asks_once_and_the_icon_brings_the_window_back() {
    launch
    insist click $main $minimize_button until shown $minimize_question
    insist xdotool key alt+y until shown "$tray"
    restore_from_tray
    click $main $minimize_button
    restore_from_tray
    close_program
}

# With its shell gone, Wine has no notification area, and the window goes to the taskbar instead:
# without a window manager, Wine shows it there as a small bar at the bottom of the screen.
test_without_a_notification_area_the_window_minimizes_to_the_taskbar() {
    printf '[mini]\r\nmini=2\r\n' >"$folder/config.ini"
    launch
    quietly "could not end Wine's shell" wine taskkill /f /im explorer.exe
    confirm_short_countdown
    click $main $start_button
    click $main $minimize_button
    await lies_at $main 0,1000
    expect not shown "$tray"
    await_unforced_power_off
    expect grep -q mini=2 "$folder/config.ini"
}

test_a_color_changes_both_windows_and_survives_a_restart() {
    launch
    await has_color $main $background $blue
    choose_color 77,97 $orange
    choose_color 164,143 $navy
    close_program
    launch
    await has_color $main $background $navy
    close_program
}

# ---- The settings file, whatever befalls a save

# settings_are TEXT...: whether the file holds exactly one of the texts.
settings_are() {
    local content text
    content=$(cat "$folder/config.ini"; echo .)
    for text; do [[ $content == "$text." ]] && return; done
    return 1
}

# Nothing but the package and the settings file: no draft of a save.
nothing_beside_the_settings() {
    [[ $(ls "$folder" | grep -vxF -f <(ls "$root/dist/Tarnwick")) == config.ini ]]
}

# draft_is TEXT: whether a draft of a save lies beside the settings file, holding just the text.
draft_is() {
    local draft=$folder/$draft_name
    [[ -f $draft && $(cat "$draft"; echo .) == "$1." ]]
}

# reads_as TEXT: whether the settings hold the lines of the text and no others but blank lines, as a
# kill in the middle of a save written in place may leave.
reads_as() {
    local blank=$'^\r?$'
    cmp -s <(grep -avE "$blank" "$folder/config.ini") <(printf %s "$1" | grep -avE "$blank")
}

test_a_kill_in_the_middle_of_a_save_loses_no_setting() {
    local before=$'[color]\r\ndeploy=47103\r\n[mini]\r\nmini=1\r\n' step
    local after=${before/47103/12607488}
    # What each step leaves of the draft: none of its text before the write, all of it later.
    local -A draft=([write]='' [flush]=$after [move]=$after)
    for step in write flush move; do
        printf %s "$before" >"$folder/config.ini"
        launch
        kill_at $step
        insist click $main $skin_button until shown $skin
        insist click $skin 164,143 until save_reached $step
        finish_the_kill
        expect draft_is "${draft[$step]}"
        expect settings_are "$before"
    done
    # Whatever a kill left beside the file goes with the next save, which has to change the file.
    launch
    choose_color 164,143 $navy
    close_program
    expect settings_are "$after"
    expect nothing_beside_the_settings

    # A file of a second name is written in place. The colour is on its last line, which has no
    # end, so that what a save left after it would join the value.
    ln "$folder/config.ini" "$work/second.ini"
    local orange_last=$'[mini]\r\nmini=1\r\n[color]\r\ndeploy=47103'
    local navy_last=${orange_last/47103/12607488}
    kill_in_place "$navy_last" 77,97 cut 1 "$orange_last"
    kill_in_place "$navy_last" 77,97 flush 1 "$orange_last"
    kill_in_place "$orange_last" 164,143 flush 1 "$navy_last"
    # The room that the longer value takes is there, and the second write, from the start, is not.
    kill_in_place "$orange_last" 164,143 write 2 "$orange_last"
    launch
    choose_color 164,143 $navy
    close_program
    expect reads_as "$navy_last"
    expect test "$folder/config.ini" -ef "$work/second.ini"
    expect nothing_beside_the_settings
}

# kill_in_place BEFORE X,Y STEP NTH LEFT: from the settings BEFORE, a save of the colour at that
# point of the skin window, killed at the NTH call of the step, leaves them reading as LEFT.
kill_in_place() {
    printf %s "$1" >"$folder/config.ini"
    launch
    kill_at "$3" "$folder/config.ini" "$4"
    insist click $main $skin_button until shown $skin
    insist click $skin "$2" until save_reached "$3"
    finish_the_kill
    # The calls of the step before the one that the kill came at were made.
    (($4 == 1)) || expect injected '[0-9]+'
    expect reads_as "$5"
    expect nothing_beside_the_settings
}

# A file of a second name is written in place. Whichever call of that fails, as on a disk that
# fails, the file is then byte for byte as it was, and the next save is whole.
test_a_failed_call_of_a_save_in_place_leaves_the_settings_as_they_were() {
    : >"$folder/config.ini"
    ln "$folder/config.ini" "$work/second.ini"
    local orange_last=$'[mini]\r\nmini=1\r\n[color]\r\ndeploy=47103'
    local navy_last=${orange_last/47103/12607488}
    # A longer value takes room after the old end before its write from the start; a shorter one
    # is written first and cut to its length after.
    fail_in_place "$orange_last" 164,143 write 1
    fail_in_place "$orange_last" 164,143 write 2
    fail_in_place "$orange_last" 164,143 flush 1
    fail_in_place "$navy_last" 77,97 write 1
    fail_in_place "$navy_last" 77,97 cut 1
    fail_in_place "$navy_last" 77,97 flush 1
    launch
    choose_color 164,143 $navy
    close_program
    expect settings_are "$navy_last"
    expect test "$folder/config.ini" -ef "$work/second.ini"
}

# fail_in_place BEFORE X,Y STEP NTH: from the settings BEFORE, a save of the colour at that point
# of the skin window, whose NTH call of the step fails, leaves them byte for byte as they were.
fail_in_place() {
    printf %s "$1" >"$folder/config.ini"
    launch
    fail_at "$3" "$folder/config.ini" "$4"
    insist click $main $skin_button until shown $skin
    insist click $skin "$2" until save_failed
    finish_the_failure
    insist click $skin $skin_close_button until not shown $skin
    close_program
    expect settings_are "$1"
    expect nothing_beside_the_settings
}

# A file of a second name is written in place, which a full disk has to refuse before it changes
# a byte of the file.
test_a_full_disk_keeps_the_settings_as_they_were() {
    on_small_disk 2048
    # Nearly a page, which the save has to grow into a second one that the disk no longer has.
    printf '[color]\r\ndeploy=47103\r\n[mini]\r\nmini=1\r\n; %4051s\r\n' '' >"$work/before"
    expect test "$(stat -c %s "$work/before")" == 4094
    local second_name
    for second_name in '' "$work/disk/second.ini"; do
        cp "$work/before" "$folder/config.ini"
        [[ ! $second_name ]] || ln "$folder/config.ini" "$second_name"
        fill_disk
        launch
        choose_color 164,143 $navy
        close_program
        expect cmp "$work/before" "$folder/config.ini"
        expect nothing_beside_the_settings

        free_disk
        launch
        await has_color $main $background $orange
        choose_color 164,143 $navy
        close_program
        expect grep -q deploy=12607488 "$folder/config.ini"
    done
    expect test "$folder/config.ini" -ef "$second_name"
}

# The system's writer changes the settings in place, so their permissions stay as they were, and a
# file that may be read but not written is left as it is, although its folder lets it be replaced.
test_a_save_keeps_what_the_settings_allow() {
    printf '[color]\r\ndeploy=47103\r\n' >"$folder/config.ini"
    chmod 644 "$folder/config.ini"
    mind_permissions
    launch
    choose_color 164,143 $navy
    expect grep -q deploy=12607488 "$folder/config.ini"
    expect test "$(stat -c %a "$folder/config.ini")" == 644

    # Its owner may not write it. Others may, so it has no read-only mark.
    chmod 464 "$folder/config.ini"
    cp "$folder/config.ini" "$work/before"
    choose_color 77,97 $orange
    close_program
    expect cmp "$work/before" "$folder/config.ini"
    expect test "$(stat -c %a "$folder/config.ini")" == 464
    expect nothing_beside_the_settings
}

# given_settings OWNER MODE [FILE]: settings that any colour changes, as the user set them up.
given_settings() {
    local file=${3:-$folder/config.ini}
    printf '[color]\r\ndeploy=1\r\n' >"$file"
    chown "$1:$1" "$file"
    chmod "$2" "$file"
    inode=$(stat -c %i "$file")
}

# save_a_color: chooses a colour other than the main window's, which the program saves.
save_a_color() {
    if has_color $main $background $navy; then
        choose_color 77,97 $orange
        saved=deploy=47103
    else
        choose_color 164,143 $navy
        saved=deploy=12607488
    fi
}

# saved_as OWNER MODE [FILE]: whether the file holds the settings of given_settings with the colour
# last saved, and nothing else, with that owner and mode.
saved_as() {
    local file=${3:-$folder/config.ini}
    [[ $(cat "$file"; echo .) == $'[color]\r\n'"$saved"$'\r\n.' ]] &&
        [[ $(stat -c '%u %a' "$file") == "$1 $2" ]]
}

# still_the_file [FILE]: whether the settings are the file that given_settings made, not a new one.
still_the_file() { [[ $(stat -c %i "${1:-$folder/config.ini}") == "$inode" ]]; }

# The system's writer saves in place, and keeps what the user set up around the file. Only where a
# new file can be all that the old one was does the program replace the file, in one step.
test_a_save_keeps_what_the_user_set_up_around_the_settings() {
    as_an_ordinary_user
    local user=$ordinary_user elsewhere=$work/elsewhere mode
    mkdir "$elsewhere"
    chown "$user:$user" "$elsewhere"
    launch

    # The user's own file of one name, in the user's own folder.
    given_settings "$user" 644
    save_a_color
    expect saved_as "$user" 644
    expect not still_the_file
    expect nothing_beside_the_settings

    # Access that a new file would not get from its folder.
    for mode in 600 640; do
        given_settings "$user" $mode
        save_a_color
        expect saved_as "$user" $mode
        expect still_the_file
        expect nothing_beside_the_settings
    done

    # Another user's file, in the user's folder.
    given_settings 0 666
    save_a_color
    expect saved_as 0 666
    expect nothing_beside_the_settings

    # A link to a file in another folder.
    rm "$folder/config.ini"
    given_settings "$user" 644 "$elsewhere/config.ini"
    ln -s "$elsewhere/config.ini" "$folder/config.ini"
    save_a_color
    expect test -L "$folder/config.ini"
    expect saved_as "$user" 644 "$elsewhere/config.ini"
    expect nothing_beside_the_settings
    rm "$folder/config.ini" "$elsewhere/config.ini"

    # A second name.
    given_settings "$user" 644
    ln "$folder/config.ini" "$elsewhere/second.ini"
    save_a_color
    expect saved_as "$user" 644
    expect test "$folder/config.ini" -ef "$elsewhere/second.ini"
    expect nothing_beside_the_settings
    rm "$elsewhere/second.ini"

    # Another user's folder, which takes no new file.
    chown 0:0 "$folder"
    chmod 755 "$folder"
    given_settings "$user" 644
    save_a_color
    expect saved_as "$user" 644
    expect still_the_file

    # A folder that lets everyone add files, but move over only their own: another user's file
    # there.
    chmod 1777 "$folder"
    given_settings $((user - 1)) 666
    save_a_color
    expect saved_as $((user - 1)) 666
    expect still_the_file
    expect nothing_beside_the_settings
    close_program
}

# ---- Keys for a popup. Under a window manager, as on a user's desktop, the popup that is activated
# has the keyboard wherever the pointer goes, so the pointer is moved off the program's windows.
# A press on a window's background would start a move there that a synthetic release may not end.

launch_on_a_desktop() {
    prefix_template=e2e-desktop
    start_session
    start_window_manager
    launch
}

press_escape_elsewhere() { xdotool mousemove 1000 900 key Escape; }

test_escape_closes_a_drop_down_and_picks_nothing() {
    launch_on_a_desktop
    click $main $minute_list
    await shown $drop_down
    # The row under the pointer is lit.
    xdotool mousemove_relative 0 48
    press_escape_elsewhere
    await not shown $drop_down
    insist click $main $confirm_clock_time until shown $clock_question
    await drawn '2030年3月4日23点0分后准备关闭系统'
    insist xdotool key alt+n until not shown $clock_question
    close_program
}

test_escape_closes_a_menu() {
    launch_on_a_desktop
    read -r x y < <(on_screen $main $date_box)
    xdotool mousemove "$x" "$y" click 3
    await shown $menu
    press_escape_elsewhere
    await not shown $menu
    await_main_window
    close_program
}

# A question that is dismissed confirms nothing, so the date box then still opens the calendar.
test_escape_answers_a_question_as_cancel() {
    launch_on_a_desktop
    insist click $main $confirm_clock_time until shown $clock_question
    press_escape_elsewhere
    await not shown $clock_question
    await_main_window
    insist click $main $confirm_countdown until shown $countdown_question
    press_escape_elsewhere
    await not shown $countdown_question
    await_main_window
    expect not start_enabled
    close_program
}

# A list that was pressed opened its popup, which took the activation. Coming back from another
# program later still tells the date box alone that it has the focus, so its calendar stays.
test_a_return_from_another_program_keeps_the_calendar() {
    launch_on_a_desktop
    pick $minute_list 1
    insist xdotool key shift+Tab until calendar_shown
    xmessage -geometry +700+700 elsewhere &
    local other=$!
    xdotool windowactivate --sync "$(xdotool search --sync --name '^xmessage$' | head -n 1)"
    xdotool windowactivate --sync "$(window_id $main)"
    insist click $main 203,169 until drawn '2030年3月5日'
    kill $other
    close_program
}

# ---- Surroundings in which the program still has to start, work and close

# The middle of the close button's cross.
close_button_has_picture() { not has_color $main $close_button "$1" 30; }

test_folder_named_outside_the_code_page() {
    mv "$folder" "$work/关机 Выключение"
    folder="$work/关机 Выключение"
    printf '[color]\r\ndeploy=47103\r\n' >"$folder/config.ini"
    launch
    await has_color $main $background $orange
    expect close_button_has_picture $orange
    choose_color 164,143 $navy
    close_program
    expect grep -q deploy=12607488 "$folder/config.ini"
}

# The flows of a Chinese Windows, in a folder whose name the code page 936 cannot hold either. Its
# settings were saved as UTF-8 by an editor: the comment holds bytes that the code page cannot
# spell, the last one just before the line end. In the third line, "]" is the second byte of a
# character, so that line is no section heading.
test_code_page_936() {
    use_chinese_locale
    mv "$folder" "$work/关机 ปิดเครื่อง"
    folder="$work/关机 ปิดเครื่อง"
    local before=$'; \xe2\x80\x94 \xe7\xb5\x82\r\n[color]\r\n[x\x81]\r\ndeploy=1\r\n; end'
    printf %s "$before" >"$folder/config.ini"
    printf %s "${before/deploy=1/deploy=47103}" >"$work/expected"
    launch
    expect grep -q 936 <(wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\Codepage' /v ACP)
    await drawn 自定义关机时间设置
    choose_color 77,97 $orange
    confirm_short_countdown
    click $main $start_button
    await_unforced_power_off
    expect cmp "$work/expected" "$folder/config.ini"
}

test_damaged_settings_and_pictures() {
    head -c 5000 "$folder/Tarnwick.exe" >"$folder/config.ini"
    printf '\r\n[color]\r\ndeploy=-1e999\r\n[mini' >>"$folder/config.ini"
    truncate --size 60 "$folder"/skin/close_*.png
    truncate --size 0 "$folder"/skin/min_*.png
    cp "$folder/config.ini" "$folder/skin/skin_0.png"
    launch
    close_program
}

test_no_skin_folder() {
    rm -r "$folder/skin"
    launch
    expect not close_button_has_picture $blue
    choose_color 77,97 $orange
    close_program
}

test_folder_that_cannot_be_written() {
    chmod a-w "$folder"
    mind_permissions
    launch
    choose_color 77,97 $orange
    close_program
    expect test ! -e "$folder/config.ini"
}

test_no_chinese_fonts() {
    prefix_template=e2e-without-chinese-fonts
    launch
    close_program
}
