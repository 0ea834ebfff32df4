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


def png_pixels(path):
    """The pixels of an 8-bit RGB PNG, as rows of RGB bytes (the batch tool's pictures)."""
    import struct
    import zlib

    import numpy

    data = open(path, "rb").read()
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert (depth, colour, interlace) == (8, 2, 0), "not an 8-bit RGB PNG without interlacing"
    raw = zlib.decompress(b"".join(chunks))
    stride = 3 * width
    rows = numpy.zeros((height, stride), dtype=numpy.int32)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = numpy.frombuffer(raw, dtype=numpy.uint8, count=stride, offset=start + 1).astype(numpy.int32)
        above = rows[y - 1] if y > 0 else numpy.zeros(stride, dtype=numpy.int32)
        if kind in (0, 2):
            rows[y] = (line + (above if kind == 2 else 0)) % 256
            continue
        out = numpy.zeros(stride, dtype=numpy.int32)
        for x in range(stride):  # Sub, Average and Paeth depend on the left byte just made
            left = out[x - 3] if x >= 3 else 0
            upper_left = above[x - 3] if x >= 3 else 0
            if kind == 1:
                predicted = left
            elif kind == 3:
                predicted = (left + above[x]) // 2
            else:
                p = left + above[x] - upper_left
                pa, pb, pc = abs(p - left), abs(p - above[x]), abs(p - upper_left)
                predicted = left if pa <= pb and pa <= pc else above[x] if pb <= pc else upper_left
            out[x] = (line[x] + predicted) % 256
        rows[y] = out
    return rows.astype(numpy.uint8).reshape(height, width, 3)
