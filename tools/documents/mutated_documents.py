# Writes mutated copies of the root document's fuzz seeds, the same ones on every run, for
# DocumentReadCompare: a reader change that must change nothing is run before and after over
# them and the outputs compared.
#
#   python3 tools/documents/mutated_documents.py SEEDS OUT GENERAL REPEATS
#
# OUT/general: GENERAL documents with one to three mutations each (values, attributes removed,
# renamed, reordered or given twice, bytes, elements removed or doubled, deep nesting).
# OUT/repeats: REPEATS documents whose device parts that the device reader checks (zones,
# triggers, audio feeds, equalisers, bands, SIP extensions; in a document without them, any
# element) carry an attribute twice, mixed with refused values, deep nesting and repeats elsewhere,
# in either order: the first error must stay the first. SEEDS may be a folder of side documents
# alone (no file over 10,000 bytes, no fixture.xml).
import os, random, re, sys


def general(seeds_dir, out_dir, count):
    os.makedirs(out_dir, exist_ok=True)
    seeds = []
    for name in sorted(os.listdir(seeds_dir)):
        with open(os.path.join(seeds_dir, name), 'rb') as f:
            seeds.append((name, f.read()))
    # Mostly the big documents, where there are any: a folder of side documents has none.
    big = [s for s in seeds if len(s[1]) > 10000] or seeds
    rng = random.Random(16)
    attr_re = re.compile(rb'\s([A-Za-z_][\w.:-]*)="([^"<]*)"')
    tag_re = re.compile(rb'<([A-Za-z_][\w.:-]*)([^<>]*?)(/?)>')
    bad_values = [b'', b'x', b'-1', b'1.5', b'99999999999', b'True', b'false', b'&#1;', b' 3 ', b'NaN', b'1e400',
                  b'-0', b'0x10', b'\xc3\xa9', b'\xff', b'&amp;', b'2147483648', b'-2147483649', b'  ', b'1,2', b'None']
    def attrs(t):
        return list(attr_re.finditer(t))
    def tags(t):
        return list(tag_re.finditer(t))
    def mutate(t):
        kind = rng.randrange(11)
        if kind == 0:  # an attribute given twice, later in the same element
            ts = [m for m in tags(t) if attr_re.search(m.group(2))]
            m = rng.choice(ts); a = rng.choice(attrs(m.group(2)))
            ins = m.start(2) + len(m.group(2)) - (0 if m.group(2)[-1:] != b' ' else 1)
            return t[:ins] + b' ' + a.group(1) + b'="' + rng.choice(bad_values + [a.group(2)]) + b'"' + t[ins:]
        if kind == 1 or kind == 2:  # a value replaced
            a = rng.choice(attrs(t))
            return t[:a.start(2)] + rng.choice(bad_values) + t[a.end(2):]
        if kind == 3:  # an attribute removed
            a = rng.choice(attrs(t))
            return t[:a.start()] + t[a.end():]
        if kind == 4:  # an attribute renamed to another of its element's
            ts = [m for m in tags(t) if len(attrs(m.group(2))) >= 2]
            m = rng.choice(ts); aa = attrs(m.group(2)); a, b = rng.sample(aa, 2)
            s = m.start(2)
            return t[:s + a.start(1)] + b.group(1) + t[s + a.end(1):]
        if kind == 5:  # attributes of one element reordered
            ts = [m for m in tags(t) if len(attrs(m.group(2))) >= 2]
            m = rng.choice(ts); aa = [x.group(0) for x in attrs(m.group(2))]; rng.shuffle(aa)
            return t[:m.start(2)] + b''.join(aa) + (b' ' if m.group(3) else b'') + t[m.end(2):]
        if kind == 6:  # a byte changed
            i = rng.randrange(len(t))
            return t[:i] + bytes([rng.choice(b'<>"=/ a0&\x01\xc3')]) + t[i + 1:]
        if kind == 7:  # an empty element removed
            ms = [m for m in tags(t) if m.group(3)]
            m = rng.choice(ms)
            return t[:m.start()] + t[m.end():]
        if kind == 8:  # an empty element doubled
            ms = [m for m in tags(t) if m.group(3)]
            m = rng.choice(ms)
            return t[:m.end()] + m.group(0) + t[m.end():]
        if kind == 9:  # an attribute name changed
            a = rng.choice(attrs(t))
            return t[:a.start(1)] + rng.choice([b'Level', b'XLevel', b'PagingBoost', b'ID', b'Zz', a.group(1) + b'Level', a.group(1)[:-1]]) + t[a.end(1):]
        if kind == 10:  # deep nesting inside an element
            ms = [m for m in tags(t) if not m.group(3) and not m.group(0).startswith(b'</')]
            m = rng.choice(ms); d = rng.choice([3, 60, 300])
            return t[:m.end()] + b'<n>' * d + b'</n>' * d + t[m.end():]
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


