// The editing and formatting commands by their identifiers: character and
// paragraph formats, undo and redo, the lists chosen as a user picks them
// and following the caret, superscript and subscript, and the Source tab
// disabling them all.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
function select(text) {
    var r = host.document().body.createTextRange();
    r.findText(text);
    r.select();
    host.pump(150);
}
function states(ids) {
    return ids.map(function (id) {
        var s = host.state(id);
        return id + (s.enabled ? '+' : '-') + (s.checked ? 'v' : '');
    }).join(' ');
}
c.SetHTMLSource(1, '<P>one two three</P>');
select('two');
host.command(32845);  // bold
host.command(32844);  // italic
print('bold italic:', c.GetHTMLSource(1));
print('states:', states([32845, 32844, 32846, 32852]));
host.command(32776);  // undo
print('undo:', c.GetHTMLSource(1));
host.command(32777);  // redo
print('redo:', c.GetHTMLSource(1));
select('one');
host.command(32852);  // numbered list
print('list:', c.GetHTMLSource(1), states([32852, 32854]));
host.command(32852);
select('three');
host.command(32856);  // centre
print('centre:', c.GetHTMLSource(1));

c.SetHTMLSource(1, '<P>one two three</P>');
select('two');
host.choose(32874, '5');
host.choose(32873, 'Arial, Microsoft Sans Serif');
print('font:', c.GetHTMLSource(1));
host.choose(32884, 'Heading 3');
print('block:', c.GetHTMLSource(1));
select('tw');
print('lists:', host.listText(32884), '|', host.listText(32873), '|', host.listText(32874));

c.SetHTMLSource(1, '<P>H2O and x2</P>');
select('2O');
host.command(32784);  // subscript
print('sub:', c.GetHTMLSource(1), states([32784, 32783]));
select('2');
print('inside:', states([32784]));
host.command(32784);
print('off:', c.GetHTMLSource(1));
var r = host.document().body.createTextRange();
r.findText('x2');
r.moveStart('character', 1);
r.select();
host.pump(150);
host.command(32783);  // superscript
print('sup:', c.GetHTMLSource(1));

select('and');
host.command(32768);  // cut
print('cut:', c.GetHTMLSource(1));
select('x');
host.command(32775);  // paste
print('paste:', c.GetHTMLSource(1));
host.screenshot(args[0] + '/formatting.png');

// The Source tab: every command here disabled.
var ids = [32768, 32774, 32775, 32769, 32770, 32776, 32777, 32845, 32844, 32846, 32850,
           32856, 32853, 32858, 32855, 32852, 32854, 32848, 32849, 57696, 32884, 32873,
           32874, 32783, 32784];
host.selectTab(1);
host.pump(300);
print('source tab:', host.currentTab(), 'enabled:', ids.filter(function (id) {
    return host.state(id).enabled;
}).length);
host.selectTab(0);
host.pump(300);
print('design tab:', host.currentTab(), 'enabled:', ids.filter(function (id) {
    return host.state(id).enabled;
}).length);
