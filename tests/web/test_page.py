"""The web edition against the batch tool, in headless Chromium: the pictures pixel for pixel,
the PSTH after a pointer drag, the experiment's CSV, the mystery neuron, parameter files and
examples, the editors' messages, and no request outside the page's own origin; the plots'
ticks and spans, what the page says when its model cannot load, focus and announcements, and
the desktop's file size limit and seed range."""

import io
import math
import os
import pathlib
import re
import shutil
import subprocess
import tempfile

import pytest
from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from bench_web import SizeGoalBytes, folder_bytes
from conftest import (apply_value, batch, canvas_rgba, desktop_file, downloaded, requested_urls,
                      serving, show_page_of, wait_until)

EXAMPLES = pathlib.Path(__file__).resolve().parents[2] / "src" / "persistence" / "examples"


def batch_pictures(*arguments):
    """tessaly-batch's receptive-field.png and stimulus.png as RGBA bytes."""
    with tempfile.TemporaryDirectory() as folder:
        batch(*arguments, "--images", folder)
        return {name: Image.open(f"{folder}/{name}.png").convert("RGBA").tobytes()
                for name in ("receptive-field", "stimulus")}


def summary(*arguments):
    """tessaly-batch --summary as a dictionary of texts."""
    lines = batch(*arguments, "--summary").decode().splitlines()
    return dict(line.split(": ", 1) for line in lines)


def sets(**values):
    return [argument for key, value in values.items() for argument in ("--set", f"{key}={value}")]


def assert_pictures(page, *batch_arguments):
    expected = batch_pictures(*batch_arguments)
    for name in ("receptive-field", "stimulus"):
        shown = canvas_rgba(page, name)
        assert len(shown) == 500 * 500 * 4
        differing = sum(1 for i in range(0, len(shown), 4) if shown[i:i + 4] != expected[name][i:i + 4])
        assert differing == 0, f"{name}: {differing} pixels differ from tessaly-batch's"


def psth_table(page):
    return page.execute_script(
        "return Array.from(document.querySelectorAll('#psth-table tbody tr'),"
        " row => Array.from(row.cells, cell => cell.textContent));")


def show_page(page, name):
    page.find_element(By.ID, f"tab-{name}").click()


def click(page, element_id):
    show_page_of(page, element_id)
    page.find_element(By.ID, element_id).click()


@pytest.mark.parametrize("key, text", [
    (None, None),
    ("DistanceToSoma", "25"),
    ("Parameter2", "7"),
    ("ExponentialDecay", "0.01"),
])
def test_pictures_equal_the_batch_tools_after_enter(page, key, text):
    if key:
        apply_value(page, key, text)
    arguments = sets(**{key: text}) if key else []
    assert_pictures(page, *arguments)
    # The field's text alternative follows it.
    radius = summary(*arguments)["RadiusOfReceptiveField"]
    label = page.find_element(By.ID, "receptive-field").get_attribute("aria-label")
    assert f"radius {radius} pixels" in label
    assert page.find_element(By.ID, "RadiusOfReceptiveField").get_attribute("value") == radius


ControlName = "(e => e.id || e.getAttribute('aria-label') || e.textContent.trim())"


def visible_controls(page):
    """[name, labelled] of every control shown; of a radio group only the chosen button, the
    group's one stop for Tab (the arrow keys choose within it)."""
    return page.execute_script(
        "return Array.from(document.querySelectorAll('input, select, button, a[href], [tabindex]'))"
        ".filter(e => e.getClientRects().length > 0 && !e.disabled && e.tabIndex >= 0"
        " && !e.closest('dialog') && !(e.type === 'radio' && !e.checked))"
        f".map(e => [{ControlName}(e),"
        " e.labels?.length > 0 || !!e.getAttribute('aria-label') || e.textContent.trim() !== '']);")


@pytest.mark.parametrize("page_name", ["ReceptiveField", "Stimulus", "Experiment", "PSTH"])
def test_every_control_is_labelled_and_reached_by_tab(page, page_name):
    show_page(page, page_name)
    controls = visible_controls(page)
    assert [name for name, labelled in controls if not labelled] == []
    page.execute_script("document.activeElement.blur()")
    reached = set()
    for _ in range(len(controls) + 5):
        ActionChains(page).send_keys(Keys.TAB).perform()
        reached.add(page.execute_script(f"return {ControlName}(document.activeElement)"))
    assert {name for name, _ in controls} - reached == set()
    for canvas in page.find_elements(By.CSS_SELECTOR, "canvas"):
        assert canvas.get_attribute("role") == "img" and canvas.get_attribute("aria-label")


