# Writes mutated copies of the JSON reader's fuzz seeds, the same ones on every run, for
# DocumentReadCompare: a change to the JSON reader that must change nothing is run before and
# after over them and the outputs compared.
#
#   python3 tools/documents/mutated_json.py SEEDS OUT COUNT
#
# Each text gets one to three mutations: values replaced by values of other kinds, members
# removed, given twice, renamed (other letter case, another member's name, unknown), moved,
# nested deeply, bytes changed, the text cut short.
import os, random, re, sys


def main(seeds_dir, out_dir, count):
    os.makedirs(out_dir, exist_ok=True)
    seeds = []
    for name in sorted(os.listdir(seeds_dir)):
        with open(os.path.join(seeds_dir, name), 'rb') as f:
            seeds.append((name, f.read()))
    big = [s for s in seeds if len(s[1]) > 10000]
    rng = random.Random(84)
    # A member with a scalar value: "Name":value
    member_re = re.compile(rb'"([A-Za-z_][A-Za-z0-9_]*)":("(?:[^"\\]|\\.)*"|-?[0-9][0-9.eE+-]*|true|false|null)')
    key_re = re.compile(rb'"([A-Za-z_][A-Za-z0-9_]*)":')
    values = [b'null', b'true', b'false', b'0', b'-1', b'1', b'1.5', b'-0.0', b'2147483648', b'-2147483649',
              b'4294967296', b'18446744073709551616', b'1e400', b'1e-400', b'""', b'"x"', b'" 12 "', b'"True"',
              b'"NaN"', b'"Infinity"', b'"1,2"', b'"BGM, AnalogIn"', b'"bgm"', b'"00000000-0000-0000-0000-000000000000"',
              b'"2024-01-02T03:04:05Z"', b'"1.02:03:04"', b'"\\u0000"', b'"\\ud800"', b'"\xc3\xa9"', b'[]', b'{}',
              b'[1,2]', b'{"a":1}', b'"AAAA"', b'9007199254740993', b'0.1']
    def members(t):
        return list(member_re.finditer(t))
    def keys(t):
        return list(key_re.finditer(t))
    def mutate(t):
        kind = rng.randrange(12)
        if kind <= 2:  # a value replaced
            m = rng.choice(members(t))
            return t[:m.start(2)] + rng.choice(values) + t[m.end(2):]
        if kind == 3:  # a member removed
            m = rng.choice(members(t))
            end = m.end() + 1 if t[m.end():m.end() + 1] == b',' else m.end()
            return t[:m.start()] + t[end:]
        if kind == 4:  # a member given twice
            m = rng.choice(members(t))
            return t[:m.end()] + b',' + m.group(0) + t[m.end():]
        if kind == 5:  # a name in other letters
            k = rng.choice(keys(t))
            name = k.group(1)
            other = rng.choice([name.lower(), name.upper(), name[:1].lower() + name[1:], name.swapcase()])
            return t[:k.start(1)] + other + t[k.end(1):]
        if kind == 6:  # a name made another member's, or unknown
            k = rng.choice(keys(t))
            other = rng.choice([rng.choice(keys(t)).group(1), b'Unknown', k.group(1) + b'X', b'id', b'ID'])
            return t[:k.start(1)] + other + t[k.end(1):]
        if kind == 7:  # a member with a variant of its name beside it
            m = rng.choice(members(t))
            name = m.group(1)
            return t[:m.end()] + b',"' + name.lower() + b'":' + rng.choice(values) + t[m.end():]
        if kind == 8:  # deep nesting in an unknown member or a value
            m = rng.choice(members(t))
            d = rng.choice([3, 100, 130, 2000])
            deep = b'[' * d + b']' * d if rng.random() < 0.5 else b'{"a":' * d + b'1' + b'}' * d
            if rng.random() < 0.5:
                return t[:m.end()] + b',"Deep":' + deep + t[m.end():]
            return t[:m.start(2)] + deep + t[m.end(2):]
        if kind == 9:  # a byte changed
            i = rng.randrange(len(t))
            return t[:i] + bytes([rng.choice(b'{}[]",:0a\\\x01\xc3\xff ')]) + t[i + 1:]
        if kind == 10:  # the text cut short
            return t[:rng.randrange(len(t))]
        if kind == 11:  # two members of one object swapped
            ms = members(t)
            a = rng.choice(ms)
            near = [m for m in ms if m.start() > a.end() and m.start() - a.end() < 400]
            if not near:
                return t
            b = rng.choice(near)
            return t[:a.start()] + b.group(0) + t[a.end():b.start()] + a.group(0) + t[b.end():]
        return t
    for i in range(count):
        name, t = rng.choice(big if rng.random() < 0.8 else seeds)
        for _ in range(rng.choice([1, 1, 2, 3])):
            try:
                t = mutate(t)
            except (ValueError, IndexError):
                pass
        with open(os.path.join(out_dir, '%05d-%s' % (i, name)), 'wb') as f:
            f.write(t)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]))
