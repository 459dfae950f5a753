#!/usr/bin/env python3
"""Writes the problem-file fixtures byte by byte with Python's struct module, independently of
the program's own writer, so that the tests compare the program against a second reading of the
file layout. Run once from this folder: python3 make_fixtures.py"""
import struct


def ints(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def doubles(*values):
    return b"".join(struct.pack("<d", v) for v in values)


def beam(load_sets):
    # number, dx, dy, length, group, end 1, end 2, draw 1, draw 2, codes "F" = 1 and "P" = 2
    record = ints(1) + doubles(60.0, 80.0, 10.0) + ints(7, 100, 300, 160, 220, 100, 300, 160, 220, 1, 2)
    record += ints(len(load_sets))
    for values in load_sets:
        record += doubles(*values)
    return record


def rest_of_problem():
    joints = ints(2)
    joints += doubles(5.5, -2.25) + ints(0, 100, 300, 1) + doubles(1.5)
    joints += doubles(0.0, 12.0) + ints(3, 160, 220, 2) + doubles(-0.75)
    groups = ints(1) + doubles(53.8, 566.0, 0.275, 5790.0, 205.0) + ints(7)
    points = ints(2, 100, 300, 160, 220)
    origin = ints(40, 420)
    flags = ints(0, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0, 1)
    return joints + groups + points + origin + flags


def main():
    empty = ints(0, 0, 0, 0, 40, 420, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0)
    one_beam = ints(1) + beam([]) + rest_of_problem()
    # Load set s (1 to 3), value in file slot f (0 to 9): 100 s + f + 0.25.
    sets = [[100 * s + f + 0.25 for f in range(10)] for s in (1, 2, 3)]
    three_loads = ints(1) + beam(sets) + rest_of_problem()
    assert len(empty) == 76 and len(one_beam) == 292 and len(three_loads) == 292 + 240
    for name, data in (("empty.bin", empty), ("one_beam.bin", one_beam),
                       ("three_loads.bin", three_loads)):
        with open(name, "wb") as f:
            f.write(data)


main()
