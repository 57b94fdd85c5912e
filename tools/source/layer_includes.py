#!/usr/bin/env python3
# Checks that no layer includes a header of a layer above it, and exits non-zero naming each
# include that does. The build runs it before it compiles a layer (cmake/MorvTargets.cmake,
# morv_check_layer_includes), so an upward include fails the build where it is written, also in
# a shared-library build, where the link would not notice it.
#
#   python3 tools/source/layer_includes.py [--stamp FILE] LAYER=DIR,DIR:BELOW,BELOW ...
#
# Each LAYER names its folders under src/ and the layers it may include (the ones it links, and
# theirs). An include counts when its first folder is a folder of some layer: "config/x.h" from a
# source of morv_core is an upward include, "QObject" or <memory> are none. Includes are read
# from every line that starts with #include, quoted or angled; a relative include ("../x.h") that
# leaves its own layer's folders is refused as well.
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*["<]([^">]+)[">]', re.M)
SOURCE_SUFFIXES = ('.cpp', '.h', '.hpp', '.cc', '.inc')


def parse_layer(text):
    name, _, rest = text.partition('=')
    dirs, _, below = rest.partition(':')
    return name, [d for d in dirs.split(',') if d], [b for b in below.split(',') if b]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--root', default='.', help='the source tree (holds src/)')
    parser.add_argument('--stamp', help='written when every include is allowed')
    parser.add_argument('layers', nargs='+')
    args = parser.parse_args()

    if args.stamp and os.path.exists(args.stamp):
        os.remove(args.stamp)
    layers = [parse_layer(text) for text in args.layers]
    owner = {}
    for name, dirs, _ in layers:
        for folder in dirs:
            owner[folder.split('/')[1]] = name
    allowed = {name: {name, *below} for name, _, below in layers}

    problems = []
    for name, dirs, _ in layers:
        for folder in dirs:
            for base, _, files in os.walk(os.path.join(args.root, folder)):
                for file in sorted(files):
                    if not file.endswith(SOURCE_SUFFIXES):
                        continue
                    path = os.path.join(base, file)
                    with open(path, encoding='utf-8', errors='replace') as source:
                        text = source.read()
                    for match in INCLUDE.finditer(text):
                        included = match.group(1)
                        if included.startswith('.'):
                            target = os.path.relpath(os.path.normpath(os.path.join(base, included)),
                                                     os.path.join(args.root, 'src'))
                        else:
                            target = included
                        layer = owner.get(target.split('/')[0])
                        if layer is None or layer in allowed[name]:
                            continue
                        line = text.count('\n', 0, match.start()) + 1
                        where = os.path.relpath(path, args.root)
                        problems.append(f'{where}:{line}: includes "{included}" of {layer}, '
                                        f'a layer above {name} (it may include '
                                        f'{", ".join(sorted(allowed[name]))})')
    if problems:
        print('\n'.join(problems), file=sys.stderr)
        print(f'{len(problems)} upward include(s): move the code to the layer it needs, or '
              'declare what the lower layer needs in it', file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, 'w', encoding='utf-8') as stamp:
            stamp.write('ok\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())
