"""Cuts the page's fonts down to the characters the game can show, so the first download is small.

    subset_fonts.py --out DIR --text FILE_OR_DIR [--text ...] FONT...

Kept: the twelve languages' alphabets (Basic Latin, Latin-1, Latin Extended-A, basic Cyrillic),
general punctuation, and every character of the given texts (the game's sources with its string
table, the shipped content), each also upper- and lower-cased, since the server's questions may
change without a new build. Each FONT is written to DIR under its own name.
"""
import argparse
import os
import sys

from fontTools import subset

RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x100, 0x17F), (0x400, 0x45F), (0x2010, 0x2027),
          (0x2030, 0x203A), (0x20AC, 0x20AC)]
TEXT_ENDINGS = (".cpp", ".h", ".json", ".txt", ".md")


def texts(paths):
    for path in paths:
        if os.path.isdir(path):
            for folder, _, names in os.walk(path):
                for name in sorted(names):
                    if name.endswith(TEXT_ENDINGS):
                        yield os.path.join(folder, name)
        else:
            yield path


def characters(paths):
    kept = set()
    for low, high in RANGES:
        kept.update(chr(code) for code in range(low, high + 1))
    for path in texts(paths):
        with open(path, encoding="utf-8", errors="ignore") as text:
            for character in text.read():
                if character.isprintable():
                    kept.add(character)
    for character in list(kept):
        kept.update(character.upper() + character.lower())
    return sorted(ord(c) for c in kept if len(c) == 1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--text", action="append", required=True)
    parser.add_argument("fonts", nargs="+")
    options = parser.parse_args()
    unicodes = characters(options.text)
    os.makedirs(options.out, exist_ok=True)
    settings = subset.Options()
    settings.hinting = False  # drawn at the device's density, where hints change little
    settings.desubroutinize = True
    # fontTools keeps the usual layout features by default (kerning, ligatures, marks, local forms),
    # all the twelve languages' Latin and Cyrillic need; the rest is a tenth of each face's bytes.
    settings.name_IDs = ["*"]
    settings.notdef_outline = True
    for font_file in options.fonts:
        font = subset.load_font(font_file, settings)
        subsetter = subset.Subsetter(settings)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        out = os.path.join(options.out, os.path.basename(font_file))
        subset.save_font(font, out + ".part", settings)
        os.replace(out + ".part", out)
        print(f"subset_fonts: {os.path.basename(font_file)} {os.path.getsize(font_file)} -> "
              f"{os.path.getsize(out)} bytes ({len(unicodes)} characters)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
