/*
 * Gives text and comment nodes a shared buffer and a set of edits that are thin calls into
 * ReplaceData, so range checks and change notices sit in one place. The concrete nodes differ in
 * their NodeType and are made through Create, which returns a counted Ref. A doctype stands beside
 * them with three strings that are set at creation.
 */
#pragma once
// Text and comments: a node that holds UTF-16 data. Offsets and counts are
// UTF-16 code units. ReplaceData is the one primitive that changes the data.
#include <string>
#include <string_view>

#include "platform/html/dom/Node.h"

namespace html {

class CharacterData : public Node {
  public:
    // The reference shows later edits, since the data changes in place. Copy it to keep the old
    // text.
    const std::u16string& data() const { return data_; }
    size_t length() const { return data_.size(); }
    // Replaces `count` code units at `offset` (clipped to the end) with
    // `text`. IndexSize when offset is past the end.
    DomError ReplaceData(size_t offset, size_t count, std::u16string_view text);
    DomError SetData(std::u16string_view text) { return ReplaceData(0, data_.size(), text); }
    // An offset equal to the length passes the range check, so appending cannot give IndexSize.
    DomError AppendData(std::u16string_view text) { return ReplaceData(data_.size(), 0, text); }
    // On "abc", offset 3 appends and offset 4 gives IndexSize.
    DomError InsertData(size_t offset, std::u16string_view text) {
        return ReplaceData(offset, 0, text);
    }
    // The count is clipped: offset 1 and count 10 on "abc" leave "a".
    DomError DeleteData(size_t offset, size_t count) { return ReplaceData(offset, count, {}); }

  protected:
    CharacterData(Document* document, NodeType type, std::u16string data)
        : Node(document, type), data_(std::move(data)) {}

  private:
    std::u16string data_;
};

class Text final : public CharacterData {
  public:
    static Ref<Text> Create(Document* document, std::u16string data) {
        return Ref<Text>(new Text(document, std::move(data)));
    }

  private:
    Text(Document* document, std::u16string data)
        : CharacterData(document, NodeType::Text, std::move(data)) {}
};

class Comment final : public CharacterData {
  public:
    static Ref<Comment> Create(Document* document, std::u16string data) {
        return Ref<Comment>(new Comment(document, std::move(data)));
    }

  private:
    Comment(Document* document, std::u16string data)
        : CharacterData(document, NodeType::Comment, std::move(data)) {}
};

class DocumentType final : public Node {
  public:
    static Ref<DocumentType> Create(Document* document, std::u16string name,
                                    std::u16string publicId, std::u16string systemId) {
        return Ref<DocumentType>(
            new DocumentType(document, std::move(name), std::move(publicId), std::move(systemId)));
    }
    const std::u16string& name() const { return name_; }
    const std::u16string& publicId() const { return publicId_; }
    const std::u16string& systemId() const { return systemId_; }

  private:
    DocumentType(Document* document, std::u16string name, std::u16string publicId,
                 std::u16string systemId)
        : Node(document, NodeType::DocumentType),
          name_(std::move(name)),
          publicId_(std::move(publicId)),
          systemId_(std::move(systemId)) {}
    std::u16string name_, publicId_, systemId_;
};

}  // namespace html