@pytest.mark.parametrize("key, text, ending, message, shown_after", [
    ("Parameter2", "99", Keys.TAB, "Please enter value from 0 to 15", "13"),
    ("TimeScale", "0", Keys.TAB, "Please enter value from 0.001 to 1", "0.3"),
    ("DistanceToSoma", "", Keys.ENTER, '"" is an invalid float', ""),
])
def test_editors_report_as_the_desktop(page, key, text, ending, message, shown_after):
    show_page_of(page, key)
    field = page.find_element(By.ID, key)
    field.click()
    field.send_keys(Keys.CONTROL + "a")
    field.send_keys((text or Keys.BACKSPACE) + ending)
    wait_until(page, lambda d: d.find_element(By.ID, "message-dialog").get_attribute("open") is not None)
    assert page.find_element(By.ID, "message-text").text == message
    click(page, "message-ok")
    assert page.find_element(By.ID, key).get_attribute("value") == shown_after
    # Nothing was computed from the refused text: the pictures are still the defaults'.
    assert_pictures(page)


def drag(page, canvas_id, points):
    """Presses at the first picture pixel, moves through the others and releases at the last."""
    left, top = page.execute_script(
        "const c = document.getElementById(arguments[0]); const box = c.getBoundingClientRect();"
        "return [box.left + c.clientLeft, box.top + c.clientTop];", canvas_id)
    # The first whole viewport pixel at or after the picture's corner is its pixel (0, 0).
    at = [(math.ceil(left) + x, math.ceil(top) + y) for x, y in points]
    actions = ActionBuilder(page)
    actions.pointer_action.move_to_location(*at[0])
    actions.pointer_action.pointer_down()
    for point in at[1:]:
        actions.pointer_action.move_to_location(*point)
    actions.pointer_action.pointer_up()
    actions.perform()


# Each drag is a list of picture pixels. The default stimulus, radius 36, is centred at
# (250, 220): inside 26 pixels of it a drag moves it, from there to 36 pixels it resizes it.
@pytest.mark.parametrize("points, expected", [
    ([(250, 220), (270, 232), (290, 245)], {"StimulusXOffset": 40, "StimulusYOffset": 5}),
    ([(245, 223), (175, 163)], {"StimulusXOffset": -75, "StimulusYOffset": 87}),
    # A move that ends outside the sliders' range stops at their ends, off the field: the PSTH
    # page gives the desktop's message and the PSTH computed all the same.
    ([(250, 220), (100, 400), (-10, 510)], {"StimulusXOffset": -250, "StimulusYOffset": -250}),
    ([(280, 220), (295, 220), (310, 220)], {"RadiusOfStimulus": 60}),
    # A resize drag that passes over the inner disc keeps resizing.
    ([(250, 187), (250, 215), (250, 207)], {"RadiusOfStimulus": 13}),
])
def test_pointer_drag_gives_the_batch_tools_psth(page, downloads, points, expected):
    show_page(page, "Stimulus")
    drag(page, "stimulus", points)

    for key, value in expected.items():
        assert page.find_element(By.ID, key).get_attribute("value") == str(value)
    run = subprocess.run([os.environ["TESSALY_BATCH"], *sets(**expected), "--psth", "-"],
                         check=True, capture_output=True)
    psth = run.stdout
    show_page(page, "PSTH")
    shown_message = ""
    if page.find_element(By.ID, "message-dialog").get_attribute("open") is not None:
        shown_message = page.find_element(By.ID, "message-text").text
        click(page, "message-ok")
    assert shown_message.split() == run.stderr.decode().split()
    lines = psth.decode().split("\r\n")[:-1]
    # The table shows bins 1 to 1023 as the desktop's does, "bin, value" split in two cells.
    assert psth_table(page) == [line.split(", ") for line in lines[1:]]
    click(page, "download-psth-data")
    assert downloaded(downloads, "psth.txt") == psth
    assert_pictures(page, *sets(**expected))


