// Insert table from the Table tools: the dialog answered by its title, the
// table put in before the selection, and Undo taking it out again.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(1, '<P>after the table</P>');
var p = host.pointOf('after');
host.click(p.x, p.y);
host.key('Home');
print('enabled:', host.state(32851).enabled);
host.answer('Insert Table Dialog', {150: '3', 151: '2', 152: '300', 170: 'pixels', 181: 'silver',
                                    185: true}, 1);
host.command(32851);
print('inserted:', c.GetHTMLSource(1));
host.screenshot(args[0] + '/insert-table.png');
host.command(32776);
print('undone:', c.GetHTMLSource(1));
host.answer('Insert Table Dialog', {150: '9'}, 2);
host.command(32851);
print('cancelled:', c.GetHTMLSource(1));
