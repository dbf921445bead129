// The word processor's spelling object model, driven by name from a script
// as the editor's spell check drives it: each word of the text in turn, and
// the suggestions for those it reports as misspelt.
var app = host.create('Word.Application');
app.Visible = false;
app.WindowState = 2;
var doc = app.Documents.Add();
var text = 'Teh editor checks evry word of a documnt, one at a time.';
print('text:', text);
var words = text.split(' ');
for (var i = 0; i < words.length; i++) {
    doc.Content.Text = words[i];
    doc.Activate();
    var errors = doc.SpellingErrors;
    if (errors.Count == 0) continue;
    var word = errors.Item(1).Text;
    var suggestions = app.GetSpellingSuggestions(word);
    var names = [];
    for (var k = 1; k <= suggestions.Count && k <= 4; k++) names.push(suggestions.Item(k).Name);
    print('  ' + word + ' -> ' + names.join(', '));
}
doc.Saved = true;
doc.Close();
app.Quit();
