import os, sys, time; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lo import *
# writer1.py IN.rtf NAME [width_mm height_mm]: a Writer document shown as an
# object on a Draw page, the page exported as EMF and PNG
src, name = sys.argv[1], sys.argv[2]
wmm = int(sys.argv[3]) if len(sys.argv) > 3 else 180
hmm = int(sys.argv[4]) if len(sys.argv) > 4 else 120
# copy the whole text into an embedded writer object via transferable
ddoc = new("sdraw")
page = ddoc.DrawPages.getByIndex(0)
page.Width = wmm * 100 + 1000; page.Height = hmm * 100 + 1000
shape = ddoc.createInstance("com.sun.star.drawing.OLE2Shape")
page.add(shape)
shape.CLSID = "8BC6B165-B1B2-4EDD-AA47-DAE2EE689DD6"
s = Size(); s.Width = wmm * 100; s.Height = hmm * 100; shape.setSize(s)
p = Point(); p.X = 500; p.Y = 500; shape.setPosition(p)
emb = shape.Model
ps = emb.StyleFamilies.getByName("PageStyles").getByName("Standard")
ps.Width = wmm * 100; ps.Height = hmm * 100
ps.LeftMargin = ps.RightMargin = ps.TopMargin = ps.BottomMargin = 500
cur = emb.Text.createTextCursor()
cur.insertDocumentFromURL(url(src), ())
emb.setModified(True)
for st in emb.StyleFamilies.getByName("PageStyles").ElementNames:
    q = emb.StyleFamilies.getByName("PageStyles").getByName(st)
    if q.isInUse():
        q.Width = wmm * 100; q.Height = hmm * 100
        q.LeftMargin = q.RightMargin = q.TopMargin = q.BottomMargin = 500
shape.EmbeddedObject.setVisualAreaSize(1, s)
shape.setSize(s)
time.sleep(0.5)
export_shape(page, OUT + "/%s.emf" % name, "image/x-emf")
export_shape(page, OUT + "/%s.png" % name, "image/png", (int(page.Width * 96 / 2540), int(page.Height * 96 / 2540)))
ddoc.close(True)
