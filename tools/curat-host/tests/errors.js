// The codes of the automation surface when there is no window, when
// the window has gone, and for arguments of the wrong kind.
function code(f) {
    try { f(); return 'S_OK'; } catch (e) {
        return e.number ? '0x' + (e.number >>> 0).toString(16).toUpperCase() : e.name;
    }
}
function all(c) {
    return [code(function () { c.GetHTMLSource(); }),
            code(function () { c.SetHTMLSource(0, '<P>x</P>'); }),
            code(function () { c.InsertHTML('<P>x</P>'); }),
            code(function () { c.InsertImage('pic.gif'); }),
            code(function () { c.AddCustomCSS('a.css'); }),
            code(function () { c.AddCustomButton('a.ico', 'f'); })].join(' ');
}
var c = host.create('Curat.Curator');
print('no window, no base:', all(c));
c.SetBaseURL('C:/w/');
print('no window:', all(c));
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
print('window:', all(c));
host.close(c);
print('closed:', all(c));
print('types:', code(function () { c.GetHTMLSource('many'); }),
      code(function () { c.SetHTMLSource(1); }),
      code(function () { c.MainBar = 'x'; }),
      code(function () { c.NoSuchMember(); }),
      code(function () { c.SetBaseURL(null); }), JSON.stringify(c.MainBar));
