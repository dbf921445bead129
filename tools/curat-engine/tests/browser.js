// The browser driven from a script: a file navigated to, its events sunk
// by name, the loop pumped until DocumentComplete arrives, then commands.
var b = host.browser();
var seen = [];
var done = false;
host.sink(b, {
    BeforeNavigate2: function (browser, url) { seen.push('BeforeNavigate2'); },
    DownloadBegin: function () { seen.push('DownloadBegin'); },
    DownloadComplete: function () { seen.push('DownloadComplete'); },
    NavigateComplete2: function (browser, url) { seen.push('NavigateComplete2'); },
    DocumentComplete: function (browser, url) {
        seen.push('DocumentComplete');
        done = browser === b && /fixtures\/page\.htm$/.test(url);
    },
    CommandStateChange: function (command, enable) { seen.push('CommandStateChange ' + command); }
});
b.Navigate2('fixtures/page.htm');
print(seen.length, b.Busy);
print(host.until(function () { return done; }, 10000), b.Busy);
print(seen.join(' '));
var doc = host.document();
print(doc === b.Document, doc.title, doc.charset || '', doc.body.innerText.replace(/\r\n/g, '|'));
doc.designMode = 'On';
seen = [];
doc.execCommand('SelectAll', false);
doc.execCommand('Bold', false);
host.pump(0);
print(seen.join(' '));
print(doc.body.innerHTML);
var members = [];
for (var k in b) members.push(k);
print(members.join(','));
