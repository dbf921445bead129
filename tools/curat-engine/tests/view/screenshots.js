// Screenshots of a page in the design view, with the glyphs and zero-border
// outlines on, and in the browsing view, and the page printed; run by hand
// (the pictures are for looking at):
//   cd tools/curat-engine/tests/view
//   curat-engine --view --offscreen --size 800x600 --script screenshots.js sample-page.html
var glyphs = engineCommand(2337, glyphTable());
var borders = engineCommand(2328, true);
if (!glyphs || !borders) { print('failed: the design aids'); host.exit(1); }
var p = host.pointOf('Plain');
host.click(p.x, p.y);
host.screenshot('/tmp/curat-view-design.png');
var box = host.pointOf('Positioned');
host.click(box.x, box.y + 60);  // on its bottom border
host.screenshot('/tmp/curat-view-selected.png');
host.designMode(false);
host.screenshot('/tmp/curat-view-browse.png');
print('pages printed: ' + host.print('/tmp/curat-view-print.pdf'));
