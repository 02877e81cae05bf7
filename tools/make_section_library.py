#!/usr/bin/env python3
"""Builds the twelve section library files data/*.WAL from the section tables in data/tables/.

    python3 tools/make_section_library.py           write the files and print a summary of the checks
    python3 tools/make_section_library.py --check   rebuild in memory and compare with the files in data/;
                                                    exit 1 when a file differs or is missing

Every row is checked before anything is written: properties positive, and the copied table
values against the section's outline (straight faces, flange and web tapers, root and toe
radii) integrated here; tees cut from I-sections against half of their parent, tall tees
against their published values. A failed check stops the run with exit status 2.
File format: line 1 the row count, line 2 a header (skipped by the reader), then one row per
line: the family's numbers, two blanks and the blank-free name.
"""

import argparse
import csv
import math
import sys
from decimal import Decimal
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLES = ROOT / "data" / "tables"
OUTPUT = ROOT / "data"

MAX_ROWS = 52            # the list menu holds at most 52 items
MAX_NAME_FIELD = 20      # text of a row after its last number, blanks included
NAME_SEPARATOR = "  "
TOLERANCE = 0.02         # outline against table, tee against half its parent
TALL_TEE_INERTIA_TOLERANCE = 0.03  # tall tees against their published second moments
MASS_PER_AREA = Decimal("0.785")   # kg/m per cm2 of steel at 7850 kg/m3
ARC_STEPS = 256          # chords per rounded corner when integrating an outline

INP_SLOPE = 0.14         # inner flange faces of INP: 14 %

# Equal and unequal angles shipped (EN 10056-1 series, 20x20 to 200x200): the sizes in
# common use, at most 40 of each so that their list fits the work area in four columns.
EQUAL_ANGLES = [
    "20x20x3", "25x25x3", "30x30x3", "30x30x4", "35x35x4", "40x40x4", "40x40x5",
    "45x45x5", "50x50x5", "50x50x6", "60x60x5", "60x60x6", "60x60x8",
    "70x70x6", "70x70x7", "70x70x8", "75x75x6", "75x75x8", "80x80x8", "80x80x10",
    "90x90x7", "90x90x8", "90x90x10", "100x100x8", "100x100x10", "100x100x12",
    "110x110x10", "120x120x10", "120x120x12", "130x130x12", "140x140x12",
    "150x150x10", "150x150x12", "150x150x15", "160x160x16", "180x180x16",
    "180x180x18", "200x200x16", "200x200x18", "200x200x20", 
]
UNEQUAL_ANGLES = [
    "30x20x3", "30x20x4", "40x25x4", "45x30x4", "50x30x5", "60x30x5", "60x40x5",
    "60x40x6", "65x50x5", "70x50x6", "75x50x6", "75x50x8", "80x40x6", "80x60x7",
    "100x50x6", "100x50x8", "100x65x7", "100x65x8", "100x65x10", "100x75x8", "100x75x10",
    "100x75x12", "120x80x8", "120x80x10", "120x80x12", "125x75x8", "125x75x10", "125x75x12",
    "150x75x10", "150x75x12", "150x90x10", "150x90x12", "150x90x15",
    "150x100x10", "150x100x12", "200x100x10", "200x100x12", "200x100x15", "200x150x12",
    "200x150x15",
]

# Channels whose centroid distance e is taken from the outline instead of the table.
CHANNEL_E_FROM_OUTLINE = {
    "UPN50": "no source gives e",
    "UPN65": "no source gives e",
    "UPN80": "the table's 1.42 cm disagrees with the outline by 2.3 %",
}

I_COLUMNS = "h bf tw tf r [cm], alfa [rad], A [cm2], Jx Jy [cm4], 0 0, name"
CHANNEL_COLUMNS = "h bf tw tf r [cm], alfa [rad], A [cm2], Jx Jy [cm4], 0 0 0, e from web back [cm], name"
TEE_COLUMNS = ("h bf tw tf r [cm], e from flange face [cm], alfa beta [rad], A [cm2], "
               "Jx Jy [cm4], 0, name")


# ---------------------------------------------------------------- numbers

def copied(value):
    """A Decimal as the files hold it: a plain decimal numeral, no exponent, no trailing zeros."""
    text = format(value.normalize(), "f")
    return "0" if text == "-0" else text


