// The ten properties before and after the control has a window, and the
// one OnLoadComplete of a window.
var c = host.create('Curat.Curator');
var loads = 0;
host.sink(c, {OnLoadComplete: function () { loads++; }});
c.MainBar = 0;
c.ShowTabs = 0;
print('before:', c.MainBar, c.FormatBar, c.ShowTabs, host.toolbarVisible === undefined);
host.activate(c);
host.until(function () { return loads > 0; }, 5000);
host.pump(200);
print('loads:', loads);
print('shown:', host.toolbarVisible('General tools'), host.toolbarVisible('Format tools'),
      host.toolbarVisible('File tools'));
print('read:', c.MainBar);
c.MainBar = 2;
print('put 2:', host.toolbarVisible('General tools'), c.MainBar);
c.FileBar = 0;
c.FileBar = 0;
print('file:', host.toolbarVisible('File tools'), c.FileBar);
c.ShowTabs = 1;
print('tab:', host.currentTab());
host.pump(100);
print('loads:', loads);
// A new window: a new frame, the stored values, one more OnLoadComplete.
host.close(c);
host.activate(c);
host.until(function () { return loads > 1; }, 5000);
host.pump(100);
print('again:', loads, host.toolbarVisible('General tools'), host.toolbarVisible('File tools'));
