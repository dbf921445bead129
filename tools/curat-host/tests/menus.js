// The popup menus as a person uses them: host.pick queues the item the next
// menu picks, host.menus lists each menu shown with its items' states. A
// right click in a cell puts the caret there first, so the document menu's
// table commands are enabled; View tools hides and shows a toolbar.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
function last() {
    var m = host.menus();
    return m[m.length - 1];
}
function item(menu, text) {
    var found = menu.split(/[|{}]/).filter(function (i) { return i.indexOf(text + '=') == 0; });
    return found.length ? found[0] : 'missing';
}
c.SetHTMLSource(1, '<P>alpha beta</P><TABLE border=1><TR><TD>one</TD><TD>two</TD></TR></TABLE>');
var p = host.pointOf('alpha');
host.click(p.x, p.y);
p = host.pointOf('two');
host.click(p.x, p.y, 2);
print('in a cell:', item(last(), 'Insert row below'), item(last(), 'Remove column'));
print('caret:', host.document().selection.createRange().parentElement().tagName);

// View tools, from the same menu: Forms tools unchecked hides the toolbar.
host.pick(32815);
host.click(p.x, p.y, 2);
print('picked:', / => (\d+)$/.exec(last())[1], 'forms shown:', host.toolbarVisible('Forms tools'));
host.pick(32815);
host.click(p.x, p.y, 2);
print('again:', item(last(), 'Forms tools'), 'forms shown:', host.toolbarVisible('Forms tools'));

// A pick the menu does not have picks nothing.
host.pick(1);
p = host.pointOf('beta');
host.click(p.x, p.y, 2);
print('unknown pick:', / => /.test(last()), JSON.stringify(c.GetHTMLSource(1).substring(0, 17)));
