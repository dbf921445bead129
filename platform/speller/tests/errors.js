// What a script sees when the speller has quit, when a document is used
// after it was closed, and when a ProgID is not registered.
var app = host.create('Word.Application');
var doc = app.Documents.Add();
doc.Close();
try {
    doc.Content;
} catch (e) {
    print('closed document:', (e.hresult >>> 0).toString(16));
}
app.Quit();
try {
    app.Documents;
} catch (e) {
    print('after Quit:', (e.hresult >>> 0).toString(16));
}
try {
    host.create('No.Such.Program');
} catch (e) {
    print('not registered:', (e.hresult >>> 0).toString(16));
}
