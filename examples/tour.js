// A tour of the editor control as a host application drives it: the
// control is created by its ProgID, placed in the window, and a small page
// is built through its automation interface (ICurator) and the editor's own
// surface, read back, and photographed.
//
//   curat-host --script examples/tour.js [--offscreen] [PICTURE.png [SITE]]
//
// SITE is the folder of examples/site, whose images/logo.png the page
// shows; the host gives paths relative to its pages/ folder.
var picture = args[0] || 'tour.png';
var site = args[1] || 'examples/site';

var editor = host.create('Curat.Curator');
var laidOut = false;
host.sink(editor, {OnLoadComplete: function () { laidOut = true; }});
editor.PositionBar = 0;  // stored now, applied when the frame is laid out
editor.FormsBar = 0;
host.activate(editor);
host.until(function () { return laidOut; }, 10000);
host.until(function () { return host.document() != null; }, 10000);
print('laid out; the general tools are shown:', host.toolbarVisible('General tools'),
      '; the position tools:', host.toolbarVisible('Position tools'));

editor.SetHTMLSource(0,
    '<HTML><HEAD><TITLE>Tour</TITLE></HEAD><BODY>' +
    '<H3>A page made through the automation interface</H3>' +
    '<P>The host wrote this paragraph with SetHTMLSource.</P>' +
    '<TABLE border=0><TR><TD>Design</TD><TD>Source</TD><TD>Quick View</TD></TR></TABLE>' +
    '<P id=end>Typed here: </P></BODY></HTML>');

// The caret at the end of the last paragraph, then typed text and markup.
var end = host.pointOf('here:');
host.click(end.x + 60, end.y);
host.key('End');
host.type('a few words from the keyboard, an image ');

// A path relative to the host's base comes back relative when read.
editor.SetBaseURL(site + '/pages');
editor.InsertImage('../images/logo.png', 'Logo', 'middle', 0);
editor.InsertHTML(' and <B>some bold markup</B>.');

print('the body, as the host reads it back:');
print(editor.GetHTMLSource(1));
var held = /SRC="([^"]*)"/.exec(host.document().body.innerHTML)[1];
print('the engine holds the image as .../' + held.split('/').slice(-3).join('/'));

host.pump(300);
host.screenshot(picture);
print('wrote', picture);
