#!/usr/bin/env bash
# Starts the real program from a copy in a temporary folder under a virtual X server, waits for
# the window to finish its start-up (title "Tessaly"), and drives it as a user would:
# - types a new "Parameter #2" on the receptive field page and saves the PSTH data through
#   "File", "Save PSTH data" without visiting the PSTH page: the file must hold the PSTH of the
#   new parameter, as the batch tool computes it;
# - clicks on the receptive field plot and saves the PSTH data again: the click changes nothing;
# - runs the variable-radius experiment from its page and saves its results through "File",
#   "Save experiment data": the CSV must hold the batch tool's experiment for the same neuron;
# - saves the whole lab as a session through "File", "Save session as…";
# - opens "File" with the mouse and leaves it, then quits with Ctrl+Q while an edit has the focus,
#   and checks the settings file written beside the copy;
# - starts the program again with the session file on its command line: the plot it shows must
#   be the one shown when the session was saved, pixel for pixel;
# - types a change and kills the program (SIGKILL) once the session's recovery copy is kept: the
#   next start offers the session back, Yes restores the change, and a clean quit removes the copy.
# Usage: desktop_smoke.sh PATH_TO_TESSALY PATH_TO_TESSALY_BATCH
set -euo pipefail

# Places in the window, relative to its top left corner: the "File" menu, the right end of the
# "Parameter #2" edit, a point on the plot.
file_menu=(18 10)
period_edit=(638 458)
plot_point=(100 100)
experiment_tab=(769 40)
receptive_field_tab=(577 40)
run_experiment_button=(616 535)