def computed(value, digits=4):
    """A computed property rounded to the given significant digits."""
    return copied(Decimal(f"{value:.{digits - 1}e}"))


def angle(value):
    return copied(Decimal(f"{value:.6f}"))


def decimals(value, places):
    return copied(Decimal(f"{value:.{places}f}"))


def read_table(name):
    with open(TABLES / name, newline="", encoding="utf-8") as stream:
        return list(csv.DictReader(stream))


def number(row, key):
    """The Decimal of a table cell, or None when the cell is empty."""
    cell = row.get(key, "")
    return Decimal(cell) if cell else None


def cm(row, key):
    return number(row, key) / 10


# ---------------------------------------------------------------- outlines

def unit(x, y):
    length = math.hypot(x, y)
    return x / length, y / length


def rounded_outline(corners):
    """Points of a closed counter-clockwise outline from its corners (x, y, radius) in mm.

    A corner with a radius is replaced by the arc tangent to both faces: a convex corner
    loses material (toe radius), a re-entrant one gains it (root fillet)."""
    count = len(corners)
    points, tangent_lengths = [], []
    for i, (x, y, radius) in enumerate(corners):
        if radius == 0:
            points.append((x, y))
            tangent_lengths.append(0.0)
            continue
        back = unit(corners[i - 1][0] - x, corners[i - 1][1] - y)
        ahead = unit(corners[(i + 1) % count][0] - x, corners[(i + 1) % count][1] - y)
        opening = math.acos(max(-1.0, min(1.0, back[0] * ahead[0] + back[1] * ahead[1])))
        tangent = radius / math.tan(opening / 2)
        tangent_lengths.append(tangent)
        bisector = unit(back[0] + ahead[0], back[1] + ahead[1])
        centre_distance = radius / math.sin(opening / 2)
        cx, cy = x + centre_distance * bisector[0], y + centre_distance * bisector[1]
        start = math.atan2(y + tangent * back[1] - cy, x + tangent * back[0] - cx)
        end = math.atan2(y + tangent * ahead[1] - cy, x + tangent * ahead[0] - cx)
        sweep = math.remainder(end - start, 2 * math.pi)
        for step in range(ARC_STEPS + 1):
            a = start + sweep * step / ARC_STEPS
            points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    for i in range(count):
        j = (i + 1) % count
        face = math.hypot(corners[j][0] - corners[i][0], corners[j][1] - corners[i][1])
        if tangent_lengths[i] + tangent_lengths[j] > face + 1e-9:
            raise ValueError(f"radii of corners {i} and {j} do not fit on their face")
    return points


def outline_properties(points):
    """Area, centroid and second moments about centroidal axes (mm units) of a polygon."""
    area = sx = sy = ixx = iyy = ixy = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        cross = x0 * y1 - x1 * y0
        area += cross
        sx += (x0 + x1) * cross
        sy += (y0 + y1) * cross
        ixx += (y0 * y0 + y0 * y1 + y1 * y1) * cross
        iyy += (x0 * x0 + x0 * x1 + x1 * x1) * cross
        ixy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * cross
    area /= 2
    cx, cy = sx / (6 * area), sy / (6 * area)
    return {
        "A": area, "cx": cx, "cy": cy,
        "Ixx": ixx / 12 - area * cy * cy,
        "Iyy": iyy / 12 - area * cx * cx,
        "Ixy": ixy / 24 - area * cx * cy,
    }


def tee_properties(h, b, tw, tf, r1, r2, r3, tan_flange, tan_web):
    """A [cm2], e from the flange face [cm], Jx and Jy [cm4] of a tee (mm inputs).

    tf is the flange thickness at b/4 from the web axis, tw the web thickness at h/2 from the
    flange face; the inner flange faces and both web faces slope by the given tangents;
    r1 root fillets, r2 the inner corners of the flange tips, r3 the corners of the web tip."""
    def flange_underside(x):
        return h - (tf + tan_flange * (b / 4 - x))

    def web_face(y):
        return tw / 2 + tan_web * (y - h / 2)

    root_x = (tw / 2 + tan_web * (h / 2 - tf - tan_flange * b / 4)) / (1 - tan_flange * tan_web)
    root_y = flange_underside(root_x)
    tip_y = flange_underside(b / 2)
    corners = [
        (web_face(0), 0, r3), (root_x, root_y, r1), (b / 2, tip_y, r2), (b / 2, h, 0),
        (-b / 2, h, 0), (-b / 2, tip_y, r2), (-root_x, root_y, r1), (-web_face(0), 0, r3),
    ]
    p = outline_properties(rounded_outline(corners))
    return p["A"] / 100, (h - p["cy"]) / 10, p["Ixx"] / 1e4, p["Iyy"] / 1e4


