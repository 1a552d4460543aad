#!/usr/bin/env python3
"""Include graph of the desktop program (app/).

Reads every #include in app/**/*.{h,cpp}, resolves it the way the compiler
does (the including file's folder first, then app/; angle includes from app/
only) and keeps the includes that land on a file of app/. Headers of the core,
of Qt and of the system are not edges.

Prints the folder graph (folder -> folder, number of include lines), every
include that runs from a lower layer up to a higher one, every folder cycle
and every file cycle; exits with 1 when there is any of the last three.

  scripts/include-graph.py [--app DIR] [--dot]

--dot prints the folder graph as Graphviz dot on stdout (the findings go to
stderr). The layer order is the VARNO_LAYERS list of app/CMakeLists.txt.
"""
import argparse
import os
import re
import sys
from collections import defaultdict

CODE = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
# Folders outside the layer chain, with the layer they sit on.
SIDE = {"pdfplugin": "print"}
LIMIT = 200  # cycles listed per kind at most
TOP = "(app)"  # files directly in app/, e.g. a main.cpp: may include anything


def read_layers(app):
    text = open(os.path.join(app, "CMakeLists.txt"), encoding="utf-8").read()
    match = re.search(r"set\(\s*VARNO_LAYERS\s+([^)]*)\)", text)
    if not match:
        sys.exit("include-graph: no set(VARNO_LAYERS ...) in app/CMakeLists.txt")
    return match.group(1).split()


def allowed_targets(layers):
    """Folder -> the folders its files may include."""
    allowed = {layer: set(layers[: i + 1]) for i, layer in enumerate(layers)}
    for folder, base in SIDE.items():
        allowed[folder] = allowed[base] | {folder}
    allowed[TOP] = set(allowed) | {TOP}
    return allowed


def folder_of(rel):
    return rel.split("/", 1)[0] if "/" in rel else TOP


def scan(app):
    """The code files and their includes (source, line number, target), all
    paths relative to app/."""
    sources, edges = [], []
    for root, dirs, names in os.walk(app):
        dirs.sort()
        for name in sorted(names):
            if not name.endswith(CODE):
                continue
            path = os.path.join(root, name)
            source = os.path.relpath(path, app)
            sources.append(source)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    quote, included = match.groups()
                    places = [root, app] if quote == '"' else [app]
                    for place in places:
                        candidate = os.path.normpath(os.path.join(place, included))
                        if os.path.isfile(candidate):
                            target = os.path.relpath(candidate, app)
                            if not target.startswith(".."):
                                edges.append((source, number, target))
                            break
    return sources, edges


def cycles(graph, limit):
    """Every simple cycle, each once, starting at its smallest node."""
    found = []
    for start in sorted(graph):
        path, todo = [start], [iter(sorted(graph[start]))]
        while todo and len(found) < limit:
            for child in todo[-1]:
                if child == start:
                    found.append(path + [start])
                elif child > start and child not in path and child in graph:
                    path.append(child)
                    todo.append(iter(sorted(graph[child])))
                    break
            else:
                todo.pop()
                path.pop()
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--app", default=os.path.join(here, "..", "app"))
    parser.add_argument("--dot", action="store_true", help="print the folder graph as dot")
    args = parser.parse_args()
    app = os.path.abspath(args.app)
    layers = read_layers(app)
    allowed = allowed_targets(layers)

    sources, edges = scan(app)
    present = {folder_of(source) for source in sources}
    files, folders, count, upward = defaultdict(set), defaultdict(set), defaultdict(int), []
    for source, number, target in edges:
        files[source].add(target)
        src, dst = folder_of(source), folder_of(target)
        if src == dst:
            continue
        folders[src].add(dst)
        count[src, dst] += 1
        if src in allowed and dst not in allowed[src]:
            upward.append(f"app/{source}:{number}: includes {target} ({src} -> {dst} runs up)")

    report = sys.stderr if args.dot else sys.stdout
    if args.dot:
        order = {f: i for i, f in enumerate(layers + list(SIDE) + [TOP])}
        print("digraph app {\n  node [shape=box];  // base at the bottom: an arrow up is a fault")
        for folder in sorted(present, key=lambda f: order.get(f, 99)):
            print(f'  "{folder}"{"" if folder in allowed else " [color=red]"};')
        for (src, dst), n in sorted(count.items(), key=lambda e: (order.get(e[0][0], 99), e[0][1])):
            style = "" if dst in allowed.get(src, ()) else ", color=red"
            print(f'  "{src}" -> "{dst}" [label={n}{style}];')
        print("}")
    else:
        print(f"Folder graph of {app} (layers lowest first: {' '.join(layers)}):")
        for (src, dst), n in sorted(count.items()):
            print(f"  {src} -> {dst} ({n})")

    problems = [f"folder {f}/ has no layer" for f in sorted(present - set(allowed))]
    problems += sorted(upward)
    for kind, graph in (("folder", folders), ("file", files)):
        found = cycles(graph, LIMIT)
        problems += [f"{kind} cycle: " + " -> ".join(c) for c in found]
        if len(found) == LIMIT:
            problems.append(f"(more {kind} cycles not listed)")
    print(f"{len(sources)} files, {len(edges)} includes within app/, {len(problems)} problem(s)",
          file=report)
    for problem in problems:
        print("  " + problem, file=report)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
