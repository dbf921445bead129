// The spell check's calls by name from a script, on the speller that
// curat-regsvr registered, as host.create finds it through the registry.
var app = host.create('Word.Application');
app.Visible = false;
app.WindowState = 2;
var doc = app.Documents.Add();
var words = ' Ths is a shrt text, naturally. '.split(' ');
for (var i = 0; i < words.length; i++) {
    if (!words[i]) continue;
    doc.Content.Text = words[i];
    doc.Activate();
    var errors = doc.SpellingErrors;
    if (errors.Count == 0) continue;
    var word = errors.Item(1).Text;
    var suggestions = app.GetSpellingSuggestions(word);
    var names = [];
    for (var k = 1; k <= suggestions.Count && k <= 3; k++) names.push(suggestions.Item(k).Name);
    print(word + ': ' + names.join(', '));
}
doc.Saved = true;
doc.Close();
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