def channel_properties(h, b, tw, tf, r1, r2, tan_flange):
    """A [cm2], e from the back of the web [cm], Jx and Jy [cm4] of a channel (mm inputs);
    tf is the flange thickness at b/2 from the back of the web."""
    def thickness(x):
        return tf + tan_flange * (b / 2 - x)

    corners = [
        (0, -h / 2, 0), (b, -h / 2, 0), (b, -h / 2 + thickness(b), r2),
        (tw, -h / 2 + thickness(tw), r1), (tw, h / 2 - thickness(tw), r1),
        (b, h / 2 - thickness(b), r2), (b, h / 2, 0), (0, h / 2, 0),
    ]
    p = outline_properties(rounded_outline(corners))
    return p["A"] / 100, p["cx"] / 10, p["Ixx"] / 1e4, p["Iyy"] / 1e4


def angle_properties(h, b, t, r1, r2):
    """Outline properties of an angle with leg h along y and leg b along x (mm inputs):
    A, the centroid's distances from the backs of legs b and h, J about the centroidal axes
    parallel to legs b and h, the principal values and tan of the principal axis angle."""
    corners = [(0, 0, 0), (b, 0, 0), (b, t, r2), (t, t, r1), (t, h, r2), (0, h, 0)]
    p = outline_properties(rounded_outline(corners))
    mean = (p["Ixx"] + p["Iyy"]) / 2
    radius = math.hypot((p["Ixx"] - p["Iyy"]) / 2, p["Ixy"])
    tan_alpha = math.tan(0.5 * math.atan2(2 * abs(p["Ixy"]), p["Ixx"] - p["Iyy"]))
    return {
        "A": p["A"] / 100, "from_b": p["cy"] / 10, "from_h": p["cx"] / 10,
        "Jx": p["Ixx"] / 1e4, "Jy": p["Iyy"] / 1e4,
        "Ju": (mean + radius) / 1e4, "Jv": (mean - radius) / 1e4, "tan_alpha": tan_alpha,
    }


# ---------------------------------------------------------------- checks

class Checks:
    """Collects every comparison, the largest deviation per file and quantity, and failures."""

    def __init__(self):
        self.largest = {}
        self.failures = []
        self.notes = []

    def agree(self, file, row, quantity, value, reference, tolerance=TOLERANCE):
        deviation = float(value) / float(reference) - 1
        key = (file, quantity)
        if key not in self.largest or abs(deviation) > abs(self.largest[key][0]):
            self.largest[key] = (deviation, row)
        if abs(deviation) > tolerance:
            self.failures.append(f"{file} {row}: {quantity} {float(value):.4g} against "
                                 f"{float(reference):.4g} ({deviation:+.2%}, allowed {tolerance:.0%})")

    def positive(self, file, row, values):
        for label, value in values.items():
            if not float(value) > 0:
                self.failures.append(f"{file} {row}: {label} = {value} is not positive")

    def note(self, text):
        self.notes.append(text)


# ---------------------------------------------------------------- families

