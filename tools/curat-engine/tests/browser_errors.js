// What a script meets when navigation or a handler goes wrong.
var b = host.browser();
try { b.Navigate2('ftp://example.com/'); } catch (e) { print('refused:', e.message); }
try { b.Navigate2(42); } catch (e) { print('refused:', e.message); }
var done = false;
host.sink(b, {DocumentComplete: function () { done = true; throw new Error('oops'); }});
b.Navigate2('fixtures/no-such-page.htm');
try { host.until(function () { return done; }, 5000); } catch (e) {
    print('handler:', /^until: event handler DocumentComplete: .*: Error: oops/.test(e.message));
}
print(done, host.document().title);
try { host.sink(host, {}); } catch (e) { print('no events:', e.message); }
print(host.until(function () { return 0; }, 20));
