// A file opened with --view is decoded as a browser reads it: here its
// <meta> names Latin-1 (which browsers read as windows-1252); and the
// open is no undo step.
var doc = host.document();
function check(cond, what) { if (!cond) { print('failed: ' + what); host.exit(1); } }
check(doc.charset === 'windows-1252', 'charset ' + doc.charset);
check(doc.title === 'Caf\u00e9', 'title ' + doc.title);
check(doc.body.innerText === 'caf\u00e9', 'text ' + doc.body.innerText);
// Opening the file is not an edit an undo takes back.
host.key('Ctrl+Z');
check(doc.body && doc.body.innerText === 'caf\u00e9', 'after an undo: ' + (doc.body && doc.body.innerText));
print('ok');
