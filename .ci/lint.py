#!/usr/bin/env python3
"""Keeps the tree's two layering rules; run by `./dev lint` and `./dev test`.

1. Files are opened, read and written only by the file module (platform/core/Files.cpp), and JSON text is
   parsed only by the JSON module (platform/data/Json.cpp): no file stream, fopen, raw open, file copy or
   JSON parse call anywhere else.
2. An include never climbs a floor: a folder includes only its own floor and the floors below it, in the
   order the root CMakeLists.txt builds them (VANTOR_FOLDERS: platform, foundation, assets, board, play, ...).
3. Built-in content stays well-formed after merges: no JSON object under content/ names a key twice (the
   game's reader keeps the last one silently), and the rows of a table under content/tables/ have distinct
   "id"s.

Tests and benchmarks are outside both rules. Each finding is printed as "file:line: what"; the exit status
is 1 when there is any, 0 when there is none.

    lint.py [--root DIR]
"""

import argparse
import json
import os
import re
import sys

SOURCE_ENDINGS = (".cpp", ".h", ".hpp", ".cc", ".inl")
OUTSIDE_THE_RULES = {"tests", "bench", "build", "cmake", ".git", ".ci"}
FILE_MODULE = "platform/core/Files.cpp"
JSON_MODULE = "platform/data/Json.cpp"

FILE_ACCESS = [
    (re.compile(r"#\s*include\s*<fstream>"), "includes <fstream>"),
    (re.compile(r"\b(?:std::)?(?:basic_)?[io]?fstream\b"), "uses a file stream"),
    (re.compile(r"\b(?:std::)?f(?:re|d)?open\s*\("), "calls fopen"),
    (re.compile(r"(?<![\w.>])::open\s*\("), "calls open()"),
    (re.compile(r"\bcopy_file\s*\("), "copies a file"),
]
JSON_PARSE = [
    (re.compile(r"\b(?:json|Json|OrderedJson|ordered_json|basic_json<[^>]*>|J)::(?:parse|accept)\s*\("),
     "parses JSON"),
]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')


def floors(root):
    """The top-level folders in build order, from the root CMakeLists.txt's VANTOR_FOLDERS."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8", errors="replace") as f:
        text = f.read()
    found = re.search(r"set\(\s*VANTOR_FOLDERS(.*?)\)", text, re.S)
    if not found:
        sys.exit("lint: the root CMakeLists.txt has no VANTOR_FOLDERS list")
    order = []
    for entry in found.group(1).split():
        top = entry.split("/")[0]
        if top not in order:
            order.append(top)
    return order


def code_only(text):
    """The text with comments and the insides of string and character literals blanked, lines kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join("\n" if ch == "\n" else " " for ch in text[i:end]))
            i = end
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_end = text.find("(", i + 2)
            delimiter = text[i + 2:open_end] if open_end >= 0 else ""
            close = text.find(")" + delimiter + '"', open_end + 1) if open_end >= 0 else -1
            end = n if close < 0 else close + len(delimiter) + 2
            out.append('""' + "".join("\n" if ch == "\n" else " " for ch in text[i + 2:end]))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * max(0, min(j, n) - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def lint_file(root, relative, order, findings):
    top = relative.split("/")[0]
    with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as f:
        raw = f.read()
    raw_lines = raw.split("\n")
    code_lines = code_only(raw).split("\n")
    here = order.index(top) if top in order else len(order)
    for number, (line, code) in enumerate(zip(raw_lines, code_lines), start=1):
        where = f"{relative}:{number}"
        include = INCLUDE.match(line)
        if include and code.lstrip().startswith("#"):
            target = include.group(1)
            if target in order and order.index(target) > here:
                findings.append(f"{where}: includes {target}/, a floor above {top}/ "
                                f"(floors from the bottom: {', '.join(order)})")
        if relative != FILE_MODULE:
            for pattern, what in FILE_ACCESS:
                if pattern.search(code):
                    findings.append(f"{where}: {what}; files go through {FILE_MODULE[:-4]}.h")
        if relative != JSON_MODULE:
            for pattern, what in JSON_PARSE:
                if pattern.search(code):
                    findings.append(f"{where}: {what}; JSON text goes through {JSON_MODULE[:-4]}.h")


def lint_content(root, findings):
    content = os.path.join(root, "content")
    for folder, subfolders, files in os.walk(content):
        subfolders.sort()
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")

            def no_twice(pairs, relative=relative):
                seen = set()
                for key, _ in pairs:
                    if key in seen:
                        findings.append(f"{relative}: the key \"{key}\" stands twice in one object")
                    seen.add(key)
                return dict(pairs)

            try:
                with open(path, encoding="utf-8-sig") as f:
                    document = json.load(f, object_pairs_hook=no_twice)
            except ValueError as error:
                findings.append(f"{relative}: not JSON ({error})")
                continue
            if relative.startswith("content/tables/") and isinstance(document, dict):
                for table, rows in document.items():
                    if not isinstance(rows, list):
                        continue
                    ids = [row["id"] for row in rows if isinstance(row, dict) and "id" in row]
                    for twice in sorted({i for i in ids if ids.count(i) > 1}, key=str):
                        findings.append(f"{relative}: table \"{table}\" has the id {twice} more than once")


def main():
    parser = argparse.ArgumentParser(description="Checks file access, JSON parsing and include floors.")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        help="the source tree (default: the one holding this script)")
    root = parser.parse_args().root
    order = floors(root)
    findings = []
    for folder, subfolders, files in os.walk(root):
        relative_folder = os.path.relpath(folder, root).replace(os.sep, "/")
        if relative_folder == ".":
            subfolders[:] = sorted(d for d in subfolders if d not in OUTSIDE_THE_RULES and not d.startswith("build"))
            continue
        subfolders.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                lint_file(root, f"{relative_folder}/{name}", order, findings)
    lint_content(root, findings)
    for finding in findings:
        print(finding)
    if findings:
        print(f"lint: {len(findings)} finding(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
