// The design aids by command identifier: tags, borders, the grid, snapping
// and the Properties dialog, as a person presses them.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
function st(id) {
    var s = host.state(id);
    return (s.enabled ? 'enabled' : 'disabled') + (s.checked ? ', checked' : '');
}
function states() {
    return ['tags ' + st(32864), 'borders ' + st(32863), 'grid ' + st(32778),
            'snap ' + st(32867)].join('; ');
}
print('start:', states());
c.SetHTMLSource(0, '<HEAD><SCRIPT>function answer() { return 42; }</SCRIPT></HEAD>' +
                   '<BODY><P>text</P><TABLE border=0><TR><TD>cell</TD></TR></TABLE></BODY>');
print('page script:', host.document().Script.answer());
host.command(32864);
host.command(32863);
host.command(32778);
host.command(32867);
print('pressed:', states());
host.screenshot(args[0] + '/aids-grid-no-tags.png');

// The Properties dialog: tags back, borders kept off, a finer grid, and
// no DTCs, which stops the page's scripts at once.
host.answer('Properties', {232: true, 145: '20', 234: false}, 1);
host.command(32780);
print('after Properties:', states());
try { host.document().Script.answer(); print('page script still runs'); }
catch (e) { print('page script stopped:', e.name); }
host.screenshot(args[0] + '/aids-grid-20.png');

// Cancel changes nothing; a step that is no number keeps the dialog open.
host.answer('Properties', {232: false}, 2);
host.command(32780);
host.answer('Properties', {145: ''}, 1);
host.command(32780);
print('after Cancel:', states(), JSON.stringify(host.boxes()));

host.command(32778);
host.command(32867);
print('off again:', states());
