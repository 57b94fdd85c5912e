#!/usr/bin/env python3
# How long a build tree's full build would take on N processors: the tree's own steps and their
# dependencies (build.ninja), each step as long as it took when the tree was built (.ninja_log, or
# a file of the compilers' processor times), played out as Ninja runs them, at most N at once and
# each pool at most its depth. What a cold build costs on a machine of another size, measured on a
# shared one: build the tree without the compiler cache at a few jobs, then ask for 8.
#
#   python3 tools/source/build_schedule.py [--jobs N] [--times FILE] [--pool NAME=DEPTH] BUILD
#
# --times FILE: lines "<user s> <system s> <wall s> <output>" (the processor time of each compile
# and link, which does not depend on what else the machine ran; a launcher that runs each command
# under `/usr/bin/time -f "%U %S %e <output>"`, tools/source/timed_step, writes them); steps not
# in it take their .ninja_log time. --pool NAME=DEPTH gives a pool the depth the machine replayed
# would have (scripts/test sizes morv_compile and morv_link by its processors and memory; the
# tree's own depths are those of the machine it was configured on). Prints the processor time of all steps, the estimated wall time on N processors, the
# longest chain of steps (the least the build can take with any number of processors), and how
# long N processors stood idle waiting on that chain.
import argparse
import heapq
import os
import re
import sys


def logical_lines(path):
    with open(path) as f:
        text = f.read()
    text = text.replace('$\n', '')
    for line in text.split('\n'):
        yield line


def split_paths(text):
    """Ninja's space-separated paths, with $ escapes."""
    out, current, i = [], [], 0
    while i < len(text):
        c = text[i]
        if c == '$' and i + 1 < len(text):
            current.append(text[i + 1])
            i += 2
            continue
        if c == ' ':
            if current:
                out.append(''.join(current))
                current = []
        else:
            current.append(c)
        i += 1
    if current:
        out.append(''.join(current))
    return out


def parse(build):
    """Edges: (outputs, inputs, rule, pool) with inputs explicit, implicit and order-only."""
    edges, pools = [], {}
    files = [os.path.join(build, 'build.ninja')]
    seen = set()
    while files:
        path = files.pop()
        if path in seen or not os.path.exists(path):
            continue
        seen.add(path)
        current = None
        rule_pool, rule_name = {}, None
        for line in logical_lines(path):
            if line.startswith(('include ', 'subninja ')):
                files.append(os.path.join(build, line.split(' ', 1)[1].strip()))
                current = None
            elif line.startswith('pool '):
                current = ('pool', line[5:].strip())
            elif line.startswith('rule '):
                rule_name = line[5:].strip()
                current = ('rule', rule_name)
            elif line.startswith('build '):
                body = line[6:]
                # The colon that ends the outputs is the first one not escaped.
                m = re.search(r'(?<!\$):', body)
                outs, rest = body[:m.start()], body[m.end():]
                outs = split_paths(outs.replace(' | ', ' '))
                rest = rest.strip()
                rule, _, ins = rest.partition(' ')
                ins = ins.replace(' || ', ' ').replace(' |@ ', ' ').replace(' | ', ' ')
                edge = {'outs': [o for o in outs if o != '|'], 'ins': [i for i in split_paths(ins) if i not in ('|', '||', '|@')],
                        'rule': rule, 'pool': None}
                edges.append(edge)
                current = ('build', edge)
            elif line.startswith('  ') and current:
                key, _, value = line.strip().partition(' = ')
                if current[0] == 'pool' and key == 'depth':
                    pools[current[1]] = int(value)
                elif current[0] == 'rule' and key == 'pool':
                    rule_pool[current[1]] = value.strip()
                elif current[0] == 'build' and key == 'pool':
                    current[1]['pool'] = value.strip()
            elif not line.strip():
                pass
            else:
                current = None
        for edge in edges:
            if edge['pool'] is None and edge['rule'] in rule_pool:
                edge['pool'] = rule_pool[edge['rule']]
    return edges, pools


