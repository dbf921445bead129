// The File tools' Print button asks through the print dialog, which a
// script answers with the file the pages go to; unanswered or cancelled,
// nothing is printed.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(1, '<H1>Printed from the editor</H1><P>A paragraph of the page, ' +
    '<B>bold</B> and <I>italic</I>.</P><TABLE BORDER=1><TR><TD>one</TD><TD>two</TD></TR></TABLE>');
var pdf = args[0] + '/page.pdf';
print('print enabled:', host.state(32842).enabled);
host.command(32842);
host.answer('Print', {1152: pdf}, 2);
host.command(32842);
print('unanswered, then cancelled:', JSON.stringify(host.dialogs()), host.readFile(pdf) === null);
host.answer('Print', {1152: pdf}, 1);
host.command(32842);
var bytes = host.readFile(pdf);
print('printed:', JSON.stringify(host.dialogs()), bytes.substr(0, 5),
      'pages', bytes.match(/\/Type\s*\/Page[^s]/g).length);
