#pragma once
// The platform's virtual-key codes, which key events carry in keyCode, for
// Qt's keys: letters and digits are their upper-case characters, the rest
// from a table; 0 for a key that has none.
namespace htmlview {

int VirtualKeyOf(int qtKey);

}  // namespace htmlview
