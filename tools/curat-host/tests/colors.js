// The colour buttons of the Format toolbar: the button part applies the
// current colour, the arrow opens the colour picker below it, and what the
// picker answers becomes the button's colour at once.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(1, '<P>one two three</P>');
function select(text) {
    var r = host.document().body.createTextRange();
    r.findText(text);
    r.select();
}
select('two');
host.command(32848);
print('black:', c.GetHTMLSource(1));
host.answer('Color picker', {150: '17'}, 1);  // the red cell
host.dropDown(32848);
print('red:', c.GetHTMLSource(1));
select('three');
host.answer('Color picker', {149: 'Window Background'}, 1);
host.dropDown(32849);
print('background:', c.GetHTMLSource(1));
select('one');
host.answer('Color picker', {}, 2);  // closed with Escape: the same colour again
host.dropDown(32848);
print('again:', c.GetHTMLSource(1));
host.screenshot(args[0] + '/colors.png');
