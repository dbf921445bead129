// "Find" end to end: the Find / Replace window finds, replaces one match,
// then all the others.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(1, '<P>one cat, two cat, a category, three cat</P>');
print('state:', JSON.stringify(host.state(32771)));
host.command(32771);
function selected() { return host.document().selection.createRange().text; }
host.answer('Find / Replace', {206: 'cat', 207: 'dog', 209: true}, 205);  // Find Next
print('found:', selected());
host.answer('Find / Replace', {}, 203);  // Replace: the match found
print('replaced:', c.GetHTMLSource(1));
host.answer('Find / Replace', {}, 204);  // Replace All
print('all:', c.GetHTMLSource(1));
host.answer('Find / Replace', {}, 205);
print('boxes:', JSON.stringify(host.boxes()));
host.answer('Find / Replace', {}, 2);
host.command(32776);                     // one undo takes back the whole Replace All
print('undone:', c.GetHTMLSource(1));
