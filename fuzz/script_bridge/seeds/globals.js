var o = { get text() { return probe.text; }, toString: function () { return probe.echo('s'); } };
print(String(o), JSON.stringify({p: probe.number}), Object.keys(probe), 'text' in probe);
probe.text = o; print(probe.text);
