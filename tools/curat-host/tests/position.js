// The position tools by command identifier: absolute mode and the grid
// with snapping while a box is dragged, then the box restacked and locked.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
function st(id) {
    var s = host.state(id);
    return (s.enabled ? 'enabled' : 'disabled') + (s.checked ? ', checked' : '');
}
function style(id) { return host.document().getElementById(id).style.cssText; }
c.SetHTMLSource(1, '<P>text</P>' +
    '<DIV id=box style="position:absolute; left:74px; top:80px; width:60px; height:40px; ' +
    'background:#ccf">box</DIV>' +
    '<DIV id=two style="position:absolute; left:110px; top:110px; width:60px; height:40px; ' +
    'background:#fcc">two</DIV>');
print('layering with text:', st(32876), '; absolute mode:', st(32779));
host.command(32778);
host.command(32779);
host.command(32867);
print('absolute mode:', st(32779), '; grid:', st(32778), '; snap:', st(32867));

// Clicking the box selects it whole; dragging it snaps its corner just
// inside the nearest grid lines (2 pixels before a multiple of 50).
var p = host.pointOf('box');
host.click(p.x, p.y);
print('selected:', host.document().selection.type, '; layering:', st(32876));
host.drag(p.x, p.y, p.x + 3, p.y + 1);
print('dragged:', style('box'));
host.command(32876);
print('to front:', style('box'));
host.screenshot(args[0] + '/position-front.png');
host.command(32879);
print('backward:', style('box'), '|', style('two'));
host.command(32875);
print('locked:', c.GetHTMLSource(1));
host.command(32866);
print('absolute again:', style('box'));
