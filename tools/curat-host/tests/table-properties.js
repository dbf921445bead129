// Table properties on the cell the caret is in: the sheet answered by its
// title, fields of both pages at once, every field written back, and a
// number that is no integer refused with the usual box.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(1, '<TABLE border=1 width=60%><TR><TD>left</TD><TD>right</TD></TR></TABLE>');
var p = host.pointOf('right');
host.click(p.x + 2, p.y);
print('enabled:', host.state(32865).enabled);
host.answer('Properties', {155: '3', 181: 'yellow', 160: 'center', 186: 'right', 197: 'aqua'}, 1);
host.command(32865);
print('written:', c.GetHTMLSource(1));
host.screenshot(args[0] + '/table-properties.png');
host.command(32776);
print('undone:', c.GetHTMLSource(1));
host.answer('Properties', {153: '4px'}, 1);
host.command(32865);
print('no integer:', JSON.stringify(host.boxes()), c.GetHTMLSource(1));