def ninja_log(build):
    times = {}
    with open(os.path.join(build, '.ninja_log')) as f:
        for line in f:
            if line.startswith('#'):
                continue
            parts = line.rstrip('\n').split('\t')
            if len(parts) == 5:
                times[parts[3]] = (int(parts[1]) - int(parts[0])) / 1000.0
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('build')
    parser.add_argument('--jobs', type=int, default=8)
    parser.add_argument('--times', default='')
    parser.add_argument('--pool', action='append', default=[], help='NAME=DEPTH, e.g. morv_link=4')
    parser.add_argument('--target', default='all')
    args = parser.parse_args()

    edges, pools = parse(args.build)
    for p in args.pool:
        name, _, depth = p.partition('=')
        pools[name] = int(depth)
    pools['console'] = 1
    logged = ninja_log(args.build)
    measured = {}
    if args.times:
        with open(args.times) as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 4:
                    measured[parts[3]] = float(parts[0]) + float(parts[1])
    producer = {}
    for k, e in enumerate(edges):
        for o in e['outs']:
            producer[o] = k
    # What the target needs.
    wanted, stack = set(), []
    for k, e in enumerate(edges):
        if args.target in e['outs']:
            stack.append(k)
    while stack:
        k = stack.pop()
        if k in wanted:
            continue
        wanted.add(k)
        for i in edges[k]['ins']:
            if i in producer:
                stack.append(producer[i])
    duration = {}
    for k in wanted:
        e = edges[k]
        if e['rule'] == 'phony':
            duration[k] = 0.0
            continue
        d = None
        for o in e['outs']:
            rel = o
            if o in measured:
                d = measured[o]
                break
        if d is None:
            d = max([logged.get(o, 0.0) for o in e['outs']] + [0.0])
        duration[k] = d
    deps = {k: {producer[i] for i in edges[k]['ins'] if i in producer and producer[i] in wanted} for k in wanted}
    users = {k: [] for k in wanted}
    for k, ds in deps.items():
        for d in ds:
            users[d].append(k)
    # Longest chain.
    order, indegree = [], {k: len(deps[k]) for k in wanted}
    ready = [k for k in wanted if indegree[k] == 0]
    while ready:
        k = ready.pop()
        order.append(k)
        for u in users[k]:
            indegree[u] -= 1
            if indegree[u] == 0:
                ready.append(u)
    finish = {}
    for k in order:
        finish[k] = duration[k] + max((finish[d] for d in deps[k]), default=0.0)
    chain_end = max(finish, key=finish.get)
    chain = []
    k = chain_end
    while True:
        chain.append(k)
        if not deps[k]:
            break
        k = max(deps[k], key=lambda d: finish[d])
    # Ninja's play: ready steps start in the order of the manifest, as processors and pools allow.
    remaining = {k: len(deps[k]) for k in wanted}
    ready = [k for k in wanted if remaining[k] == 0]
    heapq.heapify(ready)
    running, now, busy, in_pool = [], 0.0, 0, {}
    waiting = []
    done = 0
    while done < len(wanted):
        started = True
        while started:
            started = False
            held = []
            while ready:
                k = heapq.heappop(ready)
                if duration[k] == 0.0:
                    heapq.heappush(running, (now, k))
                    started = True
                    continue
                pool = edges[k]['pool']
                if busy >= args.jobs or (pool in pools and in_pool.get(pool, 0) >= pools[pool]):
                    held.append(k)
                    continue
                busy += 1
                if pool:
                    in_pool[pool] = in_pool.get(pool, 0) + 1
                heapq.heappush(running, (now + duration[k], k))
                started = True
            for k in held:
                heapq.heappush(ready, k)
            if busy >= args.jobs:
                break
        end, k = heapq.heappop(running)
        now = max(now, end)
        if duration[k] > 0.0:
            busy -= 1
            pool = edges[k]['pool']
            if pool:
                in_pool[pool] -= 1
        done += 1
        for u in users[k]:
            remaining[u] -= 1
            if remaining[u] == 0:
                heapq.heappush(ready, u)
    total = sum(duration.values())
    print(f'{len([k for k in wanted if duration[k] > 0])} steps, {total / 60:.1f} processor-minutes')
    print(f'on {args.jobs} processors: {now / 60:.1f} min ({now:.0f} s; all busy would be {total / args.jobs:.0f} s)')
    print(f'longest chain: {finish[chain_end]:.0f} s')
    for k in reversed(chain):
        if duration[k] >= 1.0:
            print(f'  {duration[k]:6.1f} s  {edges[k]["outs"][0]}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
