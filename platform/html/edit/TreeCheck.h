#pragma once
// Structural self-check of a document and its live pointers, for tests and
// the fuzzer: links agree with each other, text has no children, void
// elements are empty, every pointer rests on a connected node of its
// document within range. Returns an empty string when all holds.
#include <string>

namespace html {

class Document;
class PointerRegistry;

class TreeCheck {
  public:
    static std::string Check(const Document* document, const PointerRegistry* pointers);
};

}  // namespace html
