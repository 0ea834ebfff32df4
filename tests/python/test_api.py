import _thread
import pickle
import threading

import numpy
import pytest

import tessaly


def test_parameters_by_key_or_snake_case():
    by_key = tessaly.Parameters(DistanceToSoma=25, StimulusType=2)
    by_snake = tessaly.Parameters(distance_to_soma=25, stimulus_type=2)
    assert by_key == by_snake
    assert by_key.distance_to_soma == 25.0 and by_key.StimulusType == 2
    assert isinstance(by_key.StimulusType, int)
    assert tessaly.Parameters().to_dict()["SpontaneousActivity"] == 30.0
    assert list(tessaly.Parameters().to_dict()) == tessaly.keys()
    changed = by_key.replace(time_scale=0.1)
    assert changed.TimeScale == 0.1 and by_key.TimeScale == 0.3
    assert pickle.loads(pickle.dumps(changed)) == changed


@pytest.mark.parametrize("keywords, error, message", [
    ({"NoSuchKey": 1}, TypeError, 'Unknown parameter "NoSuchKey"'),
    ({"DistanceToSoma": "25"}, TypeError, 'DistanceToSoma: "25" is an invalid float'),
    ({"StimulusType": 1.5}, TypeError, 'StimulusType: "1.5" is an invalid integer'),
    ({"StimulusType": True}, TypeError, 'StimulusType: "True" is an invalid integer'),
    ({"StimulusType": 2**40}, ValueError, 'StimulusType: "1099511627776" is an invalid integer'),
])
def test_bad_parameters_raise_with_the_batch_tools_message(keywords, error, message):
    with pytest.raises(error) as raised:
        tessaly.Parameters(**keywords)
    assert str(raised.value) == message


@pytest.mark.parametrize("call, message", [
    (lambda p: tessaly.experiment(p, protocol="spiral"), "protocol needs area-summation"),
    (lambda p: tessaly.experiment(p, protocol="annulus", spot=3), "spot and angle apply"),
    (lambda p: tessaly.experiment(p, protocol="position", range=(5, 1, 1)), "FROM <= TO"),
    (lambda p: tessaly.fit(p, model="lsq"), 'fit needs dog or rog, got "lsq"'),
    (lambda p: tessaly.fit(p, protocol="orientation"), "the orientation protocol has no fit"),
    (lambda p: tessaly.fit(p, protocol="position", model="rog"), "use --fit dog"),
    (lambda p: tessaly.spikes(p, trials=0), "trials needs a whole number"),
    (lambda p: tessaly.sweep({"Parameter1": [5]}, shard=(2, 2)), "shard needs"),
    (lambda p: tessaly.sweep({"Parameter1": []}), "no values to sweep"),
    (lambda p: tessaly.sweep({"Parameter1": [5]}, window=(3, 3)), "0 <= FROM < TO"),
    (lambda p: tessaly.sweep({"Parameter1": [5]}, metrics=False, fit="dog"), "fit in a sweep needs metrics"),
    (lambda p: tessaly.example("nobody"), 'unknown example "nobody"'),
])
def test_bad_options_raise_value_error(call, message):
    with pytest.raises(ValueError, match=message.replace("(", r"\(")):
        call(tessaly.Parameters())


def test_the_lab_window_is_stated_and_an_early_one_warned_of():
    p = tessaly.Parameters()
    # The default neuron's sustained phase: its last signal arrives at 9.77, in bin 33 at
    # TimeScale 0.3, and it is switched off in bin 195.
    curve = tessaly.experiment(p, trials=2)
    assert curve.window_bins == (33, 195)
    assert curve.window == pytest.approx((33 * 0.3, 195 * 0.3))
    assert curve.window_ms == pytest.approx((33 * 3.0, 195 * 3.0))
    assert not curve.window_ends_early
    # Each bin below 0 counted as 0: the largest spot drives the cell below 0, so its rate is 0.
    assert curve[1][-1] == 0.0 and curve.response_raw[-1] < 0.0
    with pytest.warns(UserWarning, match="ends before the neuron's last arrival"):
        early = tessaly.experiment(p, window=(0, 9))
    assert early.window_ends_early and early.window_bins == (0, 30)
    with pytest.warns(UserWarning, match="window_ends_early"):
        table = tessaly.sweep({"TimeScale": [0.3]}, window=(0, 9))
    assert list(table["window_ends_early"]) == [True]
    off = tessaly.sweep({"DistanceToSoma": [40]}, base=p.replace(ExponentialDecay=0.02))
    assert list(off["Polarity"]) == ["OFF"] and numpy.isnan(off["SuppressionIndex"][0])
    assert "OFF centre" in off["empty_reason"][0]


def test_arrays_have_the_models_shapes():
    p = tessaly.example("default")
    assert tessaly.psth(p).shape == (1024,) and tessaly.psth(p).dtype == numpy.float64
    field = tessaly.receptive_field(p)
    assert field.shape == (500, 500)
    # Symmetric about the centre, zero outside the field of radius 106.
    assert numpy.array_equal(field, field.T) and field[0, 0] == 0.0 and field[250, 250] != 0.0
    trains = tessaly.spikes(p, trials=3)
    assert len(trains) == 3 and all(numpy.all(numpy.diff(t) >= 0) for t in trains)
    x, y, mean, sem = tessaly.experiment(p, protocol="orientation", trials=4)
    assert len(x) == len(y) == len(mean) == len(sem) == 37


def test_threads_give_the_numbers_of_one_call_at_a_time():
    sets = [tessaly.Parameters(DistanceToSoma=d) for d in (10, 18, 30, 45)]
    alone = [tessaly.experiment(p, protocol="annulus")[1] for p in sets]
    together = [None] * len(sets)

    def compute(i):
        together[i] = tessaly.experiment(sets[i], protocol="annulus")[1]

    threads = [threading.Thread(target=compute, args=(i,)) for i in range(len(sets))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert all(numpy.array_equal(a, b) for a, b in zip(alone, together))


def test_shards_merge_into_the_whole_sweep():
    grid = {"DistanceToSoma": [10.0, 20.0, 30.0], "Parameter2": [8, 13.5]}
    whole = tessaly.sweep(grid, jobs=2)
    parts = [tessaly.sweep(grid, jobs=1, shard=(k, 4)) for k in range(4)]
    merged = {key: numpy.concatenate([part[key] for part in parts]) for key in whole}
    order = numpy.argsort(merged["index"])
    for key in whole:
        assert numpy.array_equal(merged[key][order], whole[key], equal_nan=whole[key].dtype != object)


def test_ctrl_c_stops_a_sweep():
    # The signal arrives while the sweep computes; it must not run to its end.
    timer = threading.Timer(0.5, _thread.interrupt_main)
    timer.start()
    grid = {"DistanceToSoma": list(range(1, 51)), "Parameter1": list(range(1, 27)),
            "Parameter2": list(range(5, 13))}
    with pytest.raises(KeyboardInterrupt):
        tessaly.sweep(grid, jobs=1)
    timer.join()
