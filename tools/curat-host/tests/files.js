// The file tools by command identifier: save a page as a file, start a new
// one, open the file again, change and save it in place, and load an
// address, the questions and dialogs answered.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
var work = args[0];
function loaded(text) {
    return function () { return host.document() != null && c.GetHTMLSource(1).indexOf(text) >= 0; };
}
c.SetHTMLSource(0, '<HEAD><TITLE>Saved</TITLE></HEAD><BODY><P>first version</P></BODY>');

// Save file on a new page is Save file as: Tidy first (answered No), then
// the engine's save dialog.
host.answer('Curat', {}, 7);
host.answer('Save As', {1152: work + '/page.htm'}, 1);
host.command(32889);
print('saved as:', JSON.stringify(host.boxes()[0]));

host.command(32886);
host.until(loaded(''), 5000);
host.pump(100);
print('new file:', JSON.stringify(c.GetHTMLSource(1)), host.document().URL);

// An empty page opens the file dialog at once.
host.answer('Open', {1152: work + '/page.htm'}, 1);
host.command(32887);
print('opened:', host.until(loaded('first version'), 5000), c.GetHTMLSource(1));

// Changed and saved in place, cleaned by Tidy on the way.
c.SetHTMLSource(1, '<P>second   version</P>');
host.answer('Curat', {}, 6);
host.command(32889);
print('questions:', host.boxes().length, host.boxes()[1].text);

// Opening again asks first (the page has text): Cancel leaves it all.
host.answer('Curat', {}, 2);
host.command(32887);
print('cancelled:', c.GetHTMLSource(1).replace(/\s+/g, ' '));
host.answer('Curat', {}, 7);
host.answer('Open', {1152: work + '/page.htm'}, 1);
host.command(32887);
host.until(function () { return host.document() != null && host.state(32893).enabled; }, 5000);
host.until(loaded('second'), 5000);
print('reopened:', c.GetHTMLSource(1).replace(/\s+/g, ' '));

// Open URL with the field left blank loads the empty page.
host.answer('Path:', {227: ''}, 1);
host.command(32888);
host.until(loaded(''), 5000);
host.pump(100);
print('blank URL:', host.document().URL, JSON.stringify(c.GetHTMLSource(1)));
print('boxes:', host.boxes().length);
