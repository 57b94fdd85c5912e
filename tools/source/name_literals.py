#!/usr/bin/env python3
# Counts property names spelt as string literals where a name constant of core/PropertyName.h
# belongs: notifications, the names a setter raises, annotation rows, binding rows, error and
# cache rows. A literal counts when its text is the name of a property some class declares (a
# Q_PROPERTY, a declaration form of core/PropertyDeclaration.h, a QIV_PROPERTY_NAME) and it does
# not stand where a name is only text (a catalogue key, an XML element, a message).
#
#   python3 tools/source/name_literals.py [--list] [--by-file] FOLDER...
#
# Prints the count per folder and per kind of position; --list prints each literal with its file
# and line, --by-file the count per file. The declared names are collected from all of src/. The
# scan is lexical, comments are skipped.
import argparse
import collections
import os
import re
import sys

COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
LITERAL = re.compile(r'(?:QStringLiteral\(\s*|QLatin1String\(\s*|QLatin1StringView\(\s*|QString\(\s*|u)?"([A-Za-z_]\w*)"(?:_s|_L1)?\)?')
MACRO = re.compile(r'\b(QIV_[A-Z_]+|Q_PROPERTY)\(')
IDENTIFIER = re.compile(r'[A-Za-z_]\w*')
# Calls whose string arguments are texts rather than property names.
TEXT_CALLS = re.compile(
    r'\b(FromCatalogue|tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|Get|GetString|arg|qWarning|qDebug|qInfo|'
    r'qCritical|Element|Attribute|ElementRow|AttributeRow|Child|Section|startElement|writeStartElement|'
    r'writeAttribute|writeTextElement|attribute|hasAttribute|name|Q_ARG|Q_RETURN_ARG|QIV_PROPERTY_NAME|'
    # the annotation helpers of the classes, whose arguments are catalogue keys and groups
    r'Field|shownWithExtensions|location|callId|chimeField|classField|extensionList|authentication)\s*\($')
# Macro arguments that name a family of properties rather than one (`Greeting` of GreetingPromptID).
FAMILY_MACROS = {'QIV_TELEPHONE_PROMPT_SLOT', 'QIV_SIP_PROMPT'}


def strip_comments(text):
    """The text with comments blanked (strings kept), so that offsets and lines stay."""
    out = []
    pos = 0
    while pos < len(text):
        m = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?\*/', re.S).search(text, pos)
        if not m:
            out.append(text[pos:])
            break
        out.append(text[pos:m.start()])
        token = m.group(0)
        if token.startswith('//') or token.startswith('/*'):
            out.append(re.sub(r'[^\n]', ' ', token))
        else:
            out.append(token)
        pos = m.end()
    return ''.join(out)


def arguments(text, open_at):
    """The top-level arguments of the call whose '(' is at `open_at`."""
    depth = 0
    args = []
    current = []
    k = open_at
    while k < len(text):
        c = text[k]
        if c == '"':
            end = STRING.match(text, k)
            if end:
                current.append(end.group(0))
                k = end.end()
                continue
        if c in '([{':
            depth += 1
            if depth > 1:
                current.append(c)
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                args.append(''.join(current).strip())
                return args
            current.append(c)
        elif c == ',' and depth == 1:
            args.append(''.join(current).strip())
            current = []
        else:
            current.append(c)
        k += 1
    return args


def declared_names(src):
    names = set()
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            text = strip_comments(open(os.path.join(root, name), encoding='utf-8').read())
            for m in MACRO.finditer(text):
                if text[:m.start()].rstrip().endswith('#define'):
                    continue
                args = arguments(text, m.end() - 1)
                if m.group(1) == 'Q_PROPERTY':
                    p = re.match(r'(.+?)\s+(\w+)\s+READ\b', args[0] if args else '', re.S)
                    if p:
                        names.add(p.group(2))
                    continue
                if m.group(1) in FAMILY_MACROS:
                    continue
                for arg in args:
                    if IDENTIFIER.fullmatch(arg):
                        names.add(arg)
    # Words of the forms themselves, never property names.
    return names - {'OWN', 'NONCONST', 'OVERRIDE', 'CONST_OVERRIDE', 'GET_OVERRIDE', 'CONST_GET_OVERRIDE',
                    'TRACKED', 'UNTRACKED', 'QUIET', 'override', 'const', 'bool', 'int', 'double', 'QString',
                    'qint32', 'qint64', 'quint32', 'QColor', 'QDateTime', 'QDate', 'QTime', 'QBrush', 'QStringList',
                    'QUuid', 'QByteArray', 'QVariant', 'QImage', 'QPixmap', 'QIcon', 'float', 'uint'}


NOTIFICATION = {'TrackPropertyChanged', 'RaisePropertyChanged', 'SetProperty', 'SetViewState', 'RaiseDependents',
                'PropertyChanged', 'StoreQuietly', 'raiseOnOwner', 'raiseOnExtensions', 'storeValue'}
