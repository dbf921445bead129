// The Element tools' insertions by command identifier: typed markup, a
// script into a cell and into the head, a horizontal line and an image.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
function st(id) {
    var s = host.state(id);
    return (s.enabled ? 'enabled' : 'disabled') + (s.checked ? ', checked' : '');
}
c.SetHTMLSource(0, '<HEAD><TITLE>Page</TITLE></HEAD><BODY><P>Start here.</P>' +
                   '<TABLE border=1><TR><TD>cell</TD></TR></TABLE></BODY>');
print('states:', [32883, 32885, 32847, 32862].map(st).join('; '));
var p = host.pointOf('here.');
host.click(p.x + 30, p.y);
host.key('End');
host.answer('Insert HTML', {}, 1);
host.command(32883);
print('markup:', c.GetHTMLSource(1));

var q = host.pointOf('cell');
host.click(q.x, q.y);
host.key('End');
host.answer('Insert Script', {238: 'var answer = 42;'}, 1);
host.command(32885);
host.screenshot(args[0] + '/snippets-script.png');
print('into the cell:', host.document().getElementsByTagName('TD').item(0).innerHTML);

host.answer('Insert Script', {238: 'MsgBox "hi"', 244: true, 187: false}, 1);
host.command(32885);
print('into the head:', c.GetHTMLSource(0).split('<BODY>')[0]);
host.answer('Insert Script', {}, 2);
host.command(32885);  // the box stays cleared: Cancel forgets nothing

c.SetHTMLSource(1, '<P>line</P>');
var r = host.pointOf('line');
host.click(r.x + 30, r.y);
host.key('End');
host.command(32847);
host.answer('Image', {201: 'pic.png', 202: 'A picture'}, 1);
host.command(32862);
print('line and image:', c.GetHTMLSource(1));
host.screenshot(args[0] + '/snippets.png');
print('boxes:', host.boxes().length);
