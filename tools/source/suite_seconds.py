#!/usr/bin/env python3
# The seconds each test suite took in the last CTest run of a test build, from the GoogleTest
# reports it left in <build>/test-results/<program>/: the table tests/suite-seconds.txt, from which
# cmake/MorvListTestSuites.cmake gives a slow suite a CTest entry of its own and every entry its
# cost, so that CTest starts the longest first even in a build that has not run yet.
#
#   python3 tools/source/suite_seconds.py [--least S] BUILD > tests/suite-seconds.txt
#
# Lists the suites that took at least S seconds (default 2), longest first.
import argparse
import glob
import os
import sys
import xml.etree.ElementTree as ET


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('build')
    parser.add_argument('--least', type=float, default=2.0)
    args = parser.parse_args()
    seconds = {}
    for report in glob.glob(os.path.join(args.build, 'test-results', '*', '*.xml')):
        program = os.path.basename(os.path.dirname(report))
        for suite in ET.parse(report).getroot().iter('testsuite'):
            key = (program, suite.get('name'))
            # A sharded suite leaves a report per shard: their times add up.
            seconds[key] = seconds.get(key, 0.0) + float(suite.get('time', 0))
    if not seconds:
        print(f'suite_seconds: no reports in {args.build}/test-results', file=sys.stderr)
        return 1
    print('# program suite seconds: the suites of at least '
          f'{args.least:g} s in a run of scripts/test (tools/source/suite_seconds.py writes it)')
    for (program, suite), s in sorted(seconds.items(), key=lambda kv: -kv[1]):
        if s >= args.least:
            print(f'{program} {suite} {s:.1f}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