BINDING = {'Bind', 'BindStored', 'Step', 'ChildListStep', 'ApplyStep', 'ValueListStep', 'BindWhenPresent', 'BindColor',
           'SampledWith', 'RoundTrip', 'Part', 'EditedPart', 'Of', 'Read'}
ERROR = {'ResolveById', 'MemberFailure', 'ValidationResult', 'QStringList', 'UniqueInOwnerAttribute', 'DataError'}
PATH = {'ShownWhile', 'VisibilityControlledAttribute', 'Lookup', 'lookupOver', 'ItemLookupFieldAttribute'}


def openers(tail):
    """The brackets open at the end of `tail`, innermost first: (bracket, word before it, text before it)."""
    out = []
    depth = 0
    for k in range(len(tail) - 1, -1, -1):
        c = tail[k]
        if c in ')]}':
            depth += 1
        elif c in '([{':
            if depth == 0:
                m = re.search(r'([A-Za-z_]\w*)\s*(?:<[^<>()]*>)?\s*$', tail[:k])
                out.append((c, m.group(1) if m else None, tail[:k]))
                if len(out) == 3:
                    break
            else:
                depth -= 1
    return out


def position(before):
    """The kind of name position a literal with the text `before` in front of it stands in."""
    tail = before[-600:]
    if re.search(r'(\+|#\w+|")\s*$', tail):
        return None  # a part of a longer text
    found = openers(tail)
    call = None
    if found:
        bracket, word, front = found[0]
        if bracket == '(' and word:
            call = word
        elif bracket == '{':
            outer = found[1] if len(found) > 1 else None
            if outer and outer[0] == '(' and outer[1] and (outer[1] in NOTIFICATION or outer[1].startswith('QIV_')):
                call = outer[1]
            elif re.search(r'[{,]\s*$', front) and re.match(r'\{\s*$', tail[len(front):]):
                call = '{row'
            elif word:
                call = word
    if call and TEXT_CALLS.search(call + '('):
        return None
    if call and (call.endswith('_AS') or call == 'QIV_COMPUTED_AS'):
        return None  # the getter's expression
    if re.search(r'[=!]=\s*$', before):
        return 'comparison'
    if call is None:
        return 'other'
    if call in NOTIFICATION or call.startswith('QIV_'):
        return 'notification'
    if call in BINDING:
        return 'binding'
    if call == '{row':
        return 'annotation'
    if call in ERROR:
        return 'error'
    if re.search(r'\.(ItemDisplayMemberPath|SortMemberPath)\s*=\s*$', before) or re.search(
            r'(->|\.)\s*(TrackPropertyChanged|RaisePropertyChanged)\s*\([^()]*$', before):
        return 'other object'  # a name of the items shown or of the object called
    if call in PATH or re.search(r'\.(ItemsSourceMemberPath|IgnoreMemberPath|CollectionFilterPath)\s*=\s*$', before):
        return 'path'
    return 'other'


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--list', action='store_true')
    parser.add_argument('--by-file', action='store_true')
    parser.add_argument('--by-area', action='store_true', help='per folder under the given one, the device files apart')
    parser.add_argument('--src', default='src')
    parser.add_argument('folders', nargs='+')
    args = parser.parse_args()
    names = declared_names(args.src)
    by_folder = collections.Counter()
    by_kind = collections.Counter()
    by_file = collections.Counter()
    total = 0
    for folder in args.folders:
        paths = [folder] if os.path.isfile(folder) else [
            os.path.join(root, name) for root, _, files in os.walk(folder) for name in sorted(files)]
        for path in sorted(paths):
            if not path.endswith(('.h', '.cpp')):
                continue
            text = strip_comments(open(path, encoding='utf-8').read())
            for m in LITERAL.finditer(text):
                word = m.group(1)
                before = text[:m.start()]
                if re.search(r'#\s*(include|define)[^\n]*$', before):
                    continue
                kind = position(before)
                if kind is None or (word not in names and kind != 'notification'):
                    continue
                total += 1
                folder_key = os.path.dirname(path)
                if args.by_area:
                    rest = os.path.relpath(path, folder).split(os.sep)
                    folder_key = rest[0] if len(rest) > 1 else '.'
                    if rest[0] == 'devices' and len(rest) == 2 and rest[1].startswith('Device'):
                        folder_key = 'devices/Device*'
                by_folder[folder_key] += 1
                by_kind[kind] += 1
                by_file[path] += 1
                if args.list:
                    line = before.count('\n') + 1
                    print(f'{path}:{line}: {kind}: {m.group(0)}')
    if args.by_file:
        for path, n in sorted(by_file.items()):
            print(f'{n:5} {path}')
    for folder, n in sorted(by_folder.items()):
        print(f'{n:5} {folder}')
    print('kinds: ' + ', '.join(f'{kind} {n}' for kind, n in sorted(by_kind.items())))
    print(f'{total} property-name literals')
    return 0


if __name__ == '__main__':
    sys.exit(main())