class Library:
    def __init__(self, file, header, width):
        self.file, self.header, self.width = file, header, width
        self.rows = []

    def add(self, numbers, name):
        self.rows.append((numbers, name))

    def render(self):
        if not 0 < len(self.rows) <= MAX_ROWS:
            raise ValueError(f"{self.file}: {len(self.rows)} rows, the list holds 1 to {MAX_ROWS}")
        widths = [0] * self.width
        for numbers, name in self.rows:
            if len(numbers) != self.width:
                raise ValueError(f"{self.file} {name}: {len(numbers)} numbers, expected {self.width}")
            if not name or " " in name or len(NAME_SEPARATOR + name) > MAX_NAME_FIELD:
                raise ValueError(f"{self.file}: unusable name {name!r}")
            for i, text in enumerate(numbers):
                if "e" in text.lower() or float(text) < 0:
                    raise ValueError(f"{self.file} {name}: number {text!r} not a plain decimal")
                widths[i] = max(widths[i], len(text))
        lines = [str(len(self.rows)), self.header]
        for numbers, name in self.rows:
            fields = " ".join(text.rjust(widths[i]) for i, text in enumerate(numbers))
            lines.append(fields + NAME_SEPARATOR + name)
        return ("\n".join(lines) + "\n").encode("cp1250")


def read_back(data, width):
    """The rows of a library file as the program reads them: the count from line 1, line 2
    skipped, then per row `width` free-format numbers (blanks, tabs and line ends before a
    number skipped) and the rest of the line, at most 67 characters, with every blank removed."""
    text = data.decode("cp1250")
    first_end = text.index("\n")
    count = int(text[:first_end].split()[0])
    position = text.index("\n", first_end + 1) + 1
    rows = []
    for _ in range(count):
        values = []
        for _ in range(width):
            while text[position] in " \t\r\n":
                position += 1
            start = position
            while position < len(text) and text[position] in "+-.0123456789":
                position += 1
            values.append(float(text[start:position]))
        end = text.index("\n", position)
        rows.append((values, text[position:end][:67].replace(" ", "")))
        position = end + 1
    return count, rows


def verify_read_back(library, data):
    """The file reads back to the rows meant, also when a row is found by skipping lines."""
    count, rows = read_back(data, library.width)
    meant = [([float(t) for t in numbers], name) for numbers, name in library.rows]
    if count != len(library.rows) or rows != meant:
        raise ValueError(f"{library.file}: the file does not read back to its rows")
    lines = data.decode("cp1250").split("\n")
    for index, (values, _) in enumerate(meant, start=1):
        if [float(t) for t in lines[index + 1].split()[:library.width]] != values:
            raise ValueError(f"{library.file}: row {index} is not on line {index + 2}")


def half_of_parent(row, tan_flange):
    """Tee cut from an I-section row at half its height."""
    h, b, tw, tf = (float(number(row, k)) for k in ("h", "b", "tw", "tf"))
    r1 = float(number(row, "r1") or number(row, "r"))
    r2 = float(number(row, "r2") or 0)
    return tee_properties(h / 2, b, tw, tf, r1, r2, 0.0, tan_flange, 0.0)


def check_i_section(checks, file, row, tee, label=""):
    """The I-section's table A, Iy, Iz against twice its half outline (label names the
    quantities for a tee file, where the same comparison checks the tee)."""
    area, e, jx, jy = tee
    half_height = float(cm(row, "h")) / 2
    name = row["name"]
    checks.agree(file, name, label + "A", 2 * area, number(row, "A"))
    checks.agree(file, name, label + "Jx", 2 * (jx + area * (half_height - e) ** 2), number(row, "Iy"))
    checks.agree(file, name, label + "Jy", 2 * jy, number(row, "Iz"))


def check_tee(checks, file, name, height, tee):
    area, e, jx, jy = tee
    checks.positive(file, name, {"A": area, "e": e, "Jx": jx, "Jy": jy})
    if not e < float(height):
        checks.failures.append(f"{file} {name}: e = {e} lies outside the section")


def i_library(checks, file, header, table, tan_flange, name_of):
    library = Library(file, header, 11)
    for row in table:
        check_i_section(checks, file, row, half_of_parent(row, tan_flange))
        values = {k: number(row, k) for k in ("h", "b", "tw", "tf", "A", "Iy", "Iz")}
        checks.positive(file, row["name"], values)
        radius = cm(row, "r1") if "r1" in row else cm(row, "r")
        library.add([copied(cm(row, "h")), copied(cm(row, "b")), copied(cm(row, "tw")),
                     copied(cm(row, "tf")), copied(radius), angle(math.atan(tan_flange)),
                     copied(number(row, "A")), copied(number(row, "Iy")), copied(number(row, "Iz")),
                     "0", "0"], name_of(row["name"]))
    return library


