// The host's calls while the Source view shows: a read gets the user's
// unsaved edits, a write or an insertion shows in the source at once (cleaned
// as entering the view cleans), and going back to Design keeps the host's
// change instead of writing the old text over it.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(0, '<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY><P>one</P></BODY></HTML>');
host.selectTab(1);
host.typeInto(557, '<P>typed</P>\n');
print('read:', JSON.stringify(c.GetHTMLSource(1)));

c.SetHTMLSource(0, '<HTML><HEAD><TITLE>Host</TITLE></HEAD><BODY><P>host<P>write</BODY></HTML>');
print('after the write:');
print(host.windowText(557));
c.InsertHTML('<B>inserted</B>');
print('after the insertion:');
print(host.windowText(557));
host.selectTab(0);
print('design:', JSON.stringify(c.GetHTMLSource(1)));
print('boxes:', JSON.stringify(host.boxes()));
