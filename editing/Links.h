#pragma once
// Named anchors (bookmarks) and links, built with the markup services at
// the selection. A bookmark is an empty anchor whose ID and NAME both hold
// its name, standing where the selection begins; the content selected
// stays as it was. A link replaces the selected text with an anchor of the
// given address and text. Both leave the caret just inside the new
// anchor's end. Typed names and addresses are attribute values: their
// quotes and ampersands are escaped, so what is typed cannot add
// attributes of its own.
#include <string>
#include <vector>

namespace editing {

// The id of every anchor of the document (its `anchors` collection), in
// collection order; "" for an anchor without one.
std::vector<std::string> BookmarkNames();

// False when nothing could be made (no text range, no services).
bool AddBookmark(const std::string& name);
// Removes every anchor whose id is exactly `name`, keeping its content, in
// one undo step; the number removed.
int DeleteBookmarks(const std::string& name);
bool MakeHyperlink(const std::string& address, const std::string& text);

// The selection's plain text, "" without a text range.
std::string SelectionText();

}  // namespace editing
