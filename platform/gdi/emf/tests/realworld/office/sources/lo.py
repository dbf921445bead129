# Connects to an office started with
#   soffice --headless --accept="socket,host=127.0.0.1,port=2202;urp;"
# and exports shapes or pages through the graphic export filter. Files are
# written to the current folder; inputs are read beside this script.
import uno, sys, os
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.getcwd()
from com.sun.star.beans import PropertyValue
from com.sun.star.awt import Size, Point, Rectangle as Rect

def P(name, value):
    p = PropertyValue(); p.Name = name; p.Value = value; return p

def connect():
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    ctx = resolver.resolve("uno:socket,host=127.0.0.1,port=2202;urp;StarOffice.ComponentContext")
    smgr = ctx.ServiceManager
    desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
    return ctx, smgr, desktop

ctx, smgr, desktop = connect()

def new(kind):
    return desktop.loadComponentFromURL("private:factory/" + kind, "_blank", 0, (P("Hidden", True),))

def url(path):
    return uno.systemPathToFileUrl(os.path.abspath(path))

def export_shape(shape_or_page, path, mime, px=None):
    f = smgr.createInstanceWithContext("com.sun.star.drawing.GraphicExportFilter", ctx)
    f.setSourceDocument(shape_or_page)
    props = [P("URL", url(path)), P("MediaType", mime)]
    if px:
        fd = uno.Any("[]com.sun.star.beans.PropertyValue", (P("PixelWidth", px[0]), P("PixelHeight", px[1])))
        props.append(P("FilterData", fd))
    f.filter(tuple(props))
