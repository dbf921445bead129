// Reading and writing the document, images and style sheets with relative
// paths, and the control selection InsertHTML cannot paste into.
function code(f) {
    try { f(); return 'S_OK'; } catch (e) {
        return e.number ? '0x' + (e.number >>> 0).toString(16).toUpperCase() : e.name;
    }
}
var c = host.create('Curat.Curator');
print('before window:', code(function () { c.SetHTMLSource(1, '<P>lost</P>'); }));
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
print('blank:', JSON.stringify(c.GetHTMLSource(1)));

c.SetHTMLSource(0, '<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY><P>one</P></BODY></HTML>');
print('whole:', c.GetHTMLSource());
print('body:', c.GetHTMLSource(1));
c.SetHTMLSource(1, '<P>two</P>');
print('body:', c.GetHTMLSource(1));

c.SetBaseURL('C:\\web');
c.SetHTMLSource(1, '');
c.InsertImage('img/pic.gif', 'Logo', undefined, 0);
print('engine:', host.document().body.innerHTML);
print('host:', c.GetHTMLSource(1));
c.SetHTMLSource(1, '');
c.InsertImage('ab');
print('short:', c.GetHTMLSource(1));
c.SetHTMLSource(1, '');
c.InsertImage('http://h/a.png', 'say "hi" onload=x');
print('scheme:', c.GetHTMLSource(1));

c.SetBaseURL('C:/site/pages/');
c.AddCustomCSS('../css/a.css');
var whole = c.GetHTMLSource(0);
print('css:', whole.indexOf('href="../css/a.css"') >= 0 || whole.indexOf('../css/a.css') >= 0,
      host.document().documentElement.innerHTML.indexOf('C:/site/css/a.css') >= 0);

// An image selected as a control: no text range to paste into.
c.SetHTMLSource(1, '<P>a<IMG SRC="x.gif">b</P>');
var p = host.pointOf('a');
host.click(p.x + 20, p.y);
print('control:', host.document().selection.type, code(function () { c.InsertHTML('<B>x</B>'); }),
      c.GetHTMLSource(1));

// A page's function, called by name through the document's Script object.
c.SetHTMLSource(0, '<HTML><HEAD><SCRIPT>function put(x) { document.body.innerHTML = ' +
    '"<P>" + x + "</P>"; return 5; }</SCRIPT></HEAD><BODY><P>a</P></BODY></HTML>');
print('script:', host.document().Script.put('from the host'), c.GetHTMLSource(1));
