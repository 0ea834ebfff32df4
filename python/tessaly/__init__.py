"""The Tessaly model neuron in Python: the same core as tessaly-batch, the same numbers.

    import tessaly
    p = tessaly.Parameters(distance_to_soma=25)
    rates = tessaly.psth(p)                       # 1024 bins, spikes per second
    x, y = tessaly.experiment(p, protocol="annulus")
"""

import json as _json
from pathlib import Path as _Path

from ._tessaly import (__version__, Parameters, default_metrics_window, fit, keys, psth,
                       receptive_field, spikes, summary)
from . import _tessaly

__all__ = ["Parameters", "load_parameters", "examples", "example", "keys", "psth", "summary",
           "receptive_field", "pictures", "experiment", "fit", "spikes", "sweep"]

_EXAMPLES = _Path(__file__).parent / "examples"


# Session files (.tessaly): JSON, refused beyond this size or when a newer program wrote them.
_SESSION_SIZE_LIMIT = 16 * 1024 * 1024
_SESSION_VERSION = 1


def _session_parameters(path, text):
    """The parameters of a session file's text; ValueError with tessaly-batch's message for a
    file that is no session."""
    def refused(problem):
        return ValueError('The file "%s" is not a Tessaly session: %s.' % (path, problem))
    if len(text) > _SESSION_SIZE_LIMIT:
        raise refused("it is larger than 16 MiB")
    try:
        root = _json.loads(text.decode("utf-8-sig"))
    except ValueError as error:
        # Where the text stops being JSON is worded as Python's reader words it.
        raise refused("it is no JSON (%s)" % error) from None
    if not isinstance(root, dict):
        raise refused("it is no JSON object")
    version = root.get("version", _SESSION_VERSION)
    if isinstance(version, (int, float)) and not isinstance(version, bool) \
            and version > _SESSION_VERSION:
        raise ValueError('The file "%s" was saved by a newer Tessaly (session version %s); this '
                         'one opens sessions up to version %d.' % (path, "%.15g" % version,
                                                                   _SESSION_VERSION))
    if root.get("format") != "tessaly-session":
        raise refused('it does not say "format": "tessaly-session"')
    parameters = root.get("parameters", {})
    if not isinstance(parameters, dict):
        raise refused('"parameters" is not an object')
    return Parameters(**parameters)


def load_parameters(path):
    """The parameters of a parameter file or of a session file (.tessaly, the window's whole
    lab), read as tessaly-batch reads them: keys a file lacks keep their start-up defaults."""
    text = _Path(path).read_bytes()
    # A session begins with a JSON object, as tessaly-batch tells them apart.
    if text.lstrip()[:1] == b"{" or text[:3] == b"\xef\xbb\xbf" and text[3:].lstrip()[:1] == b"{":
        return _session_parameters(path, text)
    return _tessaly._parameters_from_text(text)


def examples():
    """The names of the bundled examples."""
    return sorted(p.stem for p in _EXAMPLES.glob("*.txt"))


def example(name):
    """The parameters of a bundled example."""
    if name not in examples():
        raise ValueError('unknown example "%s"; the examples are: %s'
                         % (name, ", ".join(examples())))
    return load_parameters(_EXAMPLES / (name + ".txt"))


# The batch tool's picture module: installed in lib/tessaly beside this package's
# lib/python3/dist-packages, or in the build folder's bin beside its python folder.
_PICTURES_MODULES = [_Path(__file__).parents[3] / "tessaly" / "tessaly-batch-pictures.so",
                     _Path(__file__).parents[2] / "bin" / "tessaly-batch-pictures.so"]
_PICTURE_NAMES = ["receptive-field", "stimulus", "psth", "experiment"]


def pictures(parameters):
    """The four pictures tessaly-batch --images DIR --experiment FILE writes, as 500 x 500 x 3
    uint8 arrays (rows top down, RGB) under the names of its files. Drawn by the batch tool's
    picture module, which brings Qt: call it from the main thread."""
    import threading

    if threading.current_thread() is not threading.main_thread():
        raise RuntimeError("tessaly.pictures draws with Qt and must be called from the main thread")
    found = [path for path in _PICTURES_MODULES if path.exists()]
    if not found:
        raise RuntimeError("Cannot draw the pictures: tessaly-batch-pictures.so was not found in "
                           + " or ".join(str(path.parent) for path in _PICTURES_MODULES))
    drawn = _tessaly._pictures(parameters, str(found[0]))
    return dict(zip(_PICTURE_NAMES, drawn))


class ExperimentResult(tuple):
    """(x, y) or, with trials, (x, y, trial_mean, trial_sem), as before; y is the rate over the
    lab window with each bin below 0 counted as 0. Attributes: window (FROM, TO) in time
    units, window_bins (begin, end: bins begin .. end - 1), window_ms, window_ends_early (the
    window ends before the neuron's last arrival) and response_raw (the plain means)."""

    def __new__(cls, arrays, info):
        result = super().__new__(cls, arrays)
        for key, value in info.items():
            setattr(result, key, value)
        return result


def _warn_early(window):
    import warnings
    warnings.warn("the lab window %g to %g ends before the neuron's last arrival: the whole field "
                  "has not yet reached the soma" % tuple(window), UserWarning, stacklevel=3)


def experiment(parameters, protocol="area-summation", range=None, spot=None, angle=None,
               size=None, trials=0, seed=_tessaly.default_spike_seed,
               ms_per_unit=_tessaly.default_ms_per_unit, window=None):
    """One protocol of the lab, as tessaly-batch --protocol NAME --experiment FILE writes it,
    over the lab window: window=(FROM, TO) in time units, or None for the neuron's sustained
    phase (from its last arrival to the switch-off). A UserWarning says when the window ends
    before the last arrival."""
    arrays, info = _tessaly._experiment(parameters, protocol, range, spot, angle, size, trials, seed,
                                        ms_per_unit, window)
    if info["window_ends_early"]:
        _warn_early(info["window"])
    return ExperimentResult(arrays, info)


def sweep(grid, base=None, metrics=True, fit=None, jobs=None, shard=None, window=None,
          as_frame=False):
    """Every combination of the grid's values (the first key varying slowest), each set limited
    as a single run limits it: one array per column of tessaly-batch's --table, rows in index
    order. metrics adds the area-summation columns of --experiment-metrics over the lab window
    (window=(FROM, TO) in model time units; None: each neuron's sustained phase), fit ("dog" or
    "rog") its fit's; shard=(k, n) computes the sets k, k + n, ... Missing values are NaN.
    A UserWarning says when the window ends before a neuron's last arrival. Ctrl+C stops it
    between chunks of sets."""
    table = _tessaly._sweep(dict(grid), base if base is not None else Parameters(), metrics, fit,
                            jobs, tuple(shard) if shard is not None else None,
                            tuple(window) if window is not None else None)
    if as_frame:
        import pandas
        return pandas.DataFrame(table)
    return table