def tee_library(checks, file, header, table, tan_flange, name_of):
    library = Library(file, header, 12)
    for row in table:
        tee = half_of_parent(row, tan_flange)
        area, e, jx, jy = tee
        height = cm(row, "h") / 2
        check_i_section(checks, file, row, tee, "parent ")
        check_tee(checks, file, row["name"], height, tee)
        radius = cm(row, "r1") if "r1" in row else cm(row, "r")
        library.add([copied(height), copied(cm(row, "b")), copied(cm(row, "tw")),
                     copied(cm(row, "tf")), copied(radius), computed(e),
                     angle(math.atan(tan_flange)), "0", computed(area), computed(jx),
                     computed(jy), "0"], name_of(row["name"]))
    return library


def channel_library(checks, file, header, table, name_of):
    library = Library(file, header, 13)
    for row in table:
        name = row["name"]
        h, b, tw, tf = (float(number(row, k)) for k in ("h", "b", "tw", "tf"))
        r1 = number(row, "r1") or number(row, "r")
        r2 = float(number(row, "r2") or 0)
        tan_flange = float(number(row, "slope") or 0)
        area, e, jx, jy = channel_properties(h, b, tw, tf, float(r1), r2, tan_flange)
        checks.agree(file, name, "A", area, number(row, "A"))
        checks.agree(file, name, "Jx", jx, number(row, "Iy"))
        checks.agree(file, name, "Jy", jy, number(row, "Iz"))
        if name in CHANNEL_E_FROM_OUTLINE:
            e_text = decimals(e, 2)
            given = row.get("e") or "none"
            checks.note(f"{file} {name}: e = {e_text} cm from the outline (table: {given}; "
                        f"{CHANNEL_E_FROM_OUTLINE[name]})")
        else:
            checks.agree(file, name, "e", e, number(row, "e"))
            e_text = copied(number(row, "e"))
        values = {k: number(row, k) for k in ("h", "b", "tw", "tf", "A", "Iy", "Iz")}
        values["e"] = Decimal(e_text)
        checks.positive(file, name, values)
        library.add([copied(cm(row, "h")), copied(cm(row, "b")), copied(cm(row, "tw")),
                     copied(cm(row, "tf")), copied(r1 / 10), angle(math.atan(tan_flange)),
                     copied(number(row, "A")), copied(number(row, "Iy")), copied(number(row, "Iz")),
                     "0", "0", "0", e_text], name_of(name))
    return library


def tall_tee_library(checks, file, header, table):
    library = Library(file, header, 12)
    for row in table:
        name = row["name"]
        h, b, t, r1, r2, r3 = (float(number(row, k)) for k in ("h", "b", "t", "r1", "r2", "r3"))
        taper = float(number(row, "taper"))
        tee = tee_properties(h, b, t, t, r1, r2, r3, taper, taper)
        area, e, jx, jy = tee
        check_tee(checks, file, name, cm(row, "h"), tee)
        checks.agree(file, name, "A/mass", area, number(row, "G") / MASS_PER_AREA)
        against = []
        for quantity, key, tolerance in (("A", "A", TOLERANCE), ("e", "e", TOLERANCE),
                                         ("Jx", "Ix", TALL_TEE_INERTIA_TOLERANCE),
                                         ("Jy", "Iy", TALL_TEE_INERTIA_TOLERANCE)):
            published = number(row, key)
            if published is not None:
                value = {"A": area, "e": e, "Jx": jx, "Jy": jy}[quantity]
                checks.agree(file, name, quantity, value, published, tolerance)
                against.append(f"{quantity} {value / float(published) - 1:+.2%}")
        checks.note(f"{file} {name}: against published values: "
                    + (", ".join(against) or "none published; A against the mass only"))
        slope = angle(math.atan(taper))
        library.add([copied(cm(row, "h")), copied(cm(row, "b")), copied(cm(row, "t")),
                     copied(cm(row, "t")), copied(cm(row, "r1")), computed(e), slope, slope,
                     computed(area), computed(jx), computed(jy), "0"],
                    f"{row['h']}x{row['b']}x{row['t']}")
    return library


def selected(table, names, prefix):
    by_name = {row["name"]: row for row in table}
    missing = [n for n in names if prefix + n not in by_name]
    if missing:
        raise ValueError(f"not in the table: {missing}")
    return [by_name[prefix + n] for n in names]


