// A control made, placed, and its engine ready.
var c = host.create('Curat.Curator');
var loaded = 0;
host.sink(c, {OnLoadComplete: function () { loaded++; }});
c.MainBar = 0;
host.activate(c);
print(host.until(function () { return loaded; }, 5000));
print(host.until(function () { return host.document() != null; }, 5000) ? 'ready' : 'not ready');
print(host.toolbarVisible('General tools'), host.toolbarVisible('Format tools'));
print(c.SetHTMLSource(1, '<P>hello</P>'), c.GetHTMLSource(1));