def repeats(seeds_dir, out_dir, count):
    os.makedirs(out_dir, exist_ok=True)
    # The fixture sites' root documents where the folder has them, else every seed in it.
    names = [n for n in ('fixture.xml', 'every-record.xml', 'fixture-small.xml') if os.path.exists(os.path.join(seeds_dir, n))]
    seeds = [open(os.path.join(seeds_dir, n), 'rb').read() for n in (names or sorted(os.listdir(seeds_dir)))]
    rng = random.Random(1616)
    attr_re = re.compile(rb'\s([A-Za-z_][\w.:-]*)="([^"<]*)"')
    part_re = re.compile(rb'<(Zone|trigger|ChannelDescription|EQ|band|sip_extension)(\s[^<>]*?)(/?)>')
    any_re = re.compile(rb'<([A-Za-z_][\w.:-]*)(\s[^<>]*?)(/?)>')
    def dup(t, regex):
        ms = [m for m in regex.finditer(t) if attr_re.search(m.group(2))]
        if not ms: return t
        m = rng.choice(ms); aa = list(attr_re.finditer(m.group(2))); a = rng.choice(aa)
        at = m.start(2) + rng.choice([x.end() for x in aa])
        return t[:at] + b' ' + a.group(1) + b'="' + rng.choice([a.group(2), b'x', b'']) + b'"' + t[at:]
    def badvalue(t):
        ms = list(attr_re.finditer(t))
        a = rng.choice(ms)
        return t[:a.start(2)] + rng.choice([b'blink', b'x', b'', b'1.5', b'99999999999']) + t[a.end(2):]
    def zonevalue(t):
        ms = [m for m in re.finditer(rb'ActivationType="[^"]*"', t)]
        if not ms: return badvalue(t)
        m = rng.choice(ms)
        return t[:m.start()] + b'ActivationType="blink"' + t[m.end():]
    def deep(t):
        ms = [m for m in any_re.finditer(t) if not m.group(3)]
        m = rng.choice(ms); d = rng.choice([250, 300])
        return t[:m.end()] + b'<n>' * d + b'</n>' * d + t[m.end():]
    def otherdup(t):
        return dup(t, any_re)
    for i in range(count):
        t = rng.choice(seeds)
        parts = part_re if part_re.search(t) else any_re  # side documents have no zones or triggers
        ops = [lambda t: dup(t, parts)] + rng.sample([badvalue, zonevalue, deep, otherdup, lambda t: dup(t, parts)], rng.choice([0, 1, 1, 2]))
        rng.shuffle(ops)
        for op in ops:
            try:
                t = op(t)
            except IndexError:  # nothing for it to change: a small document without the element
                pass
        open(os.path.join(out_dir, '%05d.xml' % i), 'wb').write(t)


if __name__ == '__main__':
    seeds, out = sys.argv[1], sys.argv[2]
    general(seeds, os.path.join(out, 'general'), int(sys.argv[3]))
    repeats(seeds, os.path.join(out, 'repeats'), int(sys.argv[4]))
