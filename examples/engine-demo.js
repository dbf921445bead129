// A small tour of the HTML engine through its automation interface.
var doc = host.document();
print('design mode:', doc.designMode);
doc.body.innerHTML = '<h1>Price list</h1><table id=prices border=1>' +
    '<tr><td>Tea</td><td>2.50</td></tr><tr><td>Cake &amp; cream</td><td>4.00</td></tr></table>';
var table = doc.getElementById('prices');
var row = table.insertRow(-1);
row.insertCell(-1).innerText = 'Coffee';
row.insertCell(-1).innerText = '3.10';
print('rows:', table.rows.length);
print('markup:');
print(doc.body.innerHTML);
