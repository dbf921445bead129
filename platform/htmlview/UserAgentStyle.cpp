#include "platform/htmlview/UserAgentStyle.h"

namespace htmlview {

const char* UserAgentStyleSheet() {
    return R"css(
html, address, blockquote, body, center, dd, dir, div, dl, dt, fieldset, form,
frameset, h1, h2, h3, h4, h5, h6, hr, listing, menu, noframes, ol, p, plaintext,
pre, ul, xmp, article, aside, footer, header, main, nav, section, figure,
figcaption, details, summary, legend, hgroup, optgroup { display: block; }
head, script, style, title, meta, link, base, template, area, param, datalist,
noembed, option, map, colgroup, col { display: none; }
html { color: black; font-family: "Times New Roman"; font-size: 16px; line-height: normal; }
body { margin: 8px; }
p, dl, multicol { margin-top: 1em; margin-bottom: 1em; }
dd { margin-left: 40px; }
blockquote, figure { margin: 1em 40px; }
address, i, em, cite, var, dfn { font-style: italic; }
center { text-align: center; }
h1 { font-size: 2em; font-weight: bold; margin: 0.67em 0; }
h2 { font-size: 1.5em; font-weight: bold; margin: 0.83em 0; }
h3 { font-size: 1.17em; font-weight: bold; margin: 1em 0; }
h4 { font-weight: bold; margin: 1.33em 0; }
h5 { font-size: 0.83em; font-weight: bold; margin: 1.67em 0; }
h6 { font-size: 0.67em; font-weight: bold; margin: 2.33em 0; }
pre, listing, xmp, plaintext { font-family: "Courier New"; white-space: pre; margin: 1em 0; }
tt, code, kbd, samp { font-family: "Courier New"; }
b, strong, th { font-weight: bold; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
big { font-size: 1.17em; }
small { font-size: 0.83em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
nobr { white-space: nowrap; }
br { display: block; }
a[href] { color: #0000ee; text-decoration: underline; cursor: pointer; }
ul, menu, dir { display: block; list-style-type: disc; margin-top: 1em; margin-bottom: 1em; padding-left: 40px; }
ol { display: block; list-style-type: decimal; margin-top: 1em; margin-bottom: 1em; padding-left: 40px; }
li { display: list-item; }
ul ul, ol ul, ul ol, ol ol, ul menu, ul dir { margin-top: 0; margin-bottom: 0; }
ul ul, ol ul { list-style-type: circle; }
ul ul ul, ol ul ul, ul ol ul, ol ol ul { list-style-type: square; }
hr { border: 1px inset #808080; margin: 0.5em auto; height: 0; color: gray; }
img { display: inline-block; }
table { display: table; border-collapse: separate; border-spacing: 2px; text-indent: 0;
        font-size: 16px; font-weight: normal; font-style: normal; text-align: left; }
caption { display: table-caption; text-align: center; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
fieldset { margin: 0 2px; padding: 0.35em 0.75em 0.625em; border: 2px groove #c0c0c0; }
input, select, textarea, button { display: inline-block; font-family: "Arial"; font-size: 13px;
        color: black; white-space: pre; vertical-align: baseline; }
input, textarea { border: 2px inset #808080; background-color: white; padding: 1px 2px; }
select { border: 1px solid #808080; background-color: white; padding: 1px 2px; }
button { border: 2px outset #c0c0c0; background-color: #e0e0e0; padding: 1px 6px; }
textarea { white-space: pre-wrap; overflow: hidden; }
input { width: 150px; }
input[type="checkbox"], input[type="radio"] { width: 13px; height: 13px; padding: 0;
        margin: 3px 3px 0 4px; text-align: center; font-size: 11px; line-height: 13px; }
input[type="radio"] { border-radius: 50%; }
input[type="submit"], input[type="button"], input[type="reset"], input[type="file"] {
        width: auto; border: 2px outset #c0c0c0; background-color: #e0e0e0; padding: 1px 6px; }
input[type="hidden"] { display: none; }
curat-glyph { display: inline-block; vertical-align: text-bottom; background-repeat: no-repeat; }
marquee { display: block; }
)css";
}

}  // namespace htmlview
