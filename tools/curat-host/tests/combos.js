// The toolbar lists as a user meets them: each shows what was chosen, the
// font list starts with the four family lists, and a list is disabled (it
// refuses a choice) while the document is not in design mode.
function code(f) {
    try { f(); return 'S_OK'; } catch (e) {
        return e.number ? '0x' + (e.number >>> 0).toString(16).toUpperCase() : e.name;
    }
}
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(1, '<P>text</P>');
host.pump(200);
var r = host.document().body.createTextRange();
r.findText('text');
r.select();
print('choose:', code(function () { host.choose(32874, '7'); }),
      code(function () { host.choose(32873, 'Verdana, Tahoma, Arial'); }),
      code(function () { host.choose(32884, 'Normal'); }),
      code(function () { host.choose(32790, '\u00e9'); }));
print('shown:', host.listText(32874), '|', host.listText(32873), '|', host.listText(32884));
print('no item:', code(function () { host.choose(32874, '8'); }),
      code(function () { host.choose(32999, '1'); }));
host.screenshot(args[0] + '/combos.png');
host.document().designMode = 'Off';
host.pump(200);
print('off:', host.state(32873).enabled, code(function () { host.choose(32874, '2'); }),
      host.listText(32874));
print('markup:', c.GetHTMLSource(1));
