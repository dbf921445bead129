var a = []; a.push(a); try { pproAb} catch (e) {}
while (true) { try { probe.echo(qrobe); } catch (e) {} }
