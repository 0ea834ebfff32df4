from os import PathLike
from typing import Any, Mapping, Optional, Sequence, Union

import numpy

class Parameters:
    """Every parameter of the model by its key (DistanceToSoma=25) or in snake_case
    (distance_to_soma=25); the rest keep their start-up defaults."""
    def __init__(self, **values: Union[int, float]) -> None: ...
    def __getattr__(self, name: str) -> Union[int, float]: ...
    def __setattr__(self, name: str, value: Union[int, float]) -> None: ...
    def replace(self, **values: Union[int, float]) -> "Parameters": ...
    def to_dict(self) -> dict[str, Union[int, float]]: ...

__version__: str
default_metrics_window: tuple[float, float]

def keys() -> list[str]: ...
def load_parameters(path: Union[str, PathLike[str]]) -> Parameters: ...
def examples() -> list[str]: ...
def example(name: str) -> Parameters: ...
def psth(parameters: Parameters) -> numpy.ndarray:
    """The display-mode PSTH: 1024 bins (float64), spikes per second. The parameters are
    limited as tessaly-batch limits a file's; the model's messages become UserWarnings."""
def summary(parameters: Parameters) -> dict[str, Union[int, float]]:
    """tessaly-batch --summary's keys and values."""
def receptive_field(parameters: Parameters) -> numpy.ndarray:
    """The field's weights, 500 x 500 float64, indexed [y, x]."""
def pictures(parameters: Parameters) -> dict[str, numpy.ndarray]:
    """receptive-field, stimulus, psth and experiment as tessaly-batch --images draws them:
    500 x 500 x 3 uint8 (RGB, rows top down). Needs the batch tool's picture module (Qt);
    call it from the main thread."""
class ExperimentResult(tuple[numpy.ndarray, ...]):
    window: tuple[float, float]
    window_bins: tuple[int, int]
    window_ms: tuple[float, float]
    window_ends_early: bool
    response_raw: numpy.ndarray

def experiment(parameters: Parameters, protocol: str = "area-summation",
               range: Optional[tuple[float, float, float]] = None, spot: Optional[float] = None,
               angle: Optional[float] = None, size: Optional[float] = None, trials: int = 0,
               seed: int = 1, ms_per_unit: float = 10.0,
               window: Optional[tuple[float, float]] = None) -> ExperimentResult:
    """(x, y) of a protocol's curve over the lab window (None: the neuron's sustained phase),
    each bin below 0 counted as 0; with trials, (x, y, trial_mean, trial_sem). The window and
    the plain means are attributes; a UserWarning says when the window ends early."""
def fit(parameters: Parameters, model: str = "dog", protocol: str = "area-summation",
        range: Optional[tuple[float, float, float]] = None, spot: Optional[float] = None,
        angle: Optional[float] = None, size: Optional[float] = None, trials: int = 0,
        seed: int = 1, ms_per_unit: float = 10.0, resamples: int = 1000,
        window: Optional[tuple[float, float]] = None) -> dict[str, float]:
    """tessaly-batch --fit's values; with two or more trials, each with _ci_low and _ci_high.
    A fit that fails (too few points, a flat curve) raises ValueError with the reason."""
def spikes(parameters: Parameters, trials: int = 20, seed: int = 1,
           ms_per_unit: float = 10.0) -> list[numpy.ndarray]:
    """Trials 1 .. trials of the seed: spike times in ms."""
def sweep(grid: Mapping[str, Sequence[Union[int, float]]], base: Optional[Parameters] = None,
          metrics: bool = True, fit: Optional[str] = None, jobs: Optional[int] = None,
          shard: Optional[tuple[int, int]] = None,
          window: Optional[tuple[float, float]] = None, as_frame: bool = False) -> Any:
    """One array per column of tessaly-batch --table, rows in index order: index as int64,
    Polarity and fit_failure as str, the rest float64 with NaN for an empty field. The model's
    messages become UserWarnings "set N: ..."; Ctrl+C raises KeyboardInterrupt."""
