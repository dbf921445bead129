// host.exit ends the run at once with its status, even inside try.
// expect exit 3
print('one');
try { host.exit(3); } catch (e) { print('caught'); }
print('not reached');
