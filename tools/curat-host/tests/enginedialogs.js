// The engine's own dialogs, opened by the editor's buttons: the image
// dialog (Inserts Image) and the font dialog (Selects current font), each
// answered by its title, or cancelled when no answer waits.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(1, '<P>Some words and a picture.</P>');
function select(text) {
    var r = host.document().body.createTextRange();
    r.findText(text);
    r.select();
}

select('picture');
host.command(32862);
print('image, unanswered:', c.GetHTMLSource(1));
host.answer('Image', {201: 'pic.gif', 202: 'A "quoted" logo', 203: 'left', 204: '2', 206: '5'}, 1);
host.command(32862);
print('image:', c.GetHTMLSource(1));
host.answer('Image', {201: 'other.gif', 205: 'wide'}, 1);
host.command(32862);
print('letters in a number:', c.GetHTMLSource(1));

select('words');
host.command(57696);
print('font, unanswered:', c.GetHTMLSource(1));
host.answer('Font', {1136: 'Verdana', 1138: '18', 1140: true, 1144: '#008000'}, 1);
host.command(57696);
print('font:', c.GetHTMLSource(1));
print('dialogs:', JSON.stringify(host.dialogs()));
