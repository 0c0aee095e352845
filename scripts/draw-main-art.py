#!/usr/bin/env python3
"""Draws the main screen's illustration once per language: the same picture of a
computer handing a video to a phone, captioned with the product's slogan in that
language. Writes src/ui/assets/img/<code>/ic_main_pc.svg and main_logo_mobile.svg.
Run it again after a slogan changes in translations/."""
import re
import xml.etree.ElementTree as ET
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parent.parent
LANGS = ["en", "de", "fr", "ja", "ko", "zh_CN"]


def texts(lang):
    tree = ET.parse(ROOT / "translations" / f"orvanta_{lang}.ts")
    out = {}
    for msg in tree.iter("message"):
        tr = msg.find("translation")
        out[msg.get("id")] = (tr.text or "") if tr is not None else ""
    return out


def em_width(text, bold=True):
    """A rough width in em, enough to keep a caption inside its picture."""
    w = 0.0
    for ch in text:
        if ord(ch) >= 0x2E80:
            w += 1.0
        elif ch == " ":
            w += 0.28
        elif ch.isupper():
            w += 0.70
        elif ch in "il.,'|":
            w += 0.30
        else:
            w += 0.58
    return w * (1.04 if bold else 1.0)


def fit(text, avail, largest, bold=True):
    return min(largest, avail / em_width(text, bold))


def split_two(text):
    if " " in text:
        spaces = [i for i, c in enumerate(text) if c == " "]
        i = min(spaces, key=lambda s: abs(s - len(text) / 2))
        return [text[:i], text[i + 1:]]
    mid = len(text) // 2
    return [text[:mid], text[mid:]]


DEFS = """<defs>
    <linearGradient id="cap" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#7B4BEA"/><stop offset="1" stop-color="#2F6FEB"/>
    </linearGradient>
    <linearGradient id="scr" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#8C5CF2"/><stop offset="1" stop-color="#4B35B8"/>
    </linearGradient>
    <linearGradient id="ph" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#5C93FF"/><stop offset="1" stop-color="#2F5FD8"/>
    </linearGradient>
    <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#B89CFF" stop-opacity="0.45"/><stop offset="1" stop-color="#B89CFF" stop-opacity="0"/>
    </radialGradient>
  </defs>"""


def scene(x, y, s):
    """The computer, the phone and the files between them; 600 x 230 at scale 1."""
    return f"""<g transform="translate({x} {y}) scale({s})">
    <ellipse cx="300" cy="120" rx="300" ry="120" fill="url(#glow)"/>
    <rect x="40" y="20" width="250" height="160" rx="14" fill="#2A2340"/>
    <rect x="52" y="32" width="226" height="136" rx="8" fill="url(#scr)"/>
    <circle cx="165" cy="100" r="30" fill="#FFFFFF" fill-opacity="0.22"/>
    <path d="M155 84v32l27-16z" fill="#FFFFFF"/>
    <path d="M12 186h306l-16 20H28z" fill="#C9BDE6"/>
    <rect x="140" y="186" width="50" height="6" rx="3" fill="#A797D2"/>
    <rect x="450" y="10" width="112" height="210" rx="20" fill="#1F2A4A"/>
    <rect x="459" y="24" width="94" height="182" rx="12" fill="url(#ph)"/>
    <rect x="488" y="15" width="36" height="5" rx="2.5" fill="#3A4870"/>
    <path d="M492 92v30a9 7 0 1 0 4 6V104l22-5v19a9 7 0 1 0 4 6V86z" fill="#FFFFFF"/>
    <rect x="474" y="156" width="64" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.5"/>
    <rect x="474" y="172" width="44" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.35"/>
    <path d="M300 70 C340 30 400 30 440 70" fill="none" stroke="#8C6CF0" stroke-width="4" stroke-dasharray="2 12" stroke-linecap="round"/>
    <path d="M432 56l12 16-20 2z" fill="#8C6CF0"/>
    <g transform="translate(338 92)">
      <rect width="66" height="50" rx="9" fill="#FFFFFF" stroke="#D9CCF8" stroke-width="2"/>
      <rect x="8" y="8" width="50" height="34" rx="5" fill="#EFE8FF"/>
      <path d="M28 16v18l15-9z" fill="#7B4BEA"/>
    </g>
    <g transform="translate(372 150)">
      <rect width="52" height="40" rx="8" fill="#FFFFFF" stroke="#CFDDFB" stroke-width="2"/>
      <path d="M20 10v14a5 4 0 1 0 3 3.5V16l12-3v9a5 4 0 1 0 3 3.5V8z" fill="#2F6FEB"/>
    </g>
  </g>"""


def caption(lines, x, y, sizes, colors, gap):
    out = []
    for line, size, color in zip(lines, sizes, colors):
        y += size
        weight = "bold" if color == "url(#cap)" else "normal"
        out.append(f'<text x="{x}" y="{y:.1f}" text-anchor="middle" font-family="sans-serif" '
                   f'font-weight="{weight}" font-size="{size:.1f}" fill="{color}">{escape(line)}</text>')
        y += gap
    return "\n  ".join(out), y


def desktop(t):
    w = 960
    s1 = fit(t["page.main.splash"], w - 80, 42)
    s2 = fit(t["page.main.splash2"], w - 120, 22, bold=False)
    text, y = caption([t["page.main.splash"], t["page.main.splash2"]], w / 2, 0, [s1, s2],
                      ["url(#cap)", "#7A6F93"], 12)
    h = round(y + 14 + 230 + 8)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  '
            f'{DEFS}\n  {text}\n  {scene(180, y + 14, 1.0)}\n</svg>\n')


def mobile(t):
    w = 360
    s1 = fit(t["page.main.splash"], w - 24, 26)
    lines2 = [t["page.main.splash2"]]
    s2 = fit(lines2[0], w - 32, 15, bold=False)
    if s2 < 13:
        lines2 = split_two(lines2[0])
        s2 = min(15, min(fit(line, w - 32, 15, bold=False) for line in lines2))
    text, y = caption([t["page.main.splash"]] + lines2, w / 2, 0, [s1] + [s2] * len(lines2),
                      ["url(#cap)"] + ["#7A6F93"] * len(lines2), 6)
    scale = 0.56
    h = round(y + 8 + 230 * scale + 6)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  '
            f'{DEFS}\n  {text}\n  {scene((w - 600 * scale) / 2, y + 8, round(scale, 3))}\n</svg>\n')


for lang in LANGS:
    t = texts(lang)
    folder = ROOT / "src/ui/assets/img" / t["code"]
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "ic_main_pc.svg").write_text(desktop(t), encoding="utf-8")
    (folder / "main_logo_mobile.svg").write_text(mobile(t), encoding="utf-8")
    print(folder)
