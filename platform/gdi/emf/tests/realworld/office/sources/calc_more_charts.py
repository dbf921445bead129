import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lo import *
import uno
from com.sun.star.table import CellRangeAddress
def E(t, v): return uno.Enum(t, v)
doc = new("scalc")
sheet = doc.Sheets.getByIndex(0)
import math
data = [["", "Alpha", "Beta", "Gamma", "Delta"]] + [["Month %d" % (m + 1), 20 + 10 * math.sin(m), 15 + m, 30 - 2 * m, 10 + (m * 7) % 13] for m in range(8)]
for r, row in enumerate(data):
    for c, v in enumerate(row):
        cell = sheet.getCellByPosition(c, r)
        if isinstance(v, str): cell.setString(v)
        else: cell.setValue(round(v, 1))
addr = CellRangeAddress(); addr.Sheet = 0; addr.StartColumn = 0; addr.StartRow = 0; addr.EndColumn = 4; addr.EndRow = 8
charts = sheet.Charts
kinds = ["net", "donut", "xy", "barlabels", "stackedbar", "hatchbar", "line3d"]
for i, kind in enumerate(kinds):
    rect = Rect(); rect.X = 1000; rect.Y = 3000 + i * 9000; rect.Width = 15000; rect.Height = 8500
    name = "c_" + kind
    charts.addNewByName(name, rect, (addr,), True, True)
    ch = charts.getByName(name).EmbeddedObject
    t = {"net": "NetDiagram", "donut": "DonutDiagram", "xy": "XYDiagram", "barlabels": "BarDiagram", "stackedbar": "BarDiagram", "hatchbar": "BarDiagram", "line3d": "LineDiagram"}[kind]
    ch.setDiagram(ch.createInstance("com.sun.star.chart." + t))
    d = ch.Diagram
    ch.HasMainTitle = True; ch.Title.String = kind.upper() + " – Überschrift"; ch.Title.CharFontName = "DejaVu Serif"; ch.Title.CharWeight = 150
    ch.HasSubTitle = True; ch.SubTitle.String = "subtitle in Carlito"; ch.SubTitle.CharFontName = "Calibri"
    ch.HasLegend = True
    if kind == "barlabels":
        d.Vertical = True
        d.DataCaption = 1  # VALUE
        d.XAxis.TextRotation = 9000
    if kind == "stackedbar":
        d.Stacked = True; d.Percent = True
        for s in range(4):
            dp = d.getDataRowProperties(s); dp.FillStyle = E("com.sun.star.drawing.FillStyle", "GRADIENT"); dp.FillGradientName = ["Pastel Bouquet", "Pastel Dream", "Blue Touch", "Blank with Gray"][s]
    if kind == "hatchbar":
        for s in range(4):
            dp = d.getDataRowProperties(s); dp.FillStyle = E("com.sun.star.drawing.FillStyle", "HATCH"); dp.FillHatchName = ["Black 0 Degrees", "Blue 45 Degrees", "Red Crossed 0 Degrees", "Green 30 Degrees"][s]
            dp.FillBackground = (s % 2 == 0)
        d.YAxis.TextRotation = 2000
    if kind == "xy":
        for s in range(4):
            dp = d.getDataRowProperties(s); dp.LineWidth = 20 + 40 * s; dp.LineStyle = E("com.sun.star.drawing.LineStyle", "DASH" if s % 2 else "SOLID")
        d.HasXAxisGrid = True
    if kind == "line3d":
        d.Dim3D = True; d.Deep = True
    if kind == "donut":
        ch.Legend.CharFontName = "Frobnicator Sans"
page = sheet.DrawPage
for i in range(page.Count):
    shape = page.getByIndex(i)
    kind = kinds[i]
    export_shape(shape, OUT + "/calc_%s.emf" % kind, "image/x-emf")
    export_shape(shape, OUT + "/calc_%s.png" % kind, "image/png", (int(15000 * 96 / 2540) + 1, int(8500 * 96 / 2540) + 1))
doc.close(True)
