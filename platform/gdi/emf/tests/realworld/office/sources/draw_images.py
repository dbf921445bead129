import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lo import *
doc = new("sdraw")
p = doc.DrawPages.getByIndex(0)
p.Width = 20000; p.Height = 9000
prov = smgr.createInstanceWithContext("com.sun.star.graphic.GraphicProvider", ctx)
files = ["pal16.png", "pal8.png", "mono.png", "gray.png", "trans.gif", "photo.bmp"]
for i, f in enumerate(files):
    s = doc.createInstance("com.sun.star.drawing.GraphicObjectShape"); p.add(s)
    pt = Point(); pt.X = 500 + (i % 3) * 6500; pt.Y = 500 + (i // 3) * 4300; s.setPosition(pt)
    sz = Size(); sz.Width = 6000; sz.Height = 4000 if i != 2 else 4000; s.setSize(sz)
    s.Graphic = prov.queryGraphic((P("URL", url(os.path.join(HERE, f))),))
r = doc.createInstance("com.sun.star.drawing.RectangleShape"); p.add(r)
pt = Point(); pt.X = 0; pt.Y = 0; r.setPosition(pt); sz = Size(); sz.Width = 20000; sz.Height = 9000; r.setSize(sz); r.FillColor = 0xE0F0E0
# send the background rectangle behind
r.ZOrder = 0
export_shape(p, OUT + "/draw_imgs.emf", "image/x-emf")
export_shape(p, OUT + "/draw_imgs.png", "image/png", (756, 340))
doc.close(True)
