#!/usr/bin/env python3
# Writes docs/curriculum.md, the teachers' map of the problem sets: every set and problem of
# data/GameData/Problems_English.txt and Problems_Norwegian.txt with its topic area (from the book
# section its BookPage names), its book section and the first variant of each difficulty.
#   scripts/curriculum-map.py > docs/curriculum.md
import re
import sys
CHAPTERS = {
    1: ("Tall og regning", "Numbers and sums"),
    2: ("Lengder", "Lengths"),
    3: ("Geometri", "Shapes and angles"),
    4: ("Tabeller og diagrammer", "Tables and charts"),
    5: ("Brøk, desimaltall og prosent", "Fractions, decimals and percent"),
    6: ("Areal og volum", "Area and volume"),
    7: ("Tid, penger og fart", "Time, money and speed"),
    8: ("Mønstre, uttrykk og sannsynlighet", "Patterns, expressions and chance"),
}
AREA = {
 'A': ("place value and the four operations with written methods", "plassverdi og de fire regneartene med oppstilling"),
 'B': ("fractions, decimals and percent", "brøk, desimaltall og prosent"),
 'C': ("patterns and simple expressions", "mønstre og enkle uttrykk"),
 'D': ("length, area, perimeter, volume and units", "lengde, areal, omkrets, volum og enheter"),
 'E': ("time, money and speed", "tid, penger og fart"),
 'F': ("angles, shapes, symmetry, circles and coordinates", "vinkler, figurer, symmetri, sirkler og koordinater"),
 'G': ("tables, bar charts, mean and median", "tabeller, søylediagram, gjennomsnitt og median"),
 'H': ("chance", "sannsynlighet"),
}
def area_of(page):
    m = re.match(r"Book Chapter(\d)_(\d+)", page or "")
    if not m: return None
    n, k = int(m.group(1)), int(m.group(2))
    if n == 1: return 'A' if k <= 3 else ('B' if k == 4 else 'C')
    if n in (2, 6): return 'D'
    if n == 3: return 'F'
    if n == 4: return 'G'
    if n == 5: return 'B'
    if n == 7: return 'E'
    if n == 8: return 'H' if k == 4 else 'C'
    return None
def read(path):
    secs = {}
    cur = None
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        m = re.match(r"\[Problem\.(\d+)\]$", line)
        if m:
            cur = m.group(1); secs[cur] = {}; continue
        if line.startswith('['): cur = None; continue
        if cur and '=' in line and not line.startswith(';'):
            k, v = line.split('=', 1)
            secs[cur].setdefault(k, v)
    return secs
def key(code):
    # set, number, difficulty
    if code.startswith('10'):
        return 10, int(code[2:-1]), int(code[-1])
    return int(code[0]), int(code[1:-1]), int(code[-1])
def title(sec):
    return sec.get('TextTitle', sec.get('Name', ''))
def table(no, en, lang):
    src = en if lang == 'en' else no
    rows = {}
    for code, sec in src.items():
        s, p, d = key(code)
        rows.setdefault((s, p), {})[d] = sec
    out = []
    for s in list(range(1, 9)) + [10]:
        probs = sorted(p for (ss, p) in rows if ss == s)
        if not probs:
            continue
        if s == 10:
            out.append(f"\n### {'Set 10: the test' if lang=='en' else 'Sett 10: prøven'}\n")
        else:
            name = CHAPTERS[s][1] if lang == 'en' else CHAPTERS[s][0]
            out.append(f"\n### {'Set' if lang == 'en' else 'Sett'} {s}: {name}\n")
        if lang == 'en':
            out.append("| Problem | Name | Topic area | Book section | Year 4 (easy) | Years 5-6 (medium) | Year 7 (hard) |")
        else:
            out.append("| Oppgave | Navn | Emneområde | Del i boka | 4. trinn (lett) | 5.-6. trinn (middels) | 7. trinn (vanskelig) |")
        out.append("|---|---|---|---|---|---|---|")
        for p in probs:
            levels = rows[(s, p)]
            first = levels.get(1) or next(iter(levels.values()))
            pages = sorted({l.get('BookPage', '') for l in levels.values() if l.get('BookPage')})
            areas = sorted({area_of(pg) for pg in pages if area_of(pg)})
            area = "; ".join(AREA[a][0 if lang == 'en' else 1] for a in areas) or "-"
            pg = ", ".join(pages) or "-"
            cells = []
            for d in (1, 2, 3):
                sec = levels.get(d)
                if not sec:
                    cells.append("-"); continue
                data = sec.get('Data1', '').split('|')
                parts = [sec.get(f'Text{i}', '') for i in (1, 2)]
                q = " ".join(t for t in parts if t and t != '#EMPTY#')
                q = re.sub(r"%(\d+)%", lambda m: data[int(m.group(1)) - 1] if int(m.group(1)) <= len(data) else "…", q)
                q = q.replace('|', '/')
                if len(q) > 90: q = q[:87].rstrip() + "…"
                cells.append(q or title(sec))
            out.append(f"| {s}.{p} | {first.get('Name','')} | {area} | {pg} | " + " | ".join(cells) + " |")
    return "\n".join(out)