if [ "${1:-}" = "--inside-display" ]; then
  folder=$2
  "$folder/tessaly" >"$folder/output.txt" 2>&1 &
  pid=$!

  fail() {
    echo "$1" >&2
    cat "$folder/output.txt" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  }
  # The id of a visible window whose title (as UTF-8, _NET_WM_NAME) matches the pattern whole.
  # xdotool's own --name pattern also reads the legacy WM_NAME, which holds no en dash when the
  # program runs with no locale set, as on a minimal system.
  window_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      [[ $(xdotool getwindowname "$id" 2>/dev/null) =~ ^$1$ ]] && { echo "$id"; return; }
    done
  }
  # Waits until a visible window with this exact title exists and prints its id.
  wait_for_window() {
    local found=""
    for _ in $(seq 1 200); do
      found=$(window_titled "$1" || true)
      [ -n "$found" ] && break
      kill -0 "$pid" 2>/dev/null || fail "tessaly ended while waiting for the window \"$1\""
      sleep 0.1
    done
    [ -n "$found" ] || fail "no window titled \"$1\" appeared"
    echo "$found"
  }
  click_at() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
  }
  # "File", then Up three times from no item: the last item (Exit), "Save spikes as sound…",
  # then the enabled one above them, and the name typed into the save dialog. Before an
  # experiment has run, its two save commands are disabled and the keys skip them: the item is
  # "Save PSTH data"; after a run it is "Save experiment data".
  save_above_exit() {
    click_at "${file_menu[@]}"
    sleep 0.5
    xdotool key Up Up Up Return
    local dialog
    dialog=$(wait_for_window "Save As")
    xdotool windowfocus --sync "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
  }
  wait_for_file() {
    for _ in $(seq 1 100); do
      [ -s "$1" ] && return 0
      sleep 0.1
    done
    return 1
  }
  # The output image's plot as raw pixels (no file date to differ): a region inside it, below
  # the menu bar whatever its height.
  plot_picture() {
    import -window "$window" -crop 480x440+10+40 +repage ppm:"$1" \
      || fail "no picture of the window was taken"
  }
  wait_for_end() {
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      fail "tessaly did not close on Ctrl+Q"
    fi
    wait "$pid"
  }
  save_psth_data() {
    save_above_exit "$1"
    wait_for_file "$1" || fail "Save PSTH data wrote no $1"
    sleep 0.5
  }

  window=$(wait_for_window Tessaly)
  xdotool windowfocus --sync "$window"

  # Parameter #2 from 13 to 7: Backspace empties the edit (Home and selecting keys are
  # filtered), Return applies and rebuilds the receptive field; the PSTH page is never shown.
  click_at "${period_edit[@]}"
  xdotool key BackSpace BackSpace BackSpace BackSpace 7 Return
  sleep 0.5
  save_psth_data "$folder/psth-new.txt"

  # A stray click on the receptive field plot.
  click_at "${plot_point[@]}"
  sleep 0.5
  save_psth_data "$folder/psth-after-click.txt"

  # The experiment, then its results under a name without an ending: ".csv" is added. While
  # the run lasts the command is disabled and the same keys save the PSTH data as ".txt"
  # instead; that file is removed and the save tried again.
  click_at "${experiment_tab[@]}"
  sleep 0.5
  click_at "${run_experiment_button[@]}"
  saved=""
  for _ in $(seq 1 20); do
    sleep 1
    save_above_exit "$folder/experiment"
    if wait_for_file "$folder/experiment.csv"; then
      saved=yes
      break
    fi
    rm -f "$folder/experiment.txt"
  done
  [ -n "$saved" ] || fail "Save experiment data wrote no experiment.csv"
  sleep 0.5

  # The session: "File", then Down three times from no item: "Open session…", "Save session"
  # ("Open recent" is disabled before the first session), "Save session as…". The window's
  # title then names the session.
  click_at "${file_menu[@]}"
  sleep 0.5
  xdotool key Down Down Down Return
  dialog=$(wait_for_window "Save As")
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 20 "$folder/lab"
  xdotool key Return
  wait_for_file "$folder/lab.tessaly" || fail "Save session as wrote no lab.tessaly"
  window=$(wait_for_window "lab.tessaly – Tessaly")
  sleep 0.5
  plot_picture "$folder/plot-saved.ppm"

  # The window's shortcut works from inside an edit.
  click_at "${period_edit[@]}"
  xdotool key ctrl+q
  wait_for_end

  # Opened again from the command line, as a file manager does.
  "$folder/tessaly" "$folder/lab.tessaly" >"$folder/output.txt" 2>&1 &
  pid=$!
  window=$(wait_for_window "lab.tessaly – Tessaly")
  sleep 1
  plot_picture "$folder/plot-opened.ppm"
  cmp -s "$folder/plot-saved.ppm" "$folder/plot-opened.ppm" \
    || fail "the reopened session shows another plot than the one saved"

  # A crash: Parameter #2 typed again, the session's copy kept within seconds, and the program
  # killed. The next start offers the copy back; Yes restores it as unsaved changes of the
  # session, Save writes them to its file, and a clean quit removes the copy.
  recovery="$XDG_STATE_HOME/tessaly/recovery.tessaly"
  [ ! -e "$recovery" ] || fail "a clean quit left the session's recovery copy"
  xdotool windowfocus --sync "$window"
  click_at "${receptive_field_tab[@]}"
  sleep 0.5
  click_at "${period_edit[@]}"
  xdotool key BackSpace BackSpace BackSpace BackSpace 9 Return
  click_at "${experiment_tab[@]}"
  wait_for_file "$recovery" || fail "no recovery copy of the session after a change"
  sleep 0.5
  grep -q '"Parameter2": 9' "$recovery" || fail "the recovery copy lacks the typed Parameter #2"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  "$folder/tessaly" >"$folder/output.txt" 2>&1 &
  pid=$!
  dialog=$(wait_for_window "Restore session")
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  window=$(wait_for_window 'lab\.tessaly\* – Tessaly')
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+s
  wait_for_window 'lab\.tessaly – Tessaly' >/dev/null
  grep -q '"Parameter2": 9' "$folder/lab.tessaly" || fail "Save did not write the restored session"
  xdotool key ctrl+q
  wait_for_end
  [ ! -e "$recovery" ] || fail "a clean quit left the session's recovery copy"
  exit 0
fi

program=${1:?usage: desktop_smoke.sh PATH_TO_TESSALY PATH_TO_TESSALY_BATCH}
batch=${2:?usage: desktop_smoke.sh PATH_TO_TESSALY PATH_TO_TESSALY_BATCH}
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/tessaly"

