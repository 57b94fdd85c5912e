#!/usr/bin/env python3
# Counts the hand-written writable Q_PROPERTYs of the configuration classes and, among them, the
# plain ones: a setter whose body is one store-and-raise through SetProperty or SetViewState (the value given,
# stored in one member and raised under the property's own name), which the one-line declaration
# of core/PropertyDeclaration.h says instead. Lists each plain one with its getter's shape: `plain`
# when the getter answers the member as stored (QIV_PROPERTY), `shown` when it does more
# (QIV_SHOWN).
#
#   python3 tools/source/plain_setters.py [--list] FOLDER...
#
# The scan is lexical: a setter is found inline in the class's header or as `Class::Setter` in the
# source beside it.
import argparse
import os
import re
import sys

PROPERTY = re.compile(r'Q_PROPERTY\(\s*(.+?)\s+(\w+)\s+READ\s+(\w+)\s+WRITE\s+(\w+)[^)]*\)')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)


def body_of(text, start):
    """The text between the brace at or after `start` and its match."""
    open_at = text.find('{', start)
    semicolon = text.find(';', start)
    if open_at < 0 or (0 <= semicolon < open_at):
        return None
    depth = 0
    for k in range(open_at, len(text)):
        if text[k] == '{':
            depth += 1
        elif text[k] == '}':
            depth -= 1
            if depth == 0:
                return text[open_at + 1:k]
    return None


def definition(name, cls, header, source, params=True):
    """The body of `name`: inline in the header or `cls::name` in the source."""
    for text, pattern in ((header, rf'[\s*&>]{name}\s*\([^;{{]*\)\s*(?:const\s*)?(?:override\s*)?(?:final\s*)?\{{'),
                          (source, rf'\b{cls}::{name}\s*\([^;{{]*\)\s*(?:const\s*)?\{{')):
        if not text:
            continue
        m = re.search(pattern, text)
        if m:
            return body_of(text, m.end() - 1)
    return None


def flat(body):
    return ''.join(body.split())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--list', action='store_true')
    parser.add_argument('folders', nargs='+')
    args = parser.parse_args()
    writable = 0
    plain = []
    for folder in args.folders:
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith('.h'):
                    continue
                path = os.path.join(root, name)
                header = COMMENT.sub('', open(path, encoding='utf-8').read())
                source_path = path[:-2] + '.cpp'
                source = COMMENT.sub('', open(source_path, encoding='utf-8').read()) if os.path.exists(source_path) else ''
                cls_match = re.search(r'\bclass\s+(\w+)\s*(?:final\s*)?:', header)
                cls = cls_match.group(1) if cls_match else ''
                for m in PROPERTY.finditer(header):
                    _, prop, getter, setter = m.groups()
                    writable += 1
                    body = definition(setter, cls, header, source)
                    if body is None:
                        continue
                    store = re.fullmatch(
                        r'(SetProperty|SetViewState)\((m_\w+),value,(?:QStringLiteral\("(\w+)"\)|(k\w+))(,\{[^{}]*\})?\);', flat(body))
                    if not store or (store.group(3) and store.group(3) != prop):
                        continue
                    member = store.group(2)
                    get = definition(getter, cls, header, source)
                    shape = 'plain' if get is not None and flat(get) == f'return{member};' else 'shown'
                    kind = 'tracked' if store.group(1) == 'SetProperty' else 'untracked'
                    plain.append((path, prop, member, shape, kind, store.group(5) or ''))
    if args.list:
        for path, prop, member, shape, kind, deps in plain:
            print(f'{path}: {prop} ({member}, {shape}, {kind}){" raises " + deps[1:] if deps else ""}')
    tracked = [p for p in plain if p[4] == 'tracked']
    print(f'{writable} hand-written writable Q_PROPERTYs; plain store-and-raise setters: {len(tracked)} through '
          f'SetProperty ({sum(1 for p in tracked if p[3] == "plain")} of them with a plain getter), '
          f'{len(plain) - len(tracked)} through SetViewState')
    return 0


if __name__ == '__main__':
    sys.exit(main())
