// Rows across sections, cells, and insertRow through the bridge.
var doc = host.document();
doc.body.innerHTML = '<table id=t border=1><thead><tr><th>h</th></tr></thead>' +
    '<tr><td>a</td><td colspan=2>b</td></tr><tfoot><tr><td>f</td></tr></tfoot></table>';
var table = doc.getElementById('t');
print(table.tagName, table.rows.length, table.border);
for (var i = 0; i < table.rows.length; i++) {
    var row = table.rows.item(i);
    var texts = [];
    for (var j = 0; j < row.cells.length; j++) {
        var cell = row.cells.item(j);
        texts.push(cell.innerText + '/' + cell.colSpan);
    }
    print(row.rowIndex, texts.join(' '));
}
var added = table.insertRow(-1);
added.insertCell(-1).innerText = 'new';
print(table.rows.length, table.rows.item(3).rowIndex);
print(doc.body.innerHTML.indexOf('<TBODY>') >= 0);
