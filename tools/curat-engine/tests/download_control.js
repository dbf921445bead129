// The browser's ambient download control, set by the script: images are
// fetched only with 0x10, the page's scripts run only without 0x80.
var b = host.browser();
var done = false;
host.sink(b, { DocumentComplete: function () { done = true; } });
function load(flags) {
    if (flags !== undefined) host.downloadControl(flags);
    done = false;
    b.Navigate2('fixtures/images.htm');
    host.until(function () { return done; }, 10000);
    var d = host.document();
    var ran = typeof d.Script.ran;  // asking runs the page's scripts, if they may run
    return [flags === undefined ? 'default' : '0x' + flags.toString(16), host.images(), ran,
            d.title].join(' ');
}
print(load());
print(load(0x10));
print(load(0));
print(load(0x90));
print(load(0x80));
