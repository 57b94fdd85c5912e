#!/usr/bin/env python3
# The seconds each test suite and each slow test took in the last CTest run of a test build, from
# the GoogleTest reports it left in <build>/test-results/<program>/: the table
# tests/suite-seconds.txt, from which cmake/MorvListTestSuites.cmake gives a slow suite, and a slow
# test of a suite of several, a CTest entry of its own and every entry its cost, so that CTest
# starts the longest first even in a build that has not run yet.
#
#   python3 tools/source/suite_seconds.py [--least S] [--least-test T] [--keep TABLE] BUILD > new-table
#
# Lists the suites that took at least S seconds (default 0: every suite, so that a fresh build
# gathers small suites into entries as a later run does), "<program> <suite> <seconds>", and the
# tests of at least T seconds (default 2) of suites of more than one test,
# "<program> <suite>.<test> <seconds>", longest first. --keep TABLE keeps the rows of an earlier table
# whose suite no report holds (the object-load driver, which scripts/test leaves to its fuzz
# stage: its own entry is what CTest leaves out).
import argparse
import glob
import os
import sys
import xml.etree.ElementTree as ET


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('build')
    parser.add_argument('--least', type=float, default=0.0)
    parser.add_argument('--least-test', type=float, default=2.0)
    parser.add_argument('--keep', help='an earlier table whose rows of suites that did not run are kept')
    args = parser.parse_args()
    seconds = {}
    tests = {}
    for report in glob.glob(os.path.join(args.build, 'test-results', '*', '*.xml')):
        program = os.path.basename(os.path.dirname(report))
        for suite in ET.parse(report).getroot().iter('testsuite'):
            key = (program, suite.get('name'))
            # A sharded or split suite leaves a report per part: its tests' times add up.
            for case in suite.iter('testcase'):
                seconds[key] = seconds.get(key, 0.0) + float(case.get('time', 0))
                tests.setdefault(key, []).append((case.get('name'), float(case.get('time', 0))))
    if not seconds:
        print(f'suite_seconds: no reports in {args.build}/test-results', file=sys.stderr)
        return 1
    rows = [(s, f'{program} {suite}') for (program, suite), s in seconds.items() if s >= args.least]
    for (program, suite), cases in tests.items():
        if len(cases) > 1:
            rows += [(s, f'{program} {suite}.{name}') for name, s in cases if s >= args.least_test]
    if args.keep:
        with open(args.keep) as table:
            for line in table:
                fields = line.split()
                if len(fields) == 3 and not line.startswith('#'):
                    program, name, s = fields
                    if (program, name.split('.')[0]) not in seconds:
                        rows.append((float(s), f'{program} {name}'))
    print('# program suite[.test] seconds: the suites of at least '
          f'{args.least:g} s and the tests of at least {args.least_test:g} s in a run of scripts/test '
          '(tools/source/suite_seconds.py writes it)')
    for s, row in sorted(rows, key=lambda r: -r[0]):
        print(f'{row} {s:.1f}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
