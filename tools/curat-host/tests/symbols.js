// The special symbols: the buttons, the drop-down menu of the Special
// tools toolbar (its 24 items, one picked) and the symbol list paste their
// references over the selection; an image selected takes none.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
function select(text) {
    var r = host.document().body.createTextRange();
    r.findText(text);
    r.select();
    host.pump(100);
}
c.SetHTMLSource(1, '<P>a_b_c_d_e</P>');
select('_');
host.command(32786);  // copyright
select('_');
host.command(32785);  // space, written without its semicolon
select('_');
host.choose(32790, '\u00c0');
select('_');
host.command(32789);  // the button part: the euro sign
print('pasted:', c.GetHTMLSource(1));
select('b');
host.pick(32797);  // the ellipsis, from the arrow's menu (119) as a person picks it
host.dropDown(32789);
var shown = host.menus();
print('menu 119:', shown.length, shown[0].split('|').length, / => (\d+)$/.exec(shown[0])[1]);
select('d');
host.command(32812);  // a numeric reference
print('menu:', c.GetHTMLSource(1));
print('list:', host.state(32790).enabled, JSON.stringify(host.listText(32790)));

c.SetHTMLSource(1, '<P>a<IMG SRC="x.gif">b</P>');
var p = host.pointOf('a');
host.click(p.x + 20, p.y);
host.command(32788);
host.choose(32790, '\u00a5');
print('image:', host.document().selection.type, c.GetHTMLSource(1));
