// A page's function called by name through the document's Script object,
// as the editor's custom buttons call it; its variables read as values.
var b = host.browser();
var done = false;
host.sink(b, { DocumentComplete: function () { done = true; } });
b.Navigate2('fixtures/script.htm');
print(host.until(function () { return done; }, 10000));
var page = host.document().Script;
print(typeof page.mark, page.mark('hello', 2), page.calls);
print(host.document().body.innerHTML);
var mark = page.mark;
print(mark('again', 3), host.document().getElementById('out').innerText);
try { page.missing(); } catch (e) { print(e.name); }