def test_experiment_csv_equals_the_desktops(page, downloads):
    show_page(page, "Experiment")
    click(page, "run-experiment")
    wait_until(page, lambda d: d.find_element(By.ID, "download-experiment-csv").is_enabled(), timeout=120)
    click(page, "download-experiment-csv")
    csv_bytes = downloaded(downloads, "experiment.csv")
    assert csv_bytes == desktop_file("experiment-csv", EXAMPLES / "default.txt")
    csv = csv_bytes.decode("ascii")

    radius = int(float(summary()["RadiusOfReceptiveField"]))
    averages = [line.split(", ")[1] for line in batch("--experiment", "-").decode().split("\r\n")[:-1]]
    rows = csv.split("\n")
    assert rows[0] == "radius,average_spike_frequency" and rows[-1] == ""
    assert [row.split(",")[0] for row in rows[1:-1]] == [str(r) for r in range(1, radius)]
    # At the batch tool's 15 digits each average reads as the batch's.
    assert [format(float(row.split(",")[1]), ".15g") for row in rows[1:-1]] == averages[1:radius]
    computed = int(page.find_element(By.ID, "experiment-progress").get_attribute("value"))
    assert computed == int(page.find_element(By.ID, "experiment-progress").get_attribute("max"))
    # The plot and its description end at the last radius computed, not one beyond it (whose
    # empty entry once dropped the curve to 0).
    assert radius - 1 <= computed - 1 <= radius
    description = page.find_element(By.ID, "experiment").get_attribute("aria-label")
    assert f"radius 0 to {computed - 1} pixels" in description
    assert [int(r) for r in re.findall(r"at radius (\d+)", description)] != [] and \
        all(int(r) < computed for r in re.findall(r"at radius (\d+)", description))
    assert float(ticks(page, "experiment", "x")[-1]) <= computed - 1


def test_stop_ends_the_experiment_after_the_radius_in_progress(page):
    show_page(page, "Experiment")
    # Stop pressed at once: the worker takes the request after its first radius.
    page.execute_script("document.getElementById('run-experiment').click();"
                        "document.getElementById('stop-experiment').click();")
    wait_until(page, lambda d: d.find_element(By.ID, "run-experiment").is_enabled())
    radius = int(float(summary()["RadiusOfReceptiveField"]))
    assert page.find_element(By.ID, "experiment-status").text == f"Stopped after radius 1 of {radius}."
    assert page.find_element(By.ID, "experiment-progress").get_attribute("value") == "1"
    assert "radius 0 to 0 pixels" in page.find_element(By.ID, "experiment").get_attribute("aria-label")


@pytest.mark.parametrize("seed", ["2", "777"])
def test_mystery_seed_reveals_the_batch_tools_neuron(page, seed):
    header, answer = batch("--mystery-answers", f"{seed}:{seed}").decode().splitlines()
    neuron = dict(zip(header.split("\t"), answer.split("\t")))
    page.find_element(By.ID, "mystery-seed").send_keys(Keys.CONTROL + "a")
    page.find_element(By.ID, "mystery-seed").send_keys(seed)
    click(page, "start-mystery")
    assert page.find_element(By.ID, "DistanceToSoma").get_attribute("value") == "?"
    assert "mystery" in page.find_element(By.ID, "receptive-field").get_attribute("aria-label")
    click(page, "reveal-mystery")
    assert page.find_element(By.ID, "mystery-answer").get_attribute("textContent") == answer
    keys = ("DistanceToSoma", "ExponentialDecay", "Parameter1", "Parameter2")
    for key in keys:
        assert page.find_element(By.ID, key).get_attribute("value") == neuron[key]
    assert_pictures(page, *sets(**{key: neuron[key] for key in keys}))


@pytest.mark.parametrize("how, name", [("file", "off-centre"), ("file", "grating-vertical"),
                                       ("example", "on-transient")])
