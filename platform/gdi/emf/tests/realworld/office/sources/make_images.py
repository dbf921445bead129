# Writes the images the scripts place (a made-up photograph, a fill tile, and
# small palette, monochrome, grey and transparent images) beside this script.
import os
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))


def out(name):
    return os.path.join(HERE, name)


w, h = 320, 200
y, x = np.mgrid[0:h, 0:w]
r = (128 + 100 * np.sin(x / 40.0)).clip(0, 255)
g = (100 + 80 * np.cos(y / 30.0) + 40 * np.sin((x + y) / 25.0)).clip(0, 255)
b = (200 - y * 0.6).clip(0, 255)
img = np.dstack([r, g, b]).astype(np.uint8) + np.random.RandomState(1).randint(0, 20, (h, w, 3)).astype(np.uint8)
im = Image.fromarray(img)
d = ImageDraw.Draw(im)
d.ellipse((200, 30, 280, 110), fill=(250, 220, 60))
d.rectangle((20, 120, 120, 190), fill=(40, 90, 40))
im.filter(ImageFilter.GaussianBlur(1)).save(out("photo.jpg"), quality=85)

t = Image.new("RGB", (16, 16), (255, 240, 200))
d = ImageDraw.Draw(t)
d.rectangle((0, 0, 7, 7), fill=(200, 60, 40))
d.line((8, 15, 15, 8), fill=(0, 0, 128))
t.save(out("tile.png"))

bars = Image.new("RGB", (60, 40), (255, 255, 255))
d = ImageDraw.Draw(bars)
colours = [(255, 0, 0), (0, 160, 0), (0, 0, 255), (255, 200, 0), (128, 0, 128), (0, 200, 200)]
for i, c in enumerate(colours):
    d.rectangle((i * 10, 0, i * 10 + 9, 39), fill=c)
d.line((0, 0, 59, 39), fill=(0, 0, 0), width=2)
bars.convert("P", palette=Image.ADAPTIVE, colors=16).save(out("pal16.png"), bits=4)
bars.convert("P", palette=Image.ADAPTIVE, colors=200).save(out("pal8.png"))
bars.save(out("photo.bmp"))

mono = Image.new("1", (48, 48), 1)
d = ImageDraw.Draw(mono)
d.ellipse((4, 4, 43, 43), fill=0)
d.rectangle((18, 18, 29, 29), fill=1)
mono.save(out("mono.png"))

Image.linear_gradient("L").resize((64, 64)).save(out("gray.png"))

gif = Image.new("P", (40, 40), 0)
gif.putpalette([255, 255, 255, 200, 0, 0, 0, 0, 200] + [0] * 759)
d = ImageDraw.Draw(gif)
d.ellipse((2, 2, 37, 37), fill=1)
d.rectangle((14, 14, 25, 25), fill=2)
gif.save(out("trans.gif"), transparency=0)
