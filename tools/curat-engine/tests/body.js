// A blank document in design mode; the body's markup in and out.
var doc = host.document();
print(doc.designMode, doc.URL, doc === host.document());
print(doc.body.innerHTML === '', doc.body.tagName);
doc.body.innerHTML = '<p class=x>One &amp; <b>two</b></p><p>caf\u00e9\u00a0\ud83d\ude00</p>';
print(doc.body.innerHTML);
print(doc.body.innerText);
var paragraphs = doc.getElementsByTagName('p');
print(paragraphs.length, paragraphs.item(0).className, paragraphs.item(1).parentElement === doc.body);
doc.body.insertAdjacentHTML('beforeEnd', '<hr>');
print(doc.body.children.length);
