// "Check spelling on the fly" end to end: the misspelt words marked with
// the wave, the marks gone again when it is switched off.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(1, '<P>Ths is a shrt text, a <B>shrt</B> one.</P><P>All well here.</P>');
function shown(html) {
    // The wave's path is the module's folder.
    return html.replace(/url\([^)]*\/bwave\.png\)/g, 'url(MODULE/bwave.png)');
}
print('off:', JSON.stringify(host.state(32773)));
host.command(32773);
print('on:', JSON.stringify(host.state(32773)));
print('marked:', shown(c.GetHTMLSource(1)));
host.pump(200);
host.screenshot(args[0] + '/marked.png');
host.command(32773);
print('stripped:', c.GetHTMLSource(1), JSON.stringify(host.state(32773)));
print('boxes:', host.boxes().length);
