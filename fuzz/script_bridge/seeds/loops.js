var a = []; a.push(a); try { probe.echo(a); } catch (e) {}
var s = 'x'; for (var i = 0; i < 30; i++) s += s;
function r(n) { return probe.call(r, n + 1); } try { r(0); } catch (e) {}
while (true) { try { probe.echo(probe); } catch (e) {} }
