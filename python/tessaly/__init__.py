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
           "receptive_field", "experiment", "fit", "spikes", "sweep"]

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
