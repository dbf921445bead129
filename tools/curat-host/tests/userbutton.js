// A host's own button, added once the editor has laid itself out, calls a
// function of the page's script when pressed; an older button for the same
// function, or one for a function the page lacks, changes nothing.
var c = host.create('Curat.Curator');
var loaded = false;
host.sink(c, {OnLoadComplete: function () { loaded = true; }});
host.activate(c);
host.until(function () { return loaded && host.document() != null; }, 5000);
c.SetHTMLSource(0, '<HTML><HEAD><SCRIPT>var n = 0;\n' +
    'function stamp() { document.getElementById("t").innerHTML = "stamped " + (++n); }\n' +
    '</SCRIPT></HEAD><BODY><P id="t">plain</P></BODY></HTML>');
print('before:', host.toolbarVisible('User tools'));
c.SetBaseURL(args[0]);
c.AddCustomButton('stamp.ico', 'stamp');
print('after:', host.toolbarVisible('User tools'), JSON.stringify(host.state(500)));
host.command(500);
print('pressed:', c.GetHTMLSource(1));
host.command(500);
print('again:', c.GetHTMLSource(1));
c.AddCustomButton('stamp.ico', 'stamp');
host.command(500);
print('older button:', c.GetHTMLSource(1));
host.command(501);
print('newer button:', c.GetHTMLSource(1));
c.AddCustomButton('other.ico', 'noSuchFunction');
host.command(502);
print('unknown function:', c.GetHTMLSource(1));