def test_parameter_files_and_examples_load_as_the_batch_tool_reads_them(page, downloads, how, name):
    if how == "file":
        page.find_element(By.ID, "open-parameters").send_keys(str(EXAMPLES / f"{name}.txt"))
        wait_until(page, lambda d: d.find_element(By.ID, "open-parameters").get_attribute("value") == "")
        source = [str(EXAMPLES / f"{name}.txt")]
    else:
        page.find_element(By.CSS_SELECTOR, f'#example option[value="{name}"]').click()
        click(page, "load-example")
        source = ["--example", name]
    assert_pictures(page, *source)
    # The downloaded parameter file is the desktop's Save of the same parameters, and gives the
    # batch tool the same neuron and stimulus.
    click(page, "download-parameters")
    saved_bytes = downloaded(downloads, "neuron-parameters.txt")
    assert saved_bytes == desktop_file("resave", EXAMPLES / f"{name}.txt")
    with tempfile.NamedTemporaryFile(suffix=".txt") as saved:
        saved.write(saved_bytes)
        saved.flush()
        assert batch(saved.name, "--psth", "-") == batch(*source, "--psth", "-")


def test_no_request_leaves_the_pages_origin(page, site, downloads):
    requested_urls(page)  # what earlier tests asked for
    page.get(site + "/index.html")
    wait_until(page, lambda d: d.execute_script("return document.body.dataset.ready") == "yes")
    show_page(page, "Experiment")
    click(page, "run-experiment")
    wait_until(page, lambda d: d.find_element(By.ID, "download-experiment-csv").is_enabled(), timeout=120)
    click(page, "download-experiment")
    downloaded(downloads, "experiment.png")
    page.get(site + "/guide/guide.html")
    page.get(site + "/differences.html")
    urls = requested_urls(page)
    assert any(url.endswith(".wasm") for url in urls), urls
    foreign = [url for url in urls if not url.startswith((site + "/", "data:", "blob:" + site))]
    assert foreign == []


def test_pictures_download_as_png_of_the_canvas(page, downloads):
    click(page, "download-receptive-field")
    picture = Image.open(io.BytesIO(downloaded(downloads, "receptive-field.png"))).convert("RGBA")
    assert picture.size == (500, 500)
    assert picture.tobytes() == canvas_rgba(page, "receptive-field")


def test_whole_download_is_under_two_megabytes():
    assert folder_bytes(os.environ["TESSALY_WEB"]) < SizeGoalBytes


# ---- Plots ---------------------------------------------------------------------------------

# The plots' geometry: the drawing area from Top to Bottom pixels, its y limits at the first
# and last tick.
PlotTop, PlotBottom, PlotLeft, PlotRight = 35, 445, 70, 480


def ticks(page, canvas_id, axis):
    return page.find_element(By.ID, canvas_id).get_attribute(f"data-{axis}-ticks").split()


def assert_round_ticks(labels):
    """Evenly spaced labels of a 1, 2 or 5 step, each written exactly, 0 among them when the
    axis crosses it."""
    values = [float(label) for label in labels]
    step = values[1] - values[0]
    mantissa = step / 10 ** math.floor(math.log10(step))
    assert round(mantissa, 6) in (1, 2, 5), labels
    decimals = max(0, -math.floor(math.log10(step) + 1e-9))
    for index, label in enumerate(labels):
        value = values[0] + index * step
        assert float(label) == pytest.approx(value, abs=step * 1e-6), labels
        exact = f"{round(value / step) * step:.{decimals}f}"
        assert label == ("0" if float(exact) == 0 else exact), labels
    assert "0" in labels or values[0] > 0 or values[-1] < 0, labels


@pytest.mark.parametrize("low, high, options, expected", [
    # The area-summation experiment's averages: once labelled -16, 13 and -0.000502.
    (-160.08, 130.04, {}, "-200 -150 -100 -50 0 50 100 150"),
    (0, 99.96, {}, "0 20 40 60 80 100"),
    (-3.2, 17.9, {}, "-5 0 5 10 15 20"),
    (0, 0.7, {}, "0 0.1 0.2 0.3 0.4 0.5 0.6 0.7"),
    (0, 12345, {}, "0 2000 4000 6000 8000 10000 12000 14000"),
    (-0.0004, 0.0021, {}, "-0.0005 0 0.0005 0.0010 0.0015 0.0020 0.0025"),
    # A time axis keeps its ends and is labelled within them.
    (0, 116.7, {"inside": True}, "0 20 40 60 80 100"),
    (0, 1, {"inside": True}, "0 0.2 0.4 0.6 0.8 1.0"),
])
def test_axis_ticks_are_round_and_labelled_exactly(browser, site, low, high, options, expected):
    browser.get(site + "/differences.html")
    labels = browser.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "import('./ticks.js').then(m => done(m.niceTicks(arguments[0], arguments[1], arguments[2])"
        ".ticks.map(t => t.label).join(' ')), e => done(String(e)));", low, high, options)
    assert labels == expected


