#!/usr/bin/env python3
"""The structure figures of src/: how much the main window holds, how much its host
adapters forward into it, which include circles cross rooms, bare update numbers in
the tools and parts reaching into their owner's members.

    scripts/structure-figures.py [repo-root]

A room is a folder below src/ (tools/<tool> and mainwindow/<part> count one each).
An include circle is a set of files (a header and its source count as one) that reach
each other through their includes; one that spans two rooms ties them both ways.
"""
import os
import re
import sys
from collections import defaultdict

root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
src = os.path.join(root, "src")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def sources():
    for base, _, files in os.walk(src):
        for name in files:
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(base, name), src)


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def room(rel):
    parts = rel.split("/")
    if len(parts) > 2 and parts[0] in ("tools", "mainwindow"):
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else "."


def window_methods():
    text = strip_comments(read(os.path.join(src, "mainwindow/shell/hdrmainwindow.h")))
    body = text[text.index("class HDRMainWindow") :]
    body = body[: body.index("\n};")]
    count = 0
    for line in body.splitlines():
        line = line.strip()
        if not line or line.startswith(("#", "Q_OBJECT", "signals", "public", "protected", "private", "enum")):
            continue
        if "std::function" in line or "=" in line.split("(")[0]:
            continue
        if re.match(r"^(virtual\s+|static\s+|explicit\s+|Q_INVOKABLE\s+)*[~A-Za-z_][\w:<>,*& ]*\(", line):
            count += 1
    return count


FORWARD = re.compile(r"(?:^|[^\w>.])(?:w|window)(?:\.|->)|\bm_pWindow->")


def adapters():
    rows = []
    for rel in sorted(sources()):
        if rel.startswith("mainwindow/") and rel.endswith("host.cpp") and "mainwindow" in os.path.basename(rel):
            rows.append((rel, len(FORWARD.findall(strip_comments(read(os.path.join(src, rel)))))))
    return rows


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def include_circles():
    files = set(sources())
    unit = lambda rel: os.path.splitext(rel)[0]
    graph = defaultdict(set)
    for rel in files:
        here = os.path.dirname(rel)
        for inc in INCLUDE.findall(read(os.path.join(src, rel))):
            target = inc if inc in files else os.path.normpath(os.path.join(here, inc))
            if target in files and unit(target) != unit(rel):
                graph[unit(rel)].add(unit(target))
    # Tarjan's strongly connected components, iteratively.
    index, low, stack, on, comps, counter = {}, {}, [], set(), [], [0]
    nodes = {unit(f) for f in files}
    for start in sorted(nodes):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on.add(start)
        while work:
            node, it = work[-1]
            advanced = False
            for nxt in it:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter[0]
                    counter[0] += 1
                    stack.append(nxt)
                    on.add(nxt)
                    work.append((nxt, iter(sorted(graph[nxt]))))
                    advanced = True
                    break
                if nxt in on:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                comp = []
                while True:
                    top = stack.pop()
                    on.discard(top)
                    comp.append(top)
                    if top == node:
                        break
                if len(comp) > 1:
                    comps.append(sorted(comp))
    return comps


def bare_updates():
    hits = []
    pattern = re.compile(r"\b(?:Sig)?Update\w*\(\s*\d+\s*[,)]")
    for rel in sorted(sources()):
        if rel.startswith("tools/"):
            for n, line in enumerate(strip_comments(read(os.path.join(src, rel))).splitlines(), 1):
                if pattern.search(line):
                    hits.append(f"{rel}:{n}")
    return hits


def owner_reaches():
    hits = []
    pattern = re.compile(r"\bm_p(?:Window|Owner|Player|Parent|Host|Dialog|MainWindow)\w*->m_\w+")
    for rel in sorted(sources()):
        if rel.startswith("mainwindow/"):
            continue
        for n, line in enumerate(strip_comments(read(os.path.join(src, rel))).splitlines(), 1):
            if pattern.search(line):
                hits.append(f"{rel}:{n}")
    return hits


def main():
    print(f"HDRMainWindow methods declared: {window_methods()}")
    rows = adapters()
    print(f"forwarding calls into the window, {len(rows)} adapters, {sum(n for _, n in rows)} in all:")
    for rel, n in rows:
        print(f"  {n:4d}  {rel}")
    comps = include_circles()
    across = [c for c in comps if len({room(u) for u in c}) > 1]
    print(f"include circles: {len(comps)} (files {sum(len(c) for c in comps)}), across rooms: {len(across)}")
    for c in comps:
        rooms = sorted({room(u) for u in c})
        print(f"  {len(c):3d} files, rooms {', '.join(rooms)}: {' '.join(c[:6])}{' …' if len(c) > 6 else ''}")
    bare = bare_updates()
    print(f"bare update numbers in tools/: {len(bare)}" + "".join(f"\n  {h}" for h in bare))
    reaches = owner_reaches()
    print(f"owner reaches (a part reading its owner's members): {len(reaches)}" + "".join(f"\n  {h}" for h in reaches))
    lines = sum(read(os.path.join(src, rel)).count("\n") for rel in sources())
    print(f"lines in src/: {lines}")


if __name__ == "__main__":
    main()
