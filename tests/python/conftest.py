import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def batch():
    """Runs tessaly-batch with the arguments and gives its standard output as text."""
    program = os.environ["TESSALY_BATCH"]

    def run(*arguments):
        return subprocess.run([program, *map(str, arguments)], check=True, capture_output=True,
                              text=True).stdout

    return run


def general_number(value):
    """A value as the batch tool's general format rounds it: 15 significant digits."""
    return float("%.15g" % value)


def csv_rows(text):
    lines = text.strip().splitlines()
    header = lines[0].split(",")
    return header, [line.split(",") for line in lines[1:]]


def exact(field):
    """A field of the batch tool's CSV: empty is no value (NaN)."""
    return float(field) if field != "" else float("nan")


def assert_same_table(table, batch_table_text):
    """A sweep's arrays hold the batch tool's CSV table, column for column, to the last bit."""
    import numpy

    header, rows = csv_rows(batch_table_text)
    assert list(table) == header
    for column, key in enumerate(header):
        if table[key].dtype == object:
            assert list(table[key]) == [row[column] for row in rows], key
        else:
            assert numpy.array_equal(table[key], [exact(row[column]) for row in rows],
                                     equal_nan=True), key