def plot_pixel(page, canvas_id, x, y):
    return tuple(page.execute_script(
        "return Array.from(document.getElementById(arguments[0]).getContext('2d')"
        ".getImageData(arguments[1], arguments[2], 1, 1).data);", canvas_id, x, y))


def test_psth_plot_shows_the_computed_bins_against_time(page):
    show_page(page, "PSTH")
    numbers = summary()
    bins = int(float(numbers["ComputedBinCount"]))
    switch_off = float(numbers["TurnOffTime"])
    time_scale = float(page.find_element(By.ID, "TimeScale").get_attribute("value"))
    end = (bins - 1) * time_scale
    label = page.find_element(By.ID, "psth").get_attribute("aria-label")
    assert f"{bins} computed bins" in label
    x_labels = ticks(page, "psth", "x")
    assert_round_ticks(x_labels)
    assert_round_ticks(ticks(page, "psth", "y"))
    # Time along x, to the last computed bin and not beyond.
    step = float(x_labels[1]) - float(x_labels[0])
    assert float(x_labels[0]) == 0 and end - step < float(x_labels[-1]) <= end
    to_x = lambda time: round(PlotLeft + time / end * (PlotRight - PlotLeft))
    # The stimulus period shaded, the time after it not; sampled just below the top edge,
    # above the curve.
    assert plot_pixel(page, "psth", to_x(switch_off / 2), PlotTop + 3) == (255, 243, 176, 255)
    assert plot_pixel(page, "psth", to_x((switch_off + end) / 2), PlotTop + 3) == (255, 255, 255, 255)
    # The zero line at the height of the 0 tick.
    y_values = [float(value) for value in ticks(page, "psth", "y")]
    zero_y = PlotBottom - (0 - y_values[0]) / (y_values[-1] - y_values[0]) * (PlotBottom - PlotTop)
    row = [plot_pixel(page, "psth", x, math.floor(zero_y) + (zero_y % 1 >= 0.5))
           for x in range(PlotLeft + 5, PlotRight - 5, 40)]
    assert all(pixel[:3] == (64, 64, 64) for pixel in row), row


def test_area_summation_experiment_plot_has_round_ticks(page):
    page.find_element(By.CSS_SELECTOR, '#example option[value="area-summation"]').click()
    click(page, "load-example")
    show_page(page, "Experiment")
    click(page, "run-experiment")
    wait_until(page, lambda d: d.find_element(By.ID, "download-experiment-csv").is_enabled(), timeout=120)
    assert_round_ticks(ticks(page, "experiment", "y"))
    assert_round_ticks(ticks(page, "experiment", "x"))


# ---- Loading -------------------------------------------------------------------------------

def loading_text(driver, timeout):
    wait_until(driver, lambda d: d.execute_script("return document.body.dataset.ready") == "failed",
               timeout=timeout)
    loading = driver.find_element(By.ID, "loading")
    assert loading.is_displayed() and loading.get_attribute("role") == "alert"
    return loading.text


def test_opened_from_disk_the_page_says_how_to_start_it(browser):
    browser.get(pathlib.Path(os.environ["TESSALY_WEB"], "index.html").resolve().as_uri())
    # At once, not after a time-out.
    text = loading_text(browser, timeout=5)
    assert "opened from the disk" in text and "bash scripts/serve-web.sh" in text


@pytest.mark.parametrize("name, content", [
    ("tessaly-core.wasm", None),
    ("tessaly-core.wasm", b"not a module"),
    ("tessaly-core.js", None),
    ("tessaly-core.js", b"this is not JavaScript("),
])
def test_a_module_that_fails_to_load_is_reported(browser, name, content):
    with tempfile.TemporaryDirectory() as folder:
        site_copy = pathlib.Path(folder, "site")
        shutil.copytree(os.environ["TESSALY_WEB"], site_copy)
        if content is None:
            (site_copy / name).unlink()
        else:
            (site_copy / name).write_bytes(content)
        with serving(str(site_copy)) as address:
            browser.get(address + "/index.html")
            text = loading_text(browser, timeout=30)
    assert "could not be started" in text and "Loading" not in text