def equal_angle_library(checks, file, header, table):
    library = Library(file, header, 7)
    for row in selected(table, EQUAL_ANGLES, "L"):
        name = row["name"]
        a, t, r1, r2 = (float(number(row, k)) for k in ("a", "t", "r1", "r2"))
        outline = angle_properties(a, a, t, r1, r2)
        checks.agree(file, name, "A", outline["A"], number(row, "A"))
        checks.agree(file, name, "e", outline["from_b"], number(row, "e"))
        checks.agree(file, name, "J leg", outline["Jx"], number(row, "Iy"))
        checks.agree(file, name, "Ju", outline["Ju"], number(row, "Iu"))
        checks.agree(file, name, "Jv", outline["Jv"], number(row, "Iv"))
        checks.agree(file, name, "(Ju+Jv)/2", (number(row, "Iu") + number(row, "Iv")) / 2,
                     number(row, "Iy"))
        checks.positive(file, name, {k: number(row, k) for k in ("a", "t", "r1", "e", "A", "Iu", "Iv")})
        library.add([copied(cm(row, "a")), copied(cm(row, "t")), copied(cm(row, "r1")),
                     copied(number(row, "e")), copied(number(row, "A")), copied(number(row, "Iu")),
                     copied(number(row, "Iv"))], name[1:])
    return library


def unequal_angle_library(checks, file, header, table):
    library = Library(file, header, 10)
    for row in selected(table, UNEQUAL_ANGLES, "L"):
        name = row["name"]
        h, b, t, r1, r2 = (float(number(row, k)) for k in ("h", "b", "t", "r1", "r2"))
        outline = angle_properties(h, b, t, r1, r2)
        checks.agree(file, name, "A", outline["A"], number(row, "A"))
        checks.agree(file, name, "e from b", outline["from_b"], number(row, "ey"))
        checks.agree(file, name, "e from h", outline["from_h"], number(row, "ez"))
        checks.agree(file, name, "Jx'", outline["Jx"], number(row, "Iy"))
        checks.agree(file, name, "Jy'", outline["Jy"], number(row, "Iz"))
        checks.agree(file, name, "Ju", outline["Ju"], number(row, "Iu"))
        checks.agree(file, name, "Jv", outline["Jv"], number(row, "Iv"))
        checks.agree(file, name, "tan alfa", outline["tan_alpha"], number(row, "tan_alpha"))
        # The program's principal values from the row's Jx', Jy' and tan alfa.
        jx, jy = float(number(row, "Iy")), float(number(row, "Iz"))
        alpha = math.atan(float(number(row, "tan_alpha")))
        product = (jx - jy) * math.tan(2 * alpha) / 2
        spread = math.sqrt(product ** 2 + (jx - jy) ** 2 / 4)
        checks.agree(file, name, "Ju from row", (jx + jy) / 2 + spread, number(row, "Iu"))
        checks.agree(file, name, "Jv from row", (jx + jy) / 2 - spread, number(row, "Iv"))
        checks.positive(file, name, {k: number(row, k) for k in
                                     ("h", "b", "t", "r1", "ey", "ez", "tan_alpha", "A", "Iy", "Iz")})
        library.add([copied(cm(row, "h")), copied(cm(row, "b")), copied(cm(row, "t")),
                     copied(cm(row, "r1")), copied(number(row, "ey")), copied(number(row, "ez")),
                     copied(number(row, "tan_alpha")), copied(number(row, "A")),
                     copied(number(row, "Iy")), copied(number(row, "Iz"))], name[1:])
    return library


def strip_prefix(prefix, mark=""):
    def name_of(name):
        if not name.startswith(prefix):
            raise ValueError(f"{name} does not start with {prefix}")
        return mark + name[len(prefix):]
    return name_of


