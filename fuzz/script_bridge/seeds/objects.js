probe.text = 'h\u00e9\ud83d\ude00'; print(probe.text.length, probe.number);
var c = probe.child(); c.number = 41; print(c === probe.child(), probe.echo([1, 'a', null, {x: 1}, [2]]));
function main(n) { return probe.call(function (x) { return x + n; }, 2); }
try { probe.fail(); } catch (e) { print(e.hresult, e.message); }
try { probe.missing = 1; } catch (e) { print(e.number); }
