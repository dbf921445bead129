// The table commands driven by identifier: the context menu's "Table"
// items act on the cell the caret is in, refusals show their message and
// change nothing, and Undo takes a command back in one step.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(1, '<TABLE border=1><TR><TD>one</TD><TD>two</TD></TR>' +
                   '<TR><TD>three</TD><TD>four</TD></TR></TABLE>');
function state(id) { var s = host.state(id); return s.enabled ? 'on' : 'off'; }
print('outside a cell:', state(32835));
var p = host.pointOf('two');
host.click(p.x + 2, p.y);
print('in a cell:', state(32835), state(32827), state(32861));

host.command(32830);  // insert column right
print('column right:', c.GetHTMLSource(1));
host.command(32776);  // undo
print('undone:', c.GetHTMLSource(1));

host.command(32836);  // merge cell left
print('merged left:', c.GetHTMLSource(1));
host.command(32831);  // move row up, in the first row
print('refused:', JSON.stringify(host.boxes()), c.GetHTMLSource(1));
host.command(32839);  // split into rows
print('split:', c.GetHTMLSource(1));
host.screenshot(args[0] + '/tables.png');
