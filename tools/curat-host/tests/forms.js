// The form tools by command identifier: each control arrives in a new form
// of its own, together with what was selected, as one undo step.
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
function st(id) {
    var s = host.state(id);
    return (s.enabled ? 'enabled' : 'disabled') + (s.checked ? ', checked' : '');
}
c.SetHTMLSource(1, '<P>Name: here</P>');
print('text box:', st(32826), '; hidden input:', st(32820));
var p = host.pointOf('Name:');
host.doubleClick(p.x, p.y);
print('selected:', host.document().selection.createRange().text);
host.command(32826);
print('text box:', c.GetHTMLSource(1));
host.type('!');
print('typed:', c.GetHTMLSource(1));
host.command(32776);
host.command(32776);
print('undone:', c.GetHTMLSource(1));

// At the caret: an empty form around each new control.
var q = host.pointOf('here');
host.click(q.x + 40, q.y);
host.key('End');
[32817, 32821, 32816, 32818, 32825].forEach(function (id) { host.command(id); });
print('at the caret:', c.GetHTMLSource(1));
host.screenshot(args[0] + '/forms.png');