def build(checks):
    """All twelve libraries in file order."""
    inp, ipe = read_table("inp.csv"), read_table("ipe.csv")
    heb, hea = read_table("heb.csv"), read_table("hea.csv")
    upn = [row for row in read_table("upn.csv") if row["name"].startswith("UPN")]
    upe = read_table("upe.csv")
    return [
        i_library(checks, "DNOR.WAL",
                  "DNOR: normal I-beams INP (EN 10365, DIN 1025-1), flange slope 14 %. " + I_COLUMNS,
                  inp, INP_SLOPE, strip_prefix("IPN", "I")),
        i_library(checks, "DIPE.WAL", "DIPE: IPE beams (EN 10365). " + I_COLUMNS,
                  ipe, 0.0, strip_prefix("IPE")),
        i_library(checks, "DHEB.WAL", "DHEB: HEB beams (EN 10365). " + I_COLUMNS,
                  heb, 0.0, strip_prefix("HEB")),
        i_library(checks, "DHEA.WAL", "DHEA: HEA beams (EN 10365). " + I_COLUMNS,
                  hea, 0.0, strip_prefix("HEA")),
        tee_library(checks, "TNOR.WAL", "TNOR: tees cut from INP at half height. " + TEE_COLUMNS,
                    inp, INP_SLOPE, strip_prefix("IPN", "I")),
        tee_library(checks, "TIPE.WAL", "TIPE: tees cut from IPE at half height. " + TEE_COLUMNS,
                    ipe, 0.0, strip_prefix("IPE")),
        tee_library(checks, "THEB.WAL", "THEB: tees cut from HEB at half height. " + TEE_COLUMNS,
                    heb, 0.0, strip_prefix("HEB")),
        tall_tee_library(checks, "TWYS.WAL",
                         "TWYS: tall equal-leg tees (EN 10055), flange and web faces tapered 2 %, "
                         "tw at h/2, tf at bf/4. " + TEE_COLUMNS, read_table("t_tall.csv")),
        channel_library(checks, "CNOR.WAL",
                        "CNOR: normal channels UPN (EN 10365, DIN 1026-1), flange slope 8 % "
                        "(5 % above 300). " + CHANNEL_COLUMNS, upn, strip_prefix("UPN", "[")),
        channel_library(checks, "CEKO.WAL",
                        "CEKO: economic channels [E given as the UPE series (EN 10365, parallel "
                        "flanges, slope 0). " + CHANNEL_COLUMNS, upe, strip_prefix("UPE")),
        equal_angle_library(checks, "KROW.WAL",
                            "KROW: equal angles (EN 10056-1). a t r [cm], e from leg back [cm], "
                            "A [cm2], J about the symmetry axis, J across it [cm4], name",
                            read_table("l_equal.csv")),
        unequal_angle_library(checks, "KNRO.WAL",
                              "KNRO: unequal angles (EN 10056-1), h the long leg. h b t r [cm], "
                              "e from back of b, e from back of h [cm], tan alfa, A [cm2], "
                              "Jx' (parallel to b) Jy' (parallel to h) [cm4], name",
                              read_table("l_unequal.csv")),
    ]


def summary(checks, libraries):
    lines = []
    for library in libraries:
        quantities = [(q, d, r) for (f, q), (d, r) in checks.largest.items() if f == library.file]
        worst = ", ".join(f"{q} {d:+.2%} ({r})" for q, d, r in quantities)
        lines.append(f"{library.file:9} {len(library.rows):2} rows; largest deviations: {worst}")
    lines.extend(checks.notes)
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the files in data/ instead of writing them")
    arguments = parser.parse_args()

    checks = Checks()
    try:
        libraries = build(checks)
        contents = {library.file: library.render() for library in libraries}
        for library in libraries:
            verify_read_back(library, contents[library.file])
    except (ValueError, KeyError, OSError) as error:
        print(f"Cannot build the library: {error}", file=sys.stderr)
        return 2
    if checks.failures:
        print("Checks failed:", *checks.failures, sep="\n  ", file=sys.stderr)
        return 2
    print(summary(checks, libraries))

    if arguments.check:
        stale = [file for file, data in contents.items()
                 if not (OUTPUT / file).is_file() or (OUTPUT / file).read_bytes() != data]
        if stale:
            print("Out of date (rebuild with python3 tools/make_section_library.py): "
                  + ", ".join(stale), file=sys.stderr)
            return 1
        print("All twelve library files are up to date.")
        return 0
    for file, data in contents.items():
        (OUTPUT / file).write_bytes(data)
    print(f"Wrote {len(contents)} files to {OUTPUT}.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
