import os, sys, time; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lo import *
doc = new("sdraw")
page = doc.DrawPages.getByIndex(0)
formulas = ["sum from {i=1} to {n} i^2 = {n(n+1)(2n+1)} over 6", "int from a to b f(x) dx approx sqrt{%pi over 2} cdot left( {x_1 + x_2} over {y^3} right)",
            "%alpha %beta %GAMMA %DELTA lbrace x in setR mid x <> 0 rbrace", "matrix{ a # b ## c # d } times vec v = lim from {t -> infinity} e^{-t}"]
for i, f in enumerate(formulas):
    sh = doc.createInstance("com.sun.star.drawing.OLE2Shape")
    page.add(sh)
    sh.CLSID = "078B7ABA-54FC-457F-8551-6147e776a997"
    m = sh.Model
    m.Formula = f
    m.BaseFontHeight = 14
    p = Point(); p.X = 1000; p.Y = 1000 + i * 3000; sh.setPosition(p)
    vs = sh.EmbeddedObject.getVisualAreaSize(1)
    s = Size(); s.Width = vs.Width; s.Height = vs.Height; sh.setSize(s)
page.Width = 21000; page.Height = 14000
export_shape(page, OUT + "/draw_math.emf", "image/x-emf")
export_shape(page, OUT + "/draw_math.png", "image/png", (int(21000 * 96 / 2540), int(14000 * 96 / 2540)))
doc.close(True)
