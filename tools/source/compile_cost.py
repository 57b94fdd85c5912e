#!/usr/bin/env python3
# The processor time each source of a build tree takes to compile without the compiler cache, and
# the headers whose includers cost the most: what to look at first when the cold build is slow.
#
#   python3 tools/source/compile_cost.py [--jobs N] [--match REGEX] [--every K] [--headers N] BUILD
#
# BUILD is a configured Ninja tree with compile_commands.json (CMAKE_EXPORT_COMPILE_COMMANDS=ON; a
# built tree for --headers, which reads Ninja's record of the headers each object included). Each
# chosen source is compiled once more, as the tree compiles it but without the launcher (ccache)
# and into a scratch folder, so the tree is left as it was; its user plus system time is read from
# the compiler's own resource use, so it does not depend on what else the machine runs (only the
# wall time does). --match keeps the sources whose path or object path matches (e.g. one
# target's objects: --match morv_fuzz_records), --every K keeps every K-th of
# them (a sample chosen by a hash of the path, so that it stays the same sample when sources are
# added: the total is then given for the sample and scaled by K). --including H keeps the sources
# that include a header whose path ends in H (repeatable; from Ninja's record, so the tree must
# have been built). --save FILE keeps the figures, --load FILE reports saved ones without
# compiling. --sources DIR compiles
# the sources and headers of another checkout (e.g. `git archive` of an earlier commit) with this
# tree's flags and generated files: a before-and-after on one tree.
#
# Prints the sources, dearest first, then the total, then (--headers N) the N headers of src/ and
# tests/ with the largest summed cost of their includers, each with the number of includers.
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time
import zlib
from concurrent.futures import ThreadPoolExecutor


def compile_commands(build):
    with open(os.path.join(build, 'compile_commands.json')) as f:
        return json.load(f)


def bare_command(entry, scratch, index, checkout, sources):
    """The entry's compiler command without the launcher and without the dependency file, writing
    its object into the scratch folder; with `sources`, the checkout's src/ and tests/ replaced by
    that folder's."""
    words = entry['arguments'] if 'arguments' in entry else shlex.split(entry['command'])
    if sources:
        pattern = re.compile(re.escape(checkout) + r'(?=(?:src|tests|bench|fuzz|tools)(?:/|$))')
        words = [pattern.sub(sources.rstrip('/') + '/', w) for w in words]
    if os.path.basename(words[0]) in ('ccache', 'sccache'):
        words = words[1:]
    out, skip = [], 0
    for k, w in enumerate(words):
        if skip:
            skip -= 1
            continue
        if w in ('-MT', '-MF', '-MQ'):
            skip = 1
            continue
        if w in ('-MD', '-MMD'):
            continue
        if w == '-o':
            out += ['-o', os.path.join(scratch, f'{index}.o')]
            skip = 1
            continue
        out.append(w)
    return out


def object_of(entry):
    """The object file the entry writes, as Ninja names it (relative to the tree)."""
    if 'output' in entry:
        return entry['output']
    words = entry['arguments'] if 'arguments' in entry else shlex.split(entry['command'])
    return words[words.index('-o') + 1] if '-o' in words else entry['file']


def measure(command, directory, product):
    started = time.monotonic()
    process = subprocess.Popen(command, cwd=directory, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    errors = process.stderr.read().decode(errors='replace')
    process.stderr.close()
    if os.path.exists(product):
        os.remove(product)
    return usage.ru_utime + usage.ru_stime, time.monotonic() - started, process.returncode, errors


def checkout_of(build):
    """The source folder the tree was configured from."""
    with open(os.path.join(build, 'CMakeCache.txt')) as f:
        for line in f:
            if line.startswith('CMAKE_HOME_DIRECTORY:'):
                return line.split('=', 1)[1].strip()
    return os.path.abspath(os.path.join(build, '..', '..'))


def ninja_deps(build):
    """Object path -> the headers Ninja recorded for it."""
    text = subprocess.run(['ninja', '-C', build, '-t', 'deps'], capture_output=True, text=True, check=True).stdout
    deps, current = {}, None
    for line in text.splitlines():
        if line and not line[0].isspace():
            current = line.split(':', 1)[0]
            deps[current] = []
        elif line.strip() and current is not None:
            deps[current].append(line.strip())
    return deps


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('build')
    parser.add_argument('--jobs', type=int, default=2)
    parser.add_argument('--match', default='')
    parser.add_argument('--every', type=int, default=1)
    parser.add_argument('--headers', type=int, default=0)
    parser.add_argument('--top', type=int, default=25, help='sources listed (all with 0)')
    parser.add_argument('--sources', default='', help="another checkout's sources, compiled instead")
    parser.add_argument('--including', action='append', default=[])
    parser.add_argument('--save', default='')
    parser.add_argument('--load', default='')
    args = parser.parse_args()

    root = checkout_of(args.build) + os.sep
    deps = ninja_deps(args.build) if args.headers or args.including else {}
    entries = [e for e in compile_commands(args.build)
               if re.search(args.match, e['file']) or re.search(args.match, object_of(e))]
    if args.including:
        entries = [e for e in entries
                   if any(h.endswith(tuple(args.including)) for h in deps.get(object_of(e), []))]
    if args.every > 1:
        entries = [e for e in entries if zlib.crc32(e['file'].replace(root, '').encode()) % args.every == 0]
    costs = {}
    failed = 0
    if args.load:
        with open(args.load) as f:
            costs = {k: tuple(v) for k, v in json.load(f).items()}
        entries = []
    sources = os.path.abspath(args.sources) if args.sources else ''
    with tempfile.TemporaryDirectory(prefix='compile_cost.') as scratch, ThreadPoolExecutor(args.jobs) as pool:
        jobs = {pool.submit(measure, bare_command(e, scratch, k, root, sources), e['directory'],
                            os.path.join(scratch, f'{k}.o')): e
                for k, e in enumerate(entries)}
        for future, entry in jobs.items():
            cpu, wall, status, errors = future.result()
            if status != 0:
                failed += 1
                print(f'compile_cost: {entry["file"]} failed:\n{errors[:2000]}', file=sys.stderr)
                continue
            costs[object_of(entry)] = (cpu, wall, entry['file'])
    if args.save:
        with open(args.save, 'w') as f:
            json.dump(costs, f, indent=0)
    ranked = sorted(costs.items(), key=lambda kv: -kv[1][0])
    for _, (cpu, wall, source) in ranked[:args.top or None]:
        print(f'{cpu:7.1f} s  {source.replace(root, "")}')
    total = sum(c for c, _, _ in costs.values())
    print(f'{len(costs)} sources: {total / 60:.1f} processor-minutes'
          + (f' (every {args.every}th: about {total * args.every / 60:.1f} for all {len(costs) * args.every})'
             if args.every > 1 else ''))
    if args.headers:
        per_header = {}
        for obj, headers in deps.items():
            if obj not in costs:
                continue
            for header in headers:
                path = os.path.abspath(os.path.join(args.build, header))
                path = path.replace(root, '')
                if path.startswith(('src/', 'tests/')):
                    count, cost = per_header.get(path, (0, 0.0))
                    per_header[path] = (count + 1, cost + costs[obj][0])
        for path, (count, cost) in sorted(per_header.items(), key=lambda kv: -kv[1][1])[:args.headers]:
            print(f'{cost / 60:7.1f} min  {count:4} includers  {path}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
