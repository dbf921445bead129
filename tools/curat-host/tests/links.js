// Bookmarks and links by command identifier, their dialogs answered.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
function st(id) {
    var s = host.state(id);
    return (s.enabled ? 'enabled' : 'disabled') + (s.checked ? ', checked' : '');
}
function select(word) {
    var p = host.pointOf(word);
    host.doubleClick(p.x, p.y);
}
c.SetHTMLSource(1, '<P>Read the introduction first.</P><P>Then the rest.</P>');
print('bookmark:', st(32843), '; hyperlink:', st(32860));

select('introduction');
host.answer('Bookmark', {216: 'intro'}, 1);
host.command(32843);
select('rest');
host.answer('Bookmark', {216: 'rest'}, 1);
host.command(32843);
print('bookmarks:', c.GetHTMLSource(1));

// A link to a web page, and one to a bookmark chosen by name.
select('Read');
host.answer('Hyperlink', {221: 'https://', 223: 'example.org/guide'}, 1);
host.command(32860);
print('link:', c.GetHTMLSource(1));
select('Then');
host.answer('Hyperlink', {221: '(other)', 223: '#intro', 225: 'After that'}, 1);
host.command(32860);
print('to a bookmark:', c.GetHTMLSource(1));

// No type chosen: no link, even with an address typed.
select('first');
host.answer('Hyperlink', {223: 'example.org'}, 1);
host.command(32860);
print('no type:', c.GetHTMLSource(1));
host.screenshot(args[0] + '/links.png');

// Deleting a bookmark keeps the text it stood before.
host.answer('Bookmark', {217: 'rest'}, 218);
host.command(32843);
print('deleted:', c.GetHTMLSource(1));
print('boxes:', host.boxes().length);
