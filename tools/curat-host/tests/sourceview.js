// The Source view end to end, by command identifier and by the view tabs:
// the cleaned source and the cleaned document, edits going back, the Do
// TIDY report with the markup it speaks of, Quick View,
// markup the cleaner refuses, and new options refreshing the source.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
function st(id) {
    var s = host.state(id);
    return (s.enabled ? 'E' : '-') + (s.checked ? 'C' : '-');
}
function states() {
    return 'tab ' + host.currentTab() + ' html ' + st(32857) + ' browse ' + st(32869) +
        ' tidy ' + st(32894) + ' config ' + st(32781);
}
function findings(text) {
    return text.split('\n').filter(function (l) { return /Warning:|Error:/.test(l); }).join('\n');
}
c.SetHTMLSource(0, '<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY><P>one<P>two</BODY></HTML>');
print('design:', states());

host.command(32857);
print('source:', states());
print(host.windowText(557));
print('document:', JSON.stringify(c.GetHTMLSource(1)));

// Typed at the top of the source; taken back on the way to Design.
host.typeInto(557, '<P>zero</P>\n');
host.selectTab(0);
print('design:', states(), JSON.stringify(c.GetHTMLSource(1)));

c.SetHTMLSource(1, '<P>a <BOGUS>b</BOGUS> <IMG SRC="x.gif"></P>');
host.command(32894);
print('do tidy:', states());
print(findings(host.windowText(559)));
print('as written:', host.windowText(557));
host.command(32894);
print('design:', states());

host.command(32869);
print('quick view:', states(), host.document().designMode);
host.command(32869);
print('back:', states(), host.document().designMode);

// The cleaner refuses the page: its markup is shown as it was.
host.selectTab(1);
print('refused:', JSON.stringify(host.boxes()), host.windowText(557));
host.selectTab(0);
print('unchanged:', c.GetHTMLSource(1));

// XHTML from the configuration window: the source is cleaned again on the
// timer's next tick after entering it.
c.SetHTMLSource(1, '<P>one</P>');
host.command(32781);
host.answer('Tidy Configuration', {228: '&XML', 255: true}, 1);
host.selectTab(1);
host.pump(250);
print('xhtml:', findings(host.windowText(557)) === '', host.windowText(557).indexOf('<p>one</p>') >= 0);