# A copy on its own keeps its settings beside itself, never in the user's configuration folder.
XDG_CONFIG_HOME="$folder/config" XDG_STATE_HOME="$folder/state" xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" --inside-display "$folder"

settings="$folder/tessaly.ini"
if [ ! -f "$settings" ]; then
  echo "no settings file was written beside the program" >&2
  exit 1
fi
# No settings of a copy on its own in the user's configuration folder (the file dialog keeps
# its own history there).
if [ -e "$folder/config/tessaly" ]; then
  echo "a copy on its own wrote into the user's configuration folder" >&2
  exit 1
fi
sections=$(grep '^\[' "$settings" | tr '\n' ' ')
expected="[TessalyDemo] [ReceptiveField] [Stimulus] [PSTH] [CircularStimulusExperiment] [RecentSessions] "
if [ "$sections" != "$expected" ]; then
  echo "sections in the wrong order: $sections" >&2
  cat "$settings" >&2
  exit 1
fi
grep -qx 'ActivePage=4' "$settings" || { echo "ActivePage=4 missing" >&2; cat "$settings" >&2; exit 1; }
grep -qx 'Parameter2=9' "$settings" || { echo "the last typed Parameter #2 was not kept" >&2; cat "$settings" >&2; exit 1; }
grep -qx "Session1=$folder/lab.tessaly" "$settings" \
  || { echo "the saved session is not under Open recent" >&2; cat "$settings" >&2; exit 1; }

# The PSTH of the new neuron, computed without a window.
"$batch" --set Parameter2=7 --psth "$folder/psth-expected.txt"
"$batch" --psth "$folder/psth-default.txt"
if cmp -s "$folder/psth-expected.txt" "$folder/psth-default.txt"; then
  echo "Parameter #2 of 7 should give another PSTH than the defaults" >&2
  exit 1
fi
if ! cmp -s "$folder/psth-new.txt" "$folder/psth-expected.txt"; then
  echo "the saved PSTH data is not the PSTH of the typed parameter:" >&2
  diff "$folder/psth-expected.txt" "$folder/psth-new.txt" | head -n 5 >&2
  exit 1
fi
if ! cmp -s "$folder/psth-after-click.txt" "$folder/psth-new.txt"; then
  echo "a click on the receptive field plot changed the PSTH data:" >&2
  diff "$folder/psth-new.txt" "$folder/psth-after-click.txt" | head -n 5 >&2
  exit 1
fi
# The experiment's CSV read back: a header, then radius 1 up to one below the field radius, each
# average the batch tool's (which writes 15 significant digits) for the same neuron.
"$batch" --set Parameter2=7 --experiment "$folder/experiment-expected.txt" --summary \
  >"$folder/summary.txt"
field_radius=$(sed -n 's/^RadiusOfReceptiveField: //p' "$folder/summary.txt")
csv="$folder/experiment.csv"
if [ "$(head -n 1 "$csv")" != "radius,average_spike_frequency" ]; then
  echo "the experiment CSV has no header row:" >&2
  head -n 3 "$csv" >&2
  exit 1
fi
if ! awk -F', ' -v rows="$(( ${field_radius%.*} - 1 ))" '
    NR == FNR { expected[$1] = $2 + 0; next }
    FNR == 1 { next }
    {
      split($0, cell, ",")
      if (cell[1] != FNR - 1) { print "row " FNR ": radius " cell[1]; bad = 1 }
      difference = cell[2] - expected[cell[1]]
      if (difference < 0) difference = -difference
      scale = expected[cell[1]] < 0 ? -expected[cell[1]] : expected[cell[1]]
      if (difference > 1e-12 * (scale + 1)) { print "radius " cell[1] ": " cell[2] " != " expected[cell[1]]; bad = 1 }
      count++
    }
    END {
      if (count != rows) { print count " rows, not " rows; bad = 1 }
      exit bad
    }' "$folder/experiment-expected.txt" "$csv" >&2; then
  echo "the saved experiment data is not the experiment of the typed parameter" >&2
  exit 1
fi
echo "tessaly started, saved the PSTH of a typed parameter, ignored a stray click, ran the"
echo "experiment, saved its results as CSV and the lab as a session, quit, showed the same"
echo "plot when started again with the session, and restored it after being killed"
