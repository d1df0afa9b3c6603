#!/usr/bin/env python3
"""The naming rules clang-tidy cannot state: no type carries a platform prefix (T, Tfrm,
R before a capital), and a header holding a QObject class is named after one of them.
Prints one line per finding; exit status 1 when there is one.
    scripts/check-names.py FILE..."""
import os
import re
import sys

STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
# Platform-style type names: T or Tfrm for a class, R for a record, then a capital.
PREFIXED = re.compile(r"\b(?:Tfrm[A-Z]\w*|T[A-Z][a-z]\w*|R[A-Z][a-z]\w*)\b")
QOBJECT_CLASS = re.compile(r"^(?:class|struct)\s+(\w+)[^;{]*\{\s*\n\s*Q_OBJECT", re.M)


def findings(path, text):
    for number, line in enumerate(text.splitlines(), 1):
        for name in PREFIXED.findall(STRING.sub('""', line)):
            yield f"{path}:{number}: '{name}' carries a type prefix; name it for what it is"
    if path.endswith(".h"):
        classes = QOBJECT_CLASS.findall(text)
        stem = os.path.splitext(os.path.basename(path))[0]
        if classes and stem not in classes:
            yield f"{path}: holds {', '.join(classes)}; a header is named after the class it holds"


def main(paths):
    found = [f for p in paths for f in findings(p, open(p, encoding="utf-8").read())]
    print("\n".join(found) if found else f"names: {len(paths)} files without type prefixes, headers named after their classes")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
