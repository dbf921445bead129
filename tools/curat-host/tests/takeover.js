// A second control in the process takes the editor over; either may go
// first and the other is left working or cleanly without an engine.
function ready() { return host.document() != null; }
var first = host.create('Curat.Curator');
host.activate(first);
host.until(ready, 5000);
first.SetHTMLSource(1, '<P>first</P>');
var second = host.create('Curat.Curator');
host.activate(second);
host.until(function () { return ready() && host.document().body.innerHTML == ''; }, 5000);
second.SetHTMLSource(1, '<P>second</P>');
print('both:', first.GetHTMLSource(1), second.GetHTMLSource(1));
host.close(first);
print('first closed:', second.GetHTMLSource(1));
second.InsertHTML('<B>!</B>');
print('second goes on:', second.GetHTMLSource(1));
host.close(second);
try { second.GetHTMLSource(1); } catch (e) { print('both closed:', (e.number >>> 0).toString(16)); }
