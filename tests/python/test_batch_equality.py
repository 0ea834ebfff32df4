"""Every number of the module equals tessaly-batch's, run on the same parameters."""

import json
import os
import pathlib
import shutil
import subprocess

import pytest

import tessaly
from conftest import assert_same_table, csv_rows, general_number, png_pixels

EXAMPLES = tessaly.examples()


def test_examples_are_the_batch_tools(batch):
    listed = sorted(line.split("\t")[0] for line in batch("--list-examples").splitlines())
    assert tessaly.examples() == listed


@pytest.mark.parametrize("name", EXAMPLES)
def test_psth_and_summary_equal_the_batch_tools(batch, name):
    p = tessaly.example(name)
    lines = batch("--example", name, "--psth", "-").splitlines()
    written = [float(line.split(", ")[1]) for line in lines]
    assert [general_number(v) for v in tessaly.psth(p)] == written

    summary = dict(line.split(": ") for line in batch("--example", name, "--summary").splitlines())
    computed = tessaly.summary(p)
    assert list(computed) == list(summary)
    assert all(general_number(computed[key]) == float(summary[key]) for key in summary)


@pytest.mark.parametrize("name", EXAMPLES)
def test_loaded_files_equal_the_bundled_examples(batch, name, tmp_path):
    # The same file read from disk; --set values over it as the batch tool applies them.
    path = tmp_path / "neuron.txt"
    shutil.copy(pathlib.Path(tessaly.__file__).parent / "examples" / (name + ".txt"), path)
    p = tessaly.load_parameters(path).replace(TimeScale=0.2)
    lines = batch(path, "--set", "TimeScale=0.2", "--psth", "-").splitlines()
    assert [general_number(v) for v in tessaly.psth(p)] == [float(l.split(", ")[1]) for l in lines]


PROTOCOL_CASES = [
    ("default", "annulus", {}, []),
    ("off-centre", "area-summation", {"range": (0, 40, 2)}, ["--protocol-range", "0:40:2"]),
    ("default", "position", {"spot": 4, "angle": 30}, ["--protocol-spot", "4", "--protocol-angle", "30"]),
    ("large-field", "spatial-frequency", {"range": (2, 80, 6)}, ["--protocol-range", "2:80:6"]),
    ("grating-vertical", "orientation", {"size": 20}, ["--protocol-size", "20"]),
    ("default", "annulus", {"trials": 5, "seed": 3}, ["--trials", "5", "--seed", "3"]),
]


@pytest.mark.parametrize("name, protocol, keywords, options", PROTOCOL_CASES)
def test_protocols_equal_the_batch_tools(batch, name, protocol, keywords, options):
    header, rows = csv_rows(batch("--example", name, "--protocol", protocol, *options,
                                  "--experiment", "-"))
    curve = tessaly.experiment(tessaly.example(name), protocol=protocol, **keywords)
    # The arrays first, then the plain means and the window.
    for column, values in enumerate(curve):
        assert list(values) == [float(row[column]) for row in rows]
    raw = header.index("average_spike_frequency_raw")
    assert list(curve.response_raw) == [float(row[raw]) for row in rows]
    assert curve.window == (float(rows[0][raw + 1]), float(rows[0][raw + 2]))
    assert curve.window_ends_early == (rows[0][raw + 3] == "1")


def test_the_experiment_equals_the_batch_tools_file(batch):
    # The file lists every radius of the view; the radii past the field's hold zeros. It keeps
    # the experiment's averaging range and its plain means: the lab's area summation over that
    # window, unrectified.
    lines = batch("--example", "area-summation", "--experiment", "-").splitlines()
    p = tessaly.example("area-summation")
    window = (p.begin_PSTH_circular_stimulus_of_variable_radius_experiment * p.TimeScale,
              p.end_PSTH_circular_stimulus_of_variable_radius_experiment * p.TimeScale)
    curve = tessaly.experiment(p, window=window)
    x = curve[0]
    assert len(x) == 106 and all(float(l.split(", ")[1]) == 0.0 for l in lines[len(x):])
    lines = lines[:len(x)]
    assert [(int(r), general_number(v)) for r, v in zip(x, curve.response_raw)] == \
        [(int(l.split(", ")[0]), float(l.split(", ")[1])) for l in lines]


FIT_CASES = [
    ("area-summation", "area-summation", "dog", {}, []),
    ("default", "annulus", "rog", {}, []),
    ("default", "position", "dog", {}, []),
    ("default", "spatial-frequency", "dog", {}, []),
    ("area-summation", "area-summation", "rog",
     {"trials": 4, "seed": 2, "resamples": 50}, ["--trials", "4", "--seed", "2", "--resamples", "50"]),
]


@pytest.mark.parametrize("name, protocol, model, keywords, options", FIT_CASES)
def test_fits_equal_the_batch_tools(batch, name, protocol, model, keywords, options):
    printed = batch("--example", name, "--protocol", protocol, "--fit", model, *options)
    expected = {k: float(v) for k, v in (line.split(": ") for line in printed.splitlines())}
    fitted = tessaly.fit(tessaly.example(name), model=model, protocol=protocol, **keywords)
    assert fitted == expected and list(fitted) == list(expected)


