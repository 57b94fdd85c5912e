#!/usr/bin/env python3
# Measures how much hand-written code the XML elements take per field: the code lines of the
# element serializers under src/model/xml (every folder but common/, which holds the reading and
# writing engine and the row kinds themselves) divided by the fields their rows and hand code
# handle. Prints the figure overall and per file, worst first.
#
#   python3 tools/source/xml_lines_per_field.py [--top N] [--limit X] [FOLDER]
#
# How it counts (lexically, not as a compiler would):
# - A code line is a line with anything left once comments, string and character literals and
#   preprocessor lines (includes, the header guard) are blanked. Braces and namespace lines count.
# - A row table's declaration is not code: the lines of an `XmlRowTable<R>::Of(...)` call, of a
#   `XmlRowTuple(...)` (rows not gathered into a table: the root document's parts) and of an
#   element registration (`MORV_XML_ELEMENT(...)` and its other forms), from the line it opens on to its closing
#   parenthesis. A line is part of a declaration when the declaration opens on it or covers its
#   first character.
# - The fields of a file are its rows plus the record fields its hand code handles: each row of a
#   table (an argument of the call that is a call or braced value itself, so neither the element's
#   name nor its `describe` function) counts once, and every record field (a name a record's
#   Fields() lists, under src/model/records) the hand code reaches as `.Name`, `->Name` or
#   `&Record::Name` counts once more when no row of the same file names it.
# - Headers count with their sources: an element's code is all of it.
#
# --limit makes the exit status non-zero when the overall figure is above X.
import argparse
import os
import re
import sys

CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCE_SUFFIXES = ('.cpp', '.h')
ENGINE_FOLDER = 'common'

LEXICAL_NOISE = re.compile(
    r'//[^\n]*|/\*.*?\*/|(?<![\w])R"([^()\\ ]{0,16})\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"'
    r"|(?<![\w])'(?:[^'\\\n]|\\.)*'|^[ \t]*#(?:[^\n]*\\\n)*[^\n]*",
    re.S | re.M)

# Where a declaration of rows opens: the position of its opening parenthesis is the match's end - 1.
DECLARATION_OPENERS = re.compile(r'XmlRowTable<[^;{}]*?>::Of\s*\(|\bXmlRowTuple\s*\(|\bMORV_XML_\w*ELEMENT\w*\s*\(')
RECORD_FIELD = re.compile(r'\bv\("(\w+)"')
FIELD_IN_ROW = re.compile(r'&\s*[\w:]+::(\w+)\b')
FIELD_IN_CODE = re.compile(r'(?:\.|->)\s*(\w+)\b|&\s*[\w:]+::(\w+)\b')


def blank(text):
    """Comments, literals and preprocessor lines as spaces; line breaks and positions kept."""
    return LEXICAL_NOISE.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)


def record_fields(root):
    names = set()
    for folder, _, files in os.walk(os.path.join(root, 'src', 'model', 'records')):
        for name in files:
            if name.endswith('.h'):
                with open(os.path.join(folder, name), encoding='utf-8') as f:
                    names.update(RECORD_FIELD.findall(f.read()))
    return names


def closing(code, opening):
    """The position of the bracket that closes the one at `opening`."""
    depth = 0
    for i in range(opening, len(code)):
        c = code[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                return i
    return len(code) - 1


def top_level_arguments(code, opening, end):
    """The arguments of the call whose parenthesis opens at `opening` and closes at `end`."""
    arguments, depth, start = [], 0, opening + 1
    angle = 0
    for i in range(opening + 1, end):
        c = code[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif c == '<' and depth == 0 and re.match(r'\w', code[i - 1] if i else ' '):
            angle += 1 # a template argument list: attribute<XmlForms::Name<X>>(...)
        elif c == '>' and depth == 0 and angle:
            angle -= 1
        elif c == ',' and depth == 0 and not angle:
            arguments.append(code[start:i])
            start = i + 1
    arguments.append(code[start:end])
    return [a.strip() for a in arguments]


def is_row(argument):
    # A row is made by a call or given as a braced value; the element's name is a literal (blanked
    # here) and `describe` a function's name or a lambda.
    return bool(argument) and not argument.startswith('[') and ('(' in argument or '{' in argument)


def measure(path, fields_of_records):
    with open(path, encoding='utf-8') as f:
        code = blank(f.read())
    spans, rows, row_fields = [], 0, set()
    for opener in DECLARATION_OPENERS.finditer(code):
        opening = opener.end() - 1
        end = closing(code, opening)
        spans.append((opener.start(), end))
        arguments = top_level_arguments(code, opening, end)
        macro = opener.group(0).split('(')[0].strip()
        if macro.startswith('MORV_XML'):
            if macro.endswith('_OF') or '_OF_' in macro:
                continue # a table made elsewhere: its rows are counted there
            # The record (and the `readable` check) come before the table's arguments.
            arguments = arguments[2 if macro.endswith('_READ') else 1:]
        rows += sum(1 for a in arguments if is_row(a))
        row_fields.update(FIELD_IN_ROW.findall(code[opener.start():end + 1]))

    lines, hand_fields, offset = 0, set(), 0
    for line in code.split('\n'):
        start, stop = offset, offset + len(line)
        offset = stop + 1
        stripped = line.strip()
        if not stripped:
            continue
        first = start + (len(line) - len(line.lstrip()))
        declared = any(a <= first <= b or start <= a <= stop for a, b in spans)
        if declared:
            continue
        lines += 1
        for m in FIELD_IN_CODE.finditer(line):
            name = m.group(1) or m.group(2)
            if name in fields_of_records and name not in row_fields:
                hand_fields.add(name)
    return lines, rows + len(hand_fields)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('folder', nargs='?', default=os.path.join(CHECKOUT, 'src', 'model', 'xml'))
    parser.add_argument('--top', type=int, default=15, help='the worst files to list (0: all)')
    parser.add_argument('--limit', type=float, help='fail when the overall figure is above this')
    args = parser.parse_args()

    fields_of_records = record_fields(CHECKOUT)
    results = []
    for folder, dirs, files in os.walk(args.folder):
        dirs[:] = sorted(d for d in dirs if not (folder == args.folder and d == ENGINE_FOLDER))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(folder, name)
                lines, fields = measure(path, fields_of_records)
                results.append((os.path.relpath(path, args.folder), lines, fields))

    # A header and its source are one element's code.
    elements = {}
    for path, lines, fields in results:
        key = os.path.splitext(path)[0]
        total = elements.setdefault(key, [0, 0])
        total[0] += lines
        total[1] += fields
    total_lines = sum(v[0] for v in elements.values())
    total_fields = sum(v[1] for v in elements.values())
    overall = total_lines / total_fields if total_fields else float('inf')
    print(f'{total_lines} code lines / {total_fields} fields = {overall:.2f} lines per field '
          f'({len(elements)} elements)')
    ranked = sorted(elements.items(), key=lambda kv: (-(kv[1][0] / max(kv[1][1], 1)), kv[0]))
    shown = ranked if args.top == 0 else ranked[:args.top]
    for key, (lines, fields) in shown:
        print(f'  {lines / max(fields, 1):6.2f}  {lines:5d} lines  {fields:4d} fields  {key}')
    if args.limit is not None and overall > args.limit:
        print(f'above the limit of {args.limit}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
