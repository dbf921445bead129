// Closing the newer of two controls gives the engine back to the older
// one: it is shown again and goes on editing and printing its own
// document, until a third control takes the editor over in its turn.
function ready() { return host.document() != null; }
function blank() { return ready() && host.document().body.innerHTML == ''; }
var first = host.create('Curat.Curator');
host.activate(first);
host.until(ready, 5000);
first.SetHTMLSource(1, '<P>first</P>');
var second = host.create('Curat.Curator');
host.activate(second);
host.until(blank, 5000);
second.SetHTMLSource(1, '<P>second</P>');
host.close(second);
print('second closed:', first.GetHTMLSource(1), host.document().body.innerHTML);
first.InsertHTML('<B>again </B>');
print('first goes on:', first.GetHTMLSource(1), host.state(32845).enabled);
host.answer('Print', {1152: args[0] + '/first.pdf'}, 1);
host.command(32842);
print('printed:', host.readFile(args[0] + '/first.pdf', 5));
host.screenshot(args[0] + '/first-again.png');
var third = host.create('Curat.Curator');
host.activate(third);
host.until(blank, 5000);
third.SetHTMLSource(1, '<P>third</P>');
print('third takes over:', first.GetHTMLSource(1), third.GetHTMLSource(1));
host.close(third);
host.close(first);
try { first.GetHTMLSource(1); } catch (e) { print('all closed:', (e.number >>> 0).toString(16)); }
