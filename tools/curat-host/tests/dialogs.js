// Message boxes shown while the editor runs are recorded, and answered
// when asked to: here the document's own script raises them (its blocks
// run when a name of its Script object is first looked up).
var c = host.create('Curat.Curator');
host.activate(c);
host.until(function () { return host.document() != null; }, 5000);
c.SetHTMLSource(0, '<HEAD><SCRIPT>alert("hello from the page");</SCRIPT></HEAD><BODY><P>page</P></BODY>');
host.document().Script.anything;
var shown = host.boxes();
print('boxes:', shown.length, JSON.stringify(shown[0]));
host.answer(shown[0].caption, {}, 1);
c.SetHTMLSource(0, '<HEAD><SCRIPT>alert("and again");</SCRIPT></HEAD><BODY><P>two</P></BODY>');
host.document().Script.anything;
print('boxes:', host.boxes().length, host.boxes()[1].text);
