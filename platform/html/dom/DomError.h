#pragma once
// Outcomes of tree operations. Failures change nothing.
namespace html {

enum class DomError {
    None,
    HierarchyRequest,  // the node cannot go there (cycle, wrong kind, document child)
    NotFound,          // the reference is not a child of this node
    IndexSize,         // an index or offset outside the valid range
    InvalidCharacter,  // a name that markup could not carry
    NotSupported,      // the operation does not apply to this node
    Syntax,            // a position name or value that is not understood
};

inline bool Failed(DomError e) {
    return e != DomError::None;
}

}  // namespace html
