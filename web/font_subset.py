#!/usr/bin/env python3
"""Cuts the UI font down to the characters the game can show: every character in the content
(scenes, prefabs, the text table, settings) and in the sources (texts built in code), plus
printable ASCII for numbers and names.

    font_subset.py --font FONT.ttc --out OUT.ttf --chars OUT.txt FOLDER...
"""
import argparse
import pathlib
import subprocess
import sys

SUFFIXES = {".json", ".txt", ".cpp", ".h"}


def characters(folders):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix in SUFFIXES and path.is_file():
                chars.update(path.read_text(encoding="utf-8", errors="ignore"))
    # Control characters are never drawn; the private-use area and surrogates are never text.
    return sorted(c for c in chars if ord(c) >= 0x20 and not 0xD800 <= ord(c) <= 0xF8FF)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--chars", required=True)
    parser.add_argument("folders", nargs="+")
    args = parser.parse_args()
    chars = characters(args.folders)
    pathlib.Path(args.chars).write_text("".join(chars), encoding="utf-8")
    # Debian's fonttools, under Debian's python whatever python comes first on PATH.
    result = subprocess.run(["/usr/bin/python3", "-m", "fontTools.subset", args.font, "--font-number=0", "--text-file=" + args.chars,
                             "--output-file=" + args.out, "--no-hinting", "--desubroutinize"])
    if result.returncode != 0:
        sys.exit("font subset failed")
    print(f"UI font: {len(chars)} characters, {pathlib.Path(args.out).stat().st_size // 1024} KB")


if __name__ == "__main__":
    main()
