import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lo import *
import uno, math
def E(t, v): return uno.Enum(t, v)
def sz(w, h): s = Size(); s.Width = w; s.Height = h; return s
def pt(x, y): p = Point(); p.X = x; p.Y = y; return p
doc = new("simpress")
pages = doc.DrawPages
def shape(page, kind, x, y, w, h):
    s = doc.createInstance("com.sun.star.drawing." + kind)
    page.add(s); s.setPosition(pt(x, y)); s.setSize(sz(w, h)); return s
p = pages.getByIndex(0)
while p.Count: p.remove(p.getByIndex(0))
# text effects
y = 600
effects = [("Outline text", dict(CharContoured=True)), ("Shadowed text", dict(CharShadowed=True)),
           ("Relief text", dict(CharRelief=1)), ("Double underline", dict(CharUnderline=2)),
           ("Wave underline", dict(CharUnderline=10)), ("Dotted underline", dict(CharUnderline=3)),
           ("Overline and strike", dict(CharOverline=1, CharStrikeout=1)), ("Double strike", dict(CharStrikeout=2)),
           ("X strike-out", dict(CharStrikeout=4)), ("Wide spacing", dict(CharKerning=300)),
           ("Condensed spacing", dict(CharKerning=-60)), ("Superscript x", dict(CharEscapement=33, CharEscapementHeight=58)),
           ("Small caps Text", dict(CharCaseMap=4)), ("Scaled width", dict(CharScaleWidth=160))]
for i, (txt, props) in enumerate(effects):
    t = shape(p, "TextShape", 600 + (i % 2) * 13500, y + (i // 2) * 1900, 12500, 1500)
    t.String = txt; t.CharHeight = 24; t.CharFontName = ["Liberation Sans", "Liberation Serif", "Calibri", "Cambria", "DejaVu Sans", "Frobnicator Sans", "Liberation Mono"][i % 7]
    t.CharColor = [0x000000, 0x1F4E79, 0xC00000, 0x006000][i % 4]
    for k, v in props.items(): setattr(t, k, v)
p2 = pages.insertNewByIndex(0); p2 = pages.getByIndex(1)
# hatch and bitmap fills, line styles, arrows, connector
fills = [("HATCH", 1), ("BITMAP", 2), ("HATCH", 3),
         ("HATCH", 4), ("BITMAP", "Fence"), ("BITMAP", "Zebra"), ("BITMAP", "x")]
for i, (fs, nm) in enumerate(fills[:6]):
    s = shape(p2, "RectangleShape" if i % 2 == 0 else "EllipseShape", 600 + (i % 3) * 6500, 600 + (i // 3) * 4500, 6000, 4000)
    s.FillStyle = E("com.sun.star.drawing.FillStyle", fs)
    if fs == "HATCH":
        from com.sun.star.drawing import Hatch
        h = Hatch(); h.Style = E("com.sun.star.drawing.HatchStyle", ["SINGLE", "DOUBLE", "TRIPLE"][i // 2]); h.Color = [0, 0xC00000, 0x0000C0][i // 2]; h.Distance = 200 + 100 * i; h.Angle = [450, 450, 900][i // 2]
        s.FillHatch = h; s.FillBackground = i == 2; s.FillColor = 0xFFFFC0
    else:
        prov = smgr.createInstanceWithContext("com.sun.star.graphic.GraphicProvider", ctx)
        g = prov.queryGraphic((P("URL", url(os.path.join(HERE, "tile.png" if i != 5 else "photo.jpg"))),))
        s.FillBitmap = g
        s.FillBitmapMode = E("com.sun.star.drawing.BitmapMode", "REPEAT" if i != 5 else "STRETCH")
dashes = ["Dot", "Long Dash", "Dash Dot", "Fine Dashed", "3 Dashes 3 Dots"]
for i, dn in enumerate(dashes):
    l = shape(p2, "LineShape", 20000, 800 + i * 1500, 6500, 600 * (i % 2))
    l.LineStyle = E("com.sun.star.drawing.LineStyle", "DASH")
    from com.sun.star.drawing import LineDash
    ld = LineDash(); ld.Style = E("com.sun.star.drawing.DashStyle", ["RECT", "ROUND", "RECTRELATIVE", "RECT", "ROUNDRELATIVE"][i]); ld.Dots = [1, 0, 1, 2, 3][i]; ld.DotLen = [50, 0, 100, 30, 50][i]; ld.Dashes = [0, 2, 1, 1, 3][i]; ld.DashLen = [0, 300, 200, 100, 300][i]; ld.Distance = [100, 150, 100, 60, 100][i]
    l.LineDash = ld
    l.LineWidth = [0, 35, 70, 100, 200][i]; l.LineColor = [0, 0x800000, 0x008000, 0x000080, 0x606060][i]
    for nm in (["Arrow", "Circle", "Square", "Line Arrow", "Diamond"][i], "Arrow"):
        try: l.LineStartName = nm; break
        except Exception: pass
    l.LineEndName = "Arrow"
    l.LineStartWidth = 300; l.LineEndWidth = 300
    l.LineCap = E("com.sun.star.drawing.LineCap", ["BUTT", "ROUND", "SQUARE", "ROUND", "BUTT"][i])
pl = shape(p2, "PolyLineShape", 0, 0, 100, 100)
from com.sun.star.awt import Point as AP
pts = []
for k in range(7):
    q = AP(); q.X = 1000 + k * 2500; q.Y = 11000 + (1500 if k % 2 else -500); pts.append(q)
pl.PolyPolygon = uno.Any("[][]com.sun.star.awt.Point", (tuple(pts),))
pl.LineWidth = 300; pl.LineJoint = E("com.sun.star.drawing.LineJoint", "ROUND"); pl.LineColor = 0x7030A0
pl2 = shape(p2, "PolyLineShape", 0, 0, 100, 100)
pts2 = []
for k in range(7):
    q = AP(); q.X = 1000 + k * 2500; q.Y = 13500 + (1500 if k % 2 else -500); pts2.append(q)
pl2.PolyPolygon = uno.Any("[][]com.sun.star.awt.Point", (tuple(pts2),))
pl2.LineWidth = 250; pl2.LineJoint = E("com.sun.star.drawing.LineJoint", "MITER"); pl2.LineColor = 0x00A0A0
pl2.LineTransparence = 40
# a table
tab = shape(p2, "TableShape", 19500, 9000, 7000, 4500)
model = tab.Model
model.Columns.insertByIndex(0, 1); model.Rows.insertByIndex(0, 2)
for r in range(model.Rows.Count):
    for c in range(model.Columns.Count):
        cell = model.getCellByPosition(c, r)
        cell.String = "R%dC%d" % (r, c)
        cell.FillColor = [0x4472C4, 0xD9E2F3, 0xFFFFFF][r % 3] if True else 0
        cell.CharColor = 0xFFFFFF if r == 0 else 0
for i in range(2):
    pg = pages.getByIndex(i)
    export_shape(pg, OUT + "/imp_%d.emf" % (i + 3), "image/x-emf")
    export_shape(pg, OUT + "/imp_%d.png" % (i + 3), "image/png", (int(pg.Width * 96 / 2540), int(pg.Height * 96 / 2540)))
doc.close(True)
