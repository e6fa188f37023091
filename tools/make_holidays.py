#!/usr/bin/env python3
"""Writes Japan's public holidays of 2020-2049 into content/master/HolidayMaster.csv, by the
rules of the holiday law: fixed dates, the Happy Monday holidays, the equinox days (the usual
formula for 1980-2099), substitute holidays (the next non-holiday after a holiday on a
Sunday) and citizens' holidays (a weekday between two holidays); 2020 and 2021 moved three
holidays for the Olympic Games by special law. Later changes of the law are not foreseen.
   python3 tools/make_holidays.py"""

import datetime
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
TABLE = os.path.join(ROOT, "content", "master", "HolidayMaster.csv")
FIRST, LAST = 2020, 2049
# The Olympic years: 海の日, スポーツの日 and 山の日 on these days instead.
MOVED = {
    2020: {"海の日": (7, 23), "スポーツの日": (7, 24), "山の日": (8, 10)},
    2021: {"海の日": (7, 22), "スポーツの日": (7, 23), "山の日": (8, 8)},
}


def nth_monday(year, month, n):
    first = datetime.date(year, month, 1)
    return first + datetime.timedelta(days=(7 - first.weekday()) % 7 + 7 * (n - 1))


def equinox(year, base):
    return int(base + 0.242194 * (year - 1980) - int((year - 1980) / 4))


def holidays(year):
    d = datetime.date
    national = {
        d(year, 1, 1): "元日",
        nth_monday(year, 1, 2): "成人の日",
        d(year, 2, 11): "建国記念の日",
        d(year, 2, 23): "天皇誕生日",
        d(year, 3, equinox(year, 20.8431)): "春分の日",
        d(year, 4, 29): "昭和の日",
        d(year, 5, 3): "憲法記念日",
        d(year, 5, 4): "みどりの日",
        d(year, 5, 5): "こどもの日",
        nth_monday(year, 7, 3): "海の日",
        d(year, 8, 11): "山の日",
        nth_monday(year, 9, 3): "敬老の日",
        d(year, 9, equinox(year, 23.2488)): "秋分の日",
        nth_monday(year, 10, 2): "スポーツの日",
        d(year, 11, 3): "文化の日",
        d(year, 11, 23): "勤労感謝の日",
    }
    for name, (month, day) in MOVED.get(year, {}).items():
        national = {k: v for k, v in national.items() if v != name}
        national[d(year, month, day)] = name
    result = dict(national)
    one = datetime.timedelta(days=1)
    for day in national:
        between = day + one
        if day + 2 * one in national and between not in national and between.weekday() != 6:
            result[between] = "国民の休日"
    for day in sorted(national):
        if day.weekday() != 6:
            continue
        substitute = day + one
        while substitute in result:
            substitute += one
        result[substitute] = "振替休日"
    return result


def main():
    rows = ["date,name"]
    for year in range(FIRST, LAST + 1):
        for day, name in sorted(holidays(year).items()):
            rows.append(f"{day:%Y/%m/%d},{name}")
    with open(TABLE, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(rows) + "\n")
    print(f"{len(rows) - 1} holidays of {FIRST}-{LAST} in {os.path.relpath(TABLE, ROOT)}")


if __name__ == "__main__":
    main()
