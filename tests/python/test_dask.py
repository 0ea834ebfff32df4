"""The README's Dask recipe: a sweep's shards on a Dask cluster, merged in index order, equal
tessaly-batch's table row for row."""

import distributed
import numpy

import tessaly
from conftest import assert_same_table


def sweep_on_cluster(client, grid, shards, **keywords):
    # Each shard is a task; its table comes back and the rows are put in index order.
    futures = [client.submit(tessaly.sweep, grid, shard=(k, shards), jobs=1, pure=False, **keywords)
               for k in range(shards)]
    parts = client.gather(futures)
    table = {key: numpy.concatenate([part[key] for part in parts]) for key in parts[0]}
    order = numpy.argsort(table["index"], kind="stable")
    return {key: column[order] for key, column in table.items()}


def test_shards_on_two_workers_equal_the_batch_tools_table(batch):
    grid = {"DistanceToSoma": [8, 16, 24, 32, 40], "Parameter1": [7, 11.5]}
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        table = sweep_on_cluster(client, grid, shards=4, fit="dog")
    assert len(table["index"]) == 10
    assert_same_table(table, batch("--sweep", "DistanceToSoma=8:40:8", "--sweep", "Parameter1=7:11.5:4.5",
                                   "--experiment-metrics", "--fit", "dog", "--table", "-"))