def test_spikes_equal_the_batch_tools(batch):
    header, rows = csv_rows(batch("--example", "on-transient", "--trials", "7", "--seed", "9",
                                  "--ms-per-unit", "4", "--spikes", "-"))
    trains = tessaly.spikes(tessaly.example("on-transient"), trials=7, seed=9, ms_per_unit=4)
    assert [(int(t), float(time)) for t, time in rows] == \
        [(k + 1, time) for k, train in enumerate(trains) for time in train]


SWEEP_CASES = [
    # Integer and fractional axes, a shard, the metrics with a fit, an OFF-centre base.
    ("default", {"DistanceToSoma": [5, 15, 25, 35], "Parameter2": [8, 10.5, 13]},
     {"fit": "dog"}, ["--sweep", "DistanceToSoma=5:35:10", "--sweep", "Parameter2=8:13:2.5",
                      "--experiment-metrics", "--fit", "dog"]),
    ("off-centre", {"TimeScale": [0.1, 0.2, 0.3], "StimulusType": [1, 2]},
     {"shard": (1, 2), "window": (0, 40)},
     ["--sweep", "TimeScale=0.1:0.3:0.1", "--sweep", "StimulusType=1:2:1", "--shard", "1/2",
      "--experiment-metrics", "--metrics-window", "0:40"]),
    ("default", {"TimeScale": [0.3, 0.5]}, {"window": (0, 9)},
     ["--sweep", "TimeScale=0.3:0.5:0.2", "--experiment-metrics", "--lab-window", "0:9"]),
    ("default", {"ExponentialDecay": [0.0, 0.05, 0.1]}, {"metrics": False},
     ["--sweep", "ExponentialDecay=0:0.1:0.05"]),
]


@pytest.mark.parametrize("name, grid, keywords, options", SWEEP_CASES)
def test_sweeps_equal_the_batch_tools_table(batch, name, grid, keywords, options):
    table = tessaly.sweep(grid, base=tessaly.example(name), jobs=2, **keywords)
    assert_same_table(table, batch("--example", name, *options, "--jobs", "2", "--table", "-"))


def test_the_models_messages_are_the_batch_tools_as_warnings():
    def printed(*options):
        return subprocess.run([os.environ["TESSALY_BATCH"], "--set", "StimulusXOffset=1000", *options],
                              capture_output=True, text=True, check=True).stderr.splitlines()

    p = tessaly.Parameters(StimulusXOffset=1000)  # a spot beside the field
    with pytest.warns(UserWarning) as warned:
        tessaly.psth(p)
    assert [line for w in warned for line in str(w.message).splitlines()] == printed("--summary")
    with pytest.warns(UserWarning) as warned:
        tessaly.sweep({"Parameter1": [11]}, base=p, metrics=False)
    assert [str(w.message) for w in warned] == printed("--sweep", "Parameter1=11:11:1", "--table", "-")


@pytest.mark.parametrize("name", ["default", "grating-horizontal"])
def test_pictures_equal_the_batch_tools_images(batch, name, tmp_path):
    batch("--example", name, "--images", tmp_path, "--experiment", tmp_path / "experiment.txt")
    drawn = tessaly.pictures(tessaly.example(name))
    assert list(drawn) == ["receptive-field", "stimulus", "psth", "experiment"]
    for picture, pixels in drawn.items():
        assert pixels.shape == (500, 500, 3)
        assert (pixels == png_pixels(tmp_path / (picture + ".png"))).all(), picture


def test_a_session_gives_the_batch_tools_parameters(batch, tmp_path):
    # A session holds the window's whole lab; its parameters are what both read from it.
    path = tmp_path / "lab.tessaly"
    path.write_text(json.dumps({"format": "tessaly-session", "version": 1, "parameters": {
        "DistanceToSoma": 25, "Parameter2": 9, "StimulusType": 2, "StimulusRotationAngle": 30,
        "RadiusOfStimulus": 12, "InvertedStimulus": 1, "TimeScale": 0.25}, "unknown": [1, 2]}))
    p = tessaly.load_parameters(path)
    assert p.DistanceToSoma == 25 and p.StimulusRotationAngle == 30
    lines = batch(path, "--psth", "-").splitlines()
    assert [general_number(v) for v in tessaly.psth(p)] == [float(l.split(", ")[1]) for l in lines]


@pytest.mark.parametrize("text", [b'{"format": "tessaly-session", "version": 2}', b"{ not json",
                                  b'{"format": "tessaly-session", "parameters": [1]}',
                                  b'{"version": 1}'])
def test_a_refused_session_gives_the_batch_tools_message(text, tmp_path):
    path = tmp_path / "bad.tessaly"
    path.write_bytes(text)
    with pytest.raises(ValueError) as raised:
        tessaly.load_parameters(path)
    refused = subprocess.run([os.environ["TESSALY_BATCH"], path, "--psth", "-"], capture_output=True,
                             text=True)
    assert refused.returncode != 0
    # Where JSON breaks off is worded by each language's own reader.
    assert str(raised.value).split(" (")[0] in refused.stderr
