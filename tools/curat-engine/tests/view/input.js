// Drives the view as a person would: click, type, keys, then the markup.
var doc = host.document();
doc.body.innerHTML = '<p id=a>Hello world</p>';
function check(cond, what) { if (!cond) { print('failed: ' + what); host.exit(1); } }
var p = host.pointOf('world');
check(p !== null && p.x > 0 && p.y > 0, 'pointOf');
host.doubleClick(p.x, p.y);
host.type('there');
check(doc.body.innerHTML === '<P id="a">Hello there</P>', 'typing over a word: ' + doc.body.innerHTML);
check(host.key('Ctrl+Z'), 'key name');
check(doc.body.innerHTML === '<P id="a">Hello world</P>', 'undo');
check(host.pointOf('absent') === null, 'pointOf null');
check(engineCommand(2337, glyphTable()) === true, 'the glyph table');
check(engineCommand(2337, 'not a table') === false, 'a malformed glyph table');
check(host.pointOf('Hello') !== null, 'laid out with glyphs');
host.designMode(false);
check(doc.designMode === 'Off', 'design mode off');
print('ok');
