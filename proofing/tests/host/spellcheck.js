// "Check spelling" end to end: the word processor checks the page's words,
// and the Check Spelling window walks through the misspelt ones.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(1, '<P>Ths is a shrt text; teh end.</P>');
print('state:', JSON.stringify(host.state(32772)));
host.command(32772);
function selected() { return host.document().selection.createRange().text; }
print('first:', selected());
host.pump(200);
host.screenshot(args[0] + '/first-word.png');
host.answer('Check Spelling', {213: 'This'}, 1);   // a suggestion, changed
print('second:', selected());
host.answer('Check Spelling', {}, 215);            // ignored
print('third:', selected());
host.answer('Check Spelling', {214: 'the'}, 1);    // typed, changed
print('body:', c.GetHTMLSource(1));
print('boxes:', JSON.stringify(host.boxes()));
host.command(32772);                               // again, from the top
print('again:', selected());
host.answer('Check Spelling', {}, 2);
print('boxes:', host.boxes().length);
