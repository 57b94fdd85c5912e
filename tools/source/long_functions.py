#!/usr/bin/env python3
# Lists the functions longer than a limit (120 lines unless told) in the C++ sources under the
# given folders, longest first, and exits non-zero when there is one. scripts/test runs it over
# src/, so that no function there grows past the limit again.
#
#   python3 tools/source/long_functions.py [--limit N] FOLDER...
#
# A function's length runs from the line of its name to its closing brace. The scan is lexical, not
# a compiler's: comments, literals and preprocessor lines are blanked, then each brace at namespace
# or class scope is a function body when what comes before it ends like a declarator (a closing
# parenthesis, qualifiers, a trailing return type) or a constructor's initialiser list. Lambdas and
# local classes count as part of the function around them; a lambda at namespace scope counts as a
# function of its own.
import argparse
import bisect
import os
import re
import sys

SOURCE_SUFFIXES = ('.cpp', '.h', '.hpp', '.cc')

CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# (path, function): the long functions that a change under way replaces, each with that change.
ALLOWED: set[tuple[str, str]] = set()


# Comments, raw and plain string literals, character literals and preprocessor lines (with their
# continuations), in one pass.
LEXICAL_NOISE = re.compile(
    r'//[^\n]*|/\*.*?\*/|(?<![\w])R"([^()\\ ]{0,16})\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"'
    r"|(?<![\w])'(?:[^'\\\n]|\\.)*'|^[ \t]*#(?:[^\n]*\\\n)*[^\n]*",
    re.S | re.M)


def blank(text):
    """The text with comments, string and character literals and preprocessor lines turned to
    spaces, line breaks kept, so that positions and line numbers stay those of the source."""
    return LEXICAL_NOISE.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)


DECLARATOR_END = re.compile(
    r'\)\s*(?:(?:const|volatile|noexcept(?:\s*\([^()]*\))?|override|final|mutable|&&|&)\s*)*'
    r'(?:->\s*[^;{}]+)?\s*(?:requires\s+[^;{}]+)?$')
INIT_LIST = re.compile(r'\)\s*(?:noexcept\s*)?:(?!:)')
LEADING_TEMPLATE = re.compile(r'^\s*template\s*<')
TYPE_HEAD = re.compile(r'^\s*(?:typedef\s+)?(?:class|struct|union|enum)\b')
NAMESPACE_HEAD = re.compile(r'^\s*(?:inline\s+)?namespace\b|^\s*extern\s*$')


def strip_template(header):
    m = LEADING_TEMPLATE.match(header)
    while m:
        depth, k = 0, m.end() - 1
        while k < len(header):
            if header[k] == '<':
                depth += 1
            elif header[k] == '>':
                depth -= 1
                if depth == 0:
                    break
            k += 1
        header = header[k + 1:]
        m = LEADING_TEMPLATE.match(header)
    return header


def function_name(header):
    """The qualified name before the parameter list: the identifier (with its scopes, operator or
    destructor mark) right before the first parenthesis at the header's own depth."""
    depth = 0
    for k, c in enumerate(header):
        if c == '<':
            depth += 1
        elif c == '>' and depth > 0:
            depth -= 1
        elif c == '(' and depth == 0:
            m = re.search(r'((?:[A-Za-z_]\w*\s*(?:<[^()]*>)?\s*::\s*)*~?\s*(?:operator\s*[^\s(]+|[A-Za-z_]\w*|\]))\s*$', header[:k])
            if m:
                return re.sub(r'\s+', '', m.group(1)), m.start(1) + len(m.group(1)) - len(m.group(1).lstrip())
            return '<lambda>', k
    return '<unnamed>', 0


BRACES = re.compile(r'[{}]')
STOPS = re.compile(r'[;{}]')


def match_brace(code, i):
    """The position of the brace that closes the one at i."""
    depth = 0
    for m in BRACES.finditer(code, i):
        depth += 1 if m.group() == '{' else -1
        if depth == 0:
            return m.start()
    return len(code) - 1


def functions(code):
    """(name, first line, last line) of each function body in the blanked code."""
    found = []
    newlines = [m.start() for m in re.finditer(r'\n', code)]

    def line_of(pos):
        return bisect.bisect_left(newlines, pos) + 1

    n = len(code)
    header_start = 0
    scopes = []  # the closing positions of the namespace and class scopes we are inside
    i = 0
    while True:
        m = STOPS.search(code, i)
        if not m:
            break
        i = m.start()
        c = m.group()
        if c != '{':
            if scopes and i == scopes[-1]:
                scopes.pop()
            header_start = i + 1
            i += 1
            continue
        header = code[header_start:i]
        flat = ' '.join(header.split())
        bare = strip_template(flat)
        end = match_brace(code, i)
        if NAMESPACE_HEAD.match(bare) or (TYPE_HEAD.match(bare) and '(' not in bare.split(':')[0]):
            scopes.append(end)
            header_start = i + 1
            i += 1
            continue
        init = INIT_LIST.search(flat)
        before = flat[-1:]
        if init and (before.isalnum() or before in '_>'):
            # A member's brace initialiser in a constructor's list: the header goes on.
            i = end + 1
            continue
        if DECLARATOR_END.search(flat) or init:
            name, at = function_name(header)
            found.append((name, line_of(min(header_start + at, n - 1)), line_of(end)))
        i = end + 1
        header_start = i
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--limit', type=int, default=120)
    parser.add_argument('folders', nargs='+')
    args = parser.parse_args()
    long_ones, allowed = [], []
    for folder in args.folders:
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    code = blank(f.read())
                for fn, first, last in functions(code):
                    length = last - first + 1
                    if length > args.limit:
                        own = (os.path.relpath(os.path.abspath(path), CHECKOUT).replace(os.sep, '/'), fn) in ALLOWED
                        (allowed if own else long_ones).append((length, path, fn, first))
    for length, path, fn, first in sorted(long_ones, key=lambda e: (-e[0], e[1], e[3])):
        print(f'{length:5} {path}:{first}: {fn}', flush=True)
    for length, path, fn, first in sorted(allowed, key=lambda e: (-e[0], e[1], e[3])):
        print(f'{length:5} {path}:{first}: {fn} (allowed until its change lands: see ALLOWED)', flush=True)
    if long_ones:
        print(f'{len(long_ones)} function(s) over {args.limit} lines: split them into named steps or rows',
              file=sys.stderr)
    return 1 if long_ones else 0


if __name__ == '__main__':
    sys.exit(main())
