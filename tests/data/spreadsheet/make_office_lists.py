#!/usr/bin/python3
"""Writes the cable lists the import tests read, made the way offices make
them: office-list.xlsx with openpyxl (a cover sheet, the list with a title
and a date above its headings in their own words and order, merged title
cells, blank rows between groups, a group heading, a remark, a totals row,
real Excel dates, the manufacture year in column L, a summary sheet left
active, a hidden old sheet) and office-list-libreoffice.xlsx, converted by
LibreOffice from a semicolon text.

Run: /usr/bin/python3 tests/data/spreadsheet/make_office_lists.py
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

import openpyxl
from openpyxl.styles import Alignment, Font

HERE = os.path.dirname(os.path.abspath(__file__))

HEADINGS = ["No.", "行先(自)", "行先(至)", "回路名", "電線種別", "サイズ", "長さ(m)", "用途",
            "敷設年月日", "施工業者", "備考", "ケーブル製造年"]


def office_list(path):
    book = openpyxl.Workbook()
    cover = book.active
    cover.title = "表紙"
    cover["B3"] = "○○ビル新築工事"
    cover["B5"] = "電気設備 ケーブル一覧表"

    sheet = book.create_sheet("ケーブル一覧")
    sheet["A1"] = "○○ビル 電気設備 ケーブル一覧表"
    sheet.merge_cells("A1:L1")
    sheet["A1"].font = Font(size=14, bold=True)
    sheet["A1"].alignment = Alignment(horizontal="center")
    sheet["J2"] = "作成日"
    sheet["K2"] = datetime.date(2024, 5, 20)
    sheet["K2"].number_format = "yyyy/m/d"
    sheet.append([])
    sheet.append(HEADINGS)  # row 4
    rows = [
        [1, "受変電設備", "1F電灯盤", "L-1", "CV", "14sq-3C", 25, "電灯", datetime.date(2024, 4, 10), "甲電設", None, 2019],
        [2, "受変電設備", "1F動力盤", "P-1", "CV", "22sq-3C", 30, "動力", datetime.date(2024, 4, 10), "甲電設", "予備含む", 2020],
        [],
        ["■2階"],
        [3, "1F電灯盤", "2F電灯盤", "L-2", "VVF", "2.0-3C", 18, "照明", datetime.date(2024, 4, 11), "乙電工", None, 2021],
        [None, "※ 2F電灯盤は既設"],
        ["合計", "3本", None, None, None, None, "=SUM(G5:G9)"],
    ]
    for row in rows:
        sheet.append(row)
    for cell in ("I5", "I6", "I9"):
        sheet[cell].number_format = "yyyy/m/d"
    sheet.merge_cells("A8:L8")

    summary = book.create_sheet("集計")
    summary.append(["電線種別", "本数"])
    summary.append(["CV", 2])
    summary.append(["VVF", 1])

    old = book.create_sheet("旧一覧")
    old.append(["No.", "自", "至"])
    old.append([1, "旧盤", "旧盤"])
    old.sheet_state = "hidden"

    book.active = 2  # saved while the summary was in front
    book.save(path)


def libreoffice_list(path):
    text = "\r\n".join([
        "ケーブル布設リスト;;;;",
        "番号;自 盤名;至 盤名;線種;製造年",
        "1;分電盤A;コンセント;VVF 2.0-2C;2022",
        "2;分電盤A;換気扇;VVF 1.6-3C;2022",
        "小計;2;;;",
        "3;分電盤B;照明;EM-EEF 1.6-2C;2023",
        "",
    ])
    work = tempfile.mkdtemp()
    try:
        source = os.path.join(work, "office-list-libreoffice.csv")
        with open(source, "w", encoding="utf-8") as f:
            f.write(text)
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--infilter=CSV:59,34,76,1", "--convert-to", "xlsx", "--outdir", work, source],
                       check=True, stdout=subprocess.DEVNULL)
        shutil.copy(os.path.join(work, "office-list-libreoffice.xlsx"), path)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    office_list(os.path.join(HERE, "office-list.xlsx"))
    libreoffice_list(os.path.join(HERE, "office-list-libreoffice.xlsx"))
    sys.exit(0)
