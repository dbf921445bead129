import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lo import *
import uno
from com.sun.star.table import CellRangeAddress

doc = new("scalc")
sheet = doc.Sheets.getByIndex(0)
data = [["", "North", "South", "East"], ["Q1 2025", 12, 7, 9], ["Q2 2025", 15, 9, 4], ["Q3 2025", 9, 14, 11], ["Q4 2025", 18, 6, 13]]
for r, row in enumerate(data):
    for c, v in enumerate(row):
        cell = sheet.getCellByPosition(c, r)
        if isinstance(v, str): cell.setString(v)
        else: cell.setValue(v)
addr = CellRangeAddress(); addr.Sheet = 0; addr.StartColumn = 0; addr.StartRow = 0; addr.EndColumn = 3; addr.EndRow = 4
charts = sheet.Charts
kinds = sys.argv[1:] or ["bar"]
for i, kind in enumerate(kinds):
    rect = Rect(); rect.X = 1000; rect.Y = 3000 + i * 9000; rect.Width = 14000; rect.Height = 8000
    name = "c_" + kind
    charts.addNewByName(name, rect, (addr,), True, True)
    ch = charts.getByName(name).EmbeddedObject
    t = {"bar": "com.sun.star.chart.BarDiagram", "pie": "com.sun.star.chart.PieDiagram", "line": "com.sun.star.chart.LineDiagram",
         "area": "com.sun.star.chart.AreaDiagram", "bar3d": "com.sun.star.chart.BarDiagram", "pie3d": "com.sun.star.chart.PieDiagram",
         "xy": "com.sun.star.chart.XYDiagram", "donut": "com.sun.star.chart.DonutDiagram", "net": "com.sun.star.chart.NetDiagram", "stock": "com.sun.star.chart.StockDiagram"}[kind]
    ch.setDiagram(ch.createInstance(t))
    d = ch.Diagram
    ch.HasMainTitle = True
    ch.Title.String = "Sales by region (" + kind + ")"
    ch.HasLegend = True
    if kind.endswith("3d"):
        d.Dim3D = True
    if kind in ("bar", "line", "area", "bar3d"):
        try:
            d.XAxis.TextRotation = 4500
        except Exception as e: print("rot", e)
    if kind == "area":
        d.Stacked = True
    if kind == "pie":
        ch.Legend.Alignment = uno.Enum("com.sun.star.chart.ChartLegendPosition", "BOTTOM")
page = sheet.DrawPage
for i in range(page.Count):
    shape = page.getByIndex(i)
    kind = kinds[i]
    export_shape(shape, OUT + "/calc_%s.emf" % kind, "image/x-emf")
    export_shape(shape, OUT + "/calc_%s.png" % kind, "image/png", (1058, 605))
doc.close(True)
