// A failing member call is an Error carrying the code; uncaught errors end
// the run with FILE:LINE on stderr.
// expect exit 1
// expect stderr FILE:10: TypeError: cannot write property 'innerHTML' of undefined
var doc = host.document();
try { doc.body.insertAdjacentHTML('nowhere', '<b>x</b>'); } catch (e) {
    print(typeof e.hresult, e.hresult < 0, e.message.indexOf('insertAdjacentHTML') >= 0);
}
print('before');
doc.nobody.innerHTML = 'x';
print('not reached');
