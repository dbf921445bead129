/*
 * Edits node text in place and tells the document what was replaced when the node is connected.
 */
#include "platform/html/dom/CharacterData.h"

#include "platform/html/dom/Document.h"

namespace html {

DomError CharacterData::ReplaceData(size_t offset, size_t count, std::u16string_view text) {
    if (offset > data_.size()) return DomError::IndexSize;
    // Subtracting avoids the overflow that offset + count could hit with a huge count.
    count = std::min(count, data_.size() - offset);
    document()->Touch();
    if (!connected()) {
        data_.replace(offset, count, text);
        return DomError::None;
    }
    // Copied first, because the replace destroys it.
    std::u16string removed = data_.substr(offset, count);
    data_.replace(offset, count, text);
    document()->NotifyTextChanged(this, offset, removed, text.size());
    return DomError::None;
}

}  // namespace html