# ---- Keyboard and screen readers -----------------------------------------------------------

def active_id(page):
    return page.execute_script("return document.activeElement.id")


def test_focus_moves_to_stop_while_running_and_back_to_run(page):
    show_page(page, "Experiment")
    page.find_element(By.ID, "run-experiment").send_keys(Keys.ENTER)
    assert active_id(page) == "stop-experiment"
    wait_until(page, lambda d: d.find_element(By.ID, "run-experiment").is_enabled(), timeout=120)
    assert active_id(page) == "run-experiment"


def test_a_new_psth_is_announced_with_its_peak(page):
    region = page.find_element(By.ID, "psth-announcement")
    assert region.get_attribute("aria-live") == "polite"
    show_page(page, "PSTH")
    first = region.get_attribute("textContent")
    assert re.fullmatch(r"New PSTH: peak [0-9.e+-]+ at time [0-9.e+-]+\.", first), first
    # A neuron parameter blanks the PSTH; the next one computed is announced.
    apply_value(page, "DistanceToSoma", "25")
    assert region.get_attribute("textContent") == ""
    show_page(page, "PSTH")
    assert region.get_attribute("textContent") not in ("", first)


def test_the_selected_tabs_focus_ring_is_drawn(page):
    # Focus by keyboard: the ring is for those who do not point.
    page.execute_script("document.getElementById('tab-ReceptiveField').focus()")
    ActionChains(page).send_keys(Keys.ARROW_RIGHT).perform()
    assert active_id(page) == "tab-Stimulus"
    style = page.execute_script(
        "const s = getComputedStyle(document.activeElement);"
        "return [s.outlineStyle, parseFloat(s.outlineWidth), s.outlineColor];")
    assert style[0] == "solid" and style[1] >= 2, style
    # Dark enough against the page's light background to be seen.
    red, green, blue = (int(part) for part in re.findall(r"\d+", style[2])[:3])
    assert red + green + blue < 3 * 128, style


# ---- Files and seeds -----------------------------------------------------------------------

SizeLimit = 1024 * 1024


@pytest.mark.parametrize("size, refused", [(SizeLimit + 1, True), (SizeLimit, False),
                                           (50 * SizeLimit, True)])
def test_parameter_files_beyond_the_desktops_limit_are_refused(page, size, refused):
    example = (EXAMPLES / "off-centre.txt").read_bytes()
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder, "large.txt")
        # The example's keys, then a comment to make up the size.
        path.write_bytes(example + b"\n;" + b"x" * (size - len(example) - 2))
        assert path.stat().st_size == size
        page.find_element(By.ID, "open-parameters").send_keys(str(path))
        wait_until(page, lambda d: d.find_element(By.ID, "open-parameters").get_attribute("value") == "")
    dialog_open = page.find_element(By.ID, "message-dialog").get_attribute("open") is not None
    if refused:
        assert dialog_open
        assert page.find_element(By.ID, "message-text").text == \
            'The file "large.txt" is too large to be a Tessaly parameter file.'
        assert_pictures(page)
    else:
        assert not dialog_open
        assert_pictures(page, str(EXAMPLES / "off-centre.txt"))


@pytest.mark.parametrize("seed, accepted", [("abc", False), ("0", False), ("1000000000", False),
                                            ("999999999", True), ("1", True)])
def test_mystery_seeds_of_the_desktops_range(page, seed, accepted):
    field = page.find_element(By.ID, "mystery-seed")
    field.send_keys(Keys.CONTROL + "a")
    field.send_keys(seed)
    click(page, "start-mystery")
    dialog_open = page.find_element(By.ID, "message-dialog").get_attribute("open") is not None
    assert dialog_open != accepted
    assert page.find_element(By.ID, "mystery").is_displayed() == accepted
    if not accepted:
        assert page.find_element(By.ID, "message-text").text == \
            "Please enter a whole number from 1 to 999999999."