def summary(no, en, lang):
    cover = {a: [] for a in AREA}
    rows = {}
    for code, sec in en.items():
        s, p, d = key(code)
        rows.setdefault((s, p), set())
        if sec.get('BookPage'):
            a = area_of(sec['BookPage'])
            if a: rows[(s, p)].add(a)
    for (s, p), areas in sorted(rows.items()):
        for a in areas:
            cover[a].append(f"{s}.{p}")
    head = ("| Topic area | Problems (set.problem) |" if lang == 'en' else "| Emneområde | Oppgaver (sett.oppgave) |")
    out = [head, "|---|---|"]
    for a in AREA:
        out.append(f"| {AREA[a][0 if lang == 'en' else 1]} | {', '.join(cover[a])} |")
    return "\n".join(out)

def document(no, en):
    parts = []
    parts.append("""# Curriculum map / Læreplankart

English first, then Norwegian. / Norsk følger etter den engelske delen.
Made by `scripts/curriculum-map.py > docs/curriculum.md` from the problems files; run it again after
changing a problem. / Laget av `scripts/curriculum-map.py` fra oppgavefilene.

## English

Vollo's problem sets follow what pupils meet in Norwegian years 4-7 (ages 9-12). Each set has six
problems, each problem three difficulties: easy for year 4, medium for years 5-6, hard for year 7
(English Years 5, 6-7 and 8), and at least three variants with other numbers. Sets 1-8 are the
chapters of the book: F1 on a problem opens the book at the section named in its "Book section"
column, which teaches the topic with a worked example. Set 10 is the test: ten questions across the
sets at the level the pupil chooses, with no calculator.

The topic areas and where they are practised:

""")
    parts.append(summary(no, en, 'en'))
    parts.append("""

Each problem below: its topic area, its book section, and the first variant of each difficulty as the
pupil sees it (the other variants ask the same with other numbers).
""")
    parts.append(table(no, en, 'en'))
    parts.append("""

## Norsk

Oppgavesettene i Vollo følger det elevene møter på 4.-7. trinn (9-12 år). Hvert sett har seks
oppgaver, og hver oppgave tre vanskelighetsgrader: lett for 4. trinn, middels for 5.-6. trinn og
vanskelig for 7. trinn, med minst tre varianter med andre tall. Sett 1-8 er kapitlene i boka: F1 på en
oppgave åpner boka på delen i kolonnen «Del i boka», som lærer bort emnet med et gjennomregnet
eksempel. Sett 10 er prøven: ti oppgaver fra alle settene på det nivået eleven velger, uten kalkulator.

Emneområdene og hvor de øves:

""")
    parts.append(summary(no, en, 'no'))
    parts.append("""

Hver oppgave nedenfor: emneområdet, delen i boka og den første varianten av hver vanskelighetsgrad
slik eleven ser den (de andre variantene spør om det samme med andre tall).
""")
    parts.append(table(no, en, 'no'))
    return "".join(parts) + "\n"

if __name__ == '__main__':
    import os
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'GameData')
    no = read(os.path.join(root, 'Problems_Norwegian.txt'))
    en = read(os.path.join(root, 'Problems_English.txt'))
    sys.stdout.write(document(no, en))
