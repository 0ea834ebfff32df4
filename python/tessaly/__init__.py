"""The Tessaly model neuron in Python: the same core as tessaly-batch, the same numbers.

    import tessaly
    p = tessaly.Parameters(distance_to_soma=25)
    rates = tessaly.psth(p)                       # 1024 bins, spikes per second
    x, y = tessaly.experiment(p, protocol="annulus")
"""

from pathlib import Path as _Path

from ._tessaly import (Parameters, default_metrics_window, experiment, fit, keys, psth,
                       receptive_field, spikes, summary)
from . import _tessaly

__all__ = ["Parameters", "load_parameters", "examples", "example", "keys", "psth", "summary",
           "receptive_field", "pictures", "experiment", "fit", "spikes", "sweep"]

_EXAMPLES = _Path(__file__).parent / "examples"


def load_parameters(path):
    """The parameters of a parameter file, read as tessaly-batch reads it: keys it lacks keep
    their start-up defaults."""
    return _tessaly._parameters_from_text(_Path(path).read_bytes())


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


def sweep(grid, base=None, metrics=True, fit=None, jobs=None, shard=None,
          window=default_metrics_window, as_frame=False):
    """Every combination of the grid's values (the first key varying slowest), each set limited
    as a single run limits it: one array per column of tessaly-batch's --table, rows in index
    order. metrics adds the area-summation columns of --experiment-metrics over window (model
    time units), fit ("dog" or "rog") its fit's; shard=(k, n) computes the sets k, k + n, ...
    Missing values are NaN. Ctrl+C stops it between chunks of sets."""
    table = _tessaly._sweep(dict(grid), base if base is not None else Parameters(), metrics, fit,
                            jobs, tuple(shard) if shard is not None else None, tuple(window))
    if as_frame:
        import pandas
        return pandas.DataFrame(table)
    return table
