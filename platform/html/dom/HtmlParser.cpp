/*
 * Turns HTML text into detached nodes by running gumbo and copying its tree. Parse owns one gumbo
 * run together with the memory of its output; TreeBuilder then walks that output and creates our
 * nodes, which keep no pointers into it. ParseDocument, ParseFragment and ParseAttributesInto
 * differ in the text and context they give gumbo and in which part of the result they take.
 * Gumbo's output also points into the source text, so that text has to outlive the Parse and the
 * conversion.
 */
#include "platform/html/dom/HtmlParser.h"

#include <gumbo.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/base/Utf.h"
#include "platform/html/dom/DepthLimiter.h"
#include "platform/html/dom/Document.h"

namespace html {
namespace {

// Bump allocator for gumbo; frees nothing until the parse is done.
class Arena {
  public:
    ~Arena() {
        for (void* b : blocks_) std::free(b);
    }
    void* Allocate(size_t size) {
        // Rounds up to a multiple of 16 so that each block handed out stays aligned: 20 becomes
        // 32, and 32 stays 32.
        size = (size + 15) & ~size_t{15};
        if (size > left_) {
            // Small parses stay small; big ones grow to 1 MB blocks.
            blockSize_ = std::min(blockSize_ * 2, kBlock);
            // A request larger than the usual block gets a block of its own size. What was left of
            // the previous block is given up.
            size_t blockSize = std::max(size, blockSize_);
            void* b = std::malloc(blockSize);
            if (!b) std::abort();
            blocks_.push_back(b);
            next_ = static_cast<char*>(b);
            left_ = blockSize;
        }
        void* p = next_;
        next_ += size;
        left_ -= size;
        return p;
    }
    static void* Alloc(void* self, size_t size) {
        return static_cast<Arena*>(self)->Allocate(size);
    }
    // Does nothing, as single pieces cannot be returned to a bump allocator; the destructor
    // releases the blocks.
    static void Free(void*, void*) {}

  private:
    static constexpr size_t kBlock = size_t{1} << 20;
    std::vector<void*> blocks_;
    size_t blockSize_ = 2048;
    char* next_ = nullptr;
    size_t left_ = 0;
};

// One gumbo run. `output` lives in `arena` and is valid only as long as this object. Unless the
// depth limiter made its own copy, the output refers to the caller's text, which must stay alive
// as well.
struct Parse {
    Arena arena;
    GumboOutput* output = nullptr;
    Parse(std::string_view utf8, GumboTag context, GumboNamespaceEnum ns) {
        GumboOptions options = kGumboDefaultOptions;
        options.allocator = &Arena::Alloc;
        options.deallocator = &Arena::Free;
        options.userdata = &arena;
        options.max_errors = 0;  // we never read them
        options.fragment_context = context;
        options.fragment_namespace = ns;
        // The limited text goes into a member, not a local, because the output is read after the
        // constructor has returned.
        if (DepthLimiter::Limit(utf8, &limited_)) utf8 = limited_;
        output = gumbo_parse_with_options(&options, utf8.data(), utf8.size());
    }
    // No gumbo_destroy_output: the arena goes at once, without recursion.

  private:
    std::string limited_;  // gumbo's output points into the text it parsed
};

// Exact-size copies: the tree keeps these strings, and a conversion's spare
// capacity would be a large part of a big document's memory.
std::u16string FromUtf8(const char* s, size_t n) {
    std::u16string out = base::Utf8ToUtf16(std::string_view(s, n));
    out.shrink_to_fit();
    return out;
}

// For text taken straight from the source, where NUL may still occur. It becomes U+FFFD, the
// replacement the HTML standard uses.
std::u16string FromPiece(GumboStringPiece p) {
    std::u16string out = FromUtf8(p.data, p.length);
    for (char16_t& c : out)
        if (c == 0) c = 0xFFFD;
    return out;
}

// Finds the name an element is created with. A tag gumbo knows gets gumbo's spelling, with SVG
// names in their proper mixed case (foreignObject). For an unknown tag the name is cut out of the
// source text, so `<o:p/>` gives "o:p".
std::u16string TagName(const GumboElement& e) {
    if (e.tag != GUMBO_TAG_UNKNOWN) {
        if (e.tag_namespace == GUMBO_NAMESPACE_SVG) {
            GumboStringPiece piece = e.original_tag;
            gumbo_tag_from_original_text(&piece);
            if (const char* svg = gumbo_normalize_svg_tagname(&piece))
                return FromUtf8(svg, strlen(svg));
        }
        const char* n = gumbo_normalized_tagname(e.tag);
        return FromUtf8(n, strlen(n));
    }
    GumboStringPiece piece = e.original_tag;
    gumbo_tag_from_original_text(&piece);
    // The tokenizer ends a tag name at white space, '/' or '>'; gumbo's helper
    // only at white space and '>'.
    size_t end = 0;
    while (end < piece.length && piece.data[end] != '/' && piece.data[end] != '>' &&
           piece.data[end] != ' ' && piece.data[end] != '\t' && piece.data[end] != '\n' &&
           piece.data[end] != '\f' && piece.data[end] != '\r')
        ++end;
    piece.length = end;
    std::u16string name = FromPiece(piece);
    if (e.tag_namespace == GUMBO_NAMESPACE_SVG) {
        if (const char* svg = gumbo_normalize_svg_tagname(&piece))
            return FromUtf8(svg, strlen(svg));
    }
    // Elements need some name, so an empty one is replaced. Unknown HTML names are lower-cased;
    // unknown foreign ones keep the case they were written in.
    if (name.empty()) return u"unknown";
    return e.tag_namespace == GUMBO_NAMESPACE_HTML ? ToAsciiLower(name) : name;
}

Namespace NamespaceOf(GumboNamespaceEnum ns) {
    switch (ns) {
        case GUMBO_NAMESPACE_SVG:
            return Namespace::Svg;
        case GUMBO_NAMESPACE_MATHML:
            return Namespace::MathMl;
        default:
            return Namespace::Html;
    }
}

}  // namespace

// Converts gumbo's tree into ours with an explicit stack.
class TreeBuilder {
  public:
    explicit TreeBuilder(Document* document) : document_(document) {}

    // Converts one node without its children; attaching those is the caller's part. Gives null for
    // node types that have no counterpart here, and both callers skip these.
    Ref<Node> Convert(const GumboNode* g) {
        switch (g->type) {
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE: {
                const GumboElement& e = g->v.element;
                Ref<Element> el =
                    Element::Create(document_, TagName(e), NamespaceOf(e.tag_namespace));
                for (unsigned i = 0; i < e.attributes.length; ++i) {
                    auto* a = static_cast<const GumboAttribute*>(e.attributes.data[i]);
                    // The name is taken as written in the source where there is one, since gumbo's
                    // own copy is lower-cased.
                    std::u16string name = a->original_name.length
                                              ? FromPiece(a->original_name)
                                              : FromUtf8(a->name, strlen(a->name));
                    el->AppendAttributeUnobserved(std::move(name),
                                                  FromUtf8(a->value, strlen(a->value)));
                }
                return el;
            }
            case GUMBO_NODE_COMMENT:
                return Comment::Create(document_, FromUtf8(g->v.text.text, strlen(g->v.text.text)));
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_CDATA:
            case GUMBO_NODE_WHITESPACE:
                return Text::Create(document_, FromUtf8(g->v.text.text, strlen(g->v.text.text)));
            default:
                return nullptr;
        }
    }

    // Appends converted copies of gumbo's `children` to `parent`, all the way down.
    void ConvertChildren(const GumboVector& children, Node* parent) {
        // One level of the walk: the child list being read, the index of its next child, and the
        // node that receives the copies.
        struct Frame {
            const GumboVector* children;
            unsigned next;
            Node* parent;
        };
        std::vector<Frame> stack{{&children, 0, parent}};
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next >= f.children->length) {
                stack.pop_back();
                continue;
            }
            // The index moves on before any push, so when this frame is on top again it resumes
            // with the following sibling.
            auto* g = static_cast<const GumboNode*>(f.children->data[f.next++]);
            Ref<Node> n = Convert(g);
            if (!n) continue;
            // Taken before the move below, which leaves n empty.
            Node* raw = n.get();
            f.parent->AppendUnobserved(std::move(n));
            if ((g->type == GUMBO_NODE_ELEMENT || g->type == GUMBO_NODE_TEMPLATE) &&
                g->v.element.children.length) {
                // Content the library put inside an element we hold void
                // (SPACER, NEXTID) follows it instead.
                Node* into = HtmlParser::IsVoidElement(AsElement(raw)) ? f.parent : raw;
                // Must be the last use of f, as push_back may move the stack's storage and leave
                // the reference dangling. The new frame finishes before this one goes on, so
                // content moved out of a void element lands right after it and before its later
                // siblings.
                stack.push_back({&g->v.element.children, 0, into});
            }
        }
    }

    // Like ConvertChildren, but for nodes that have no parent yet; they are returned in document
    // order.
    std::vector<Ref<Node>> TopLevel(const GumboVector& children) {
        std::vector<Ref<Node>> out;
        for (unsigned i = 0; i < children.length; ++i) {
            auto* g = static_cast<const GumboNode*>(children.data[i]);
            Ref<Node> n = Convert(g);
            if (!n) continue;
            std::vector<Ref<Node>> after;
            if (g->type == GUMBO_NODE_ELEMENT || g->type == GUMBO_NODE_TEMPLATE) {
                if (HtmlParser::IsVoidElement(AsElement(n.get()))) {
                    // As below: what the library put inside follows it.
                    Ref<Node> holder = Element::Create(document_, u"div");
                    // There is no parent to take the content of a void element, so a temporary DIV
                    // collects it and is then emptied from the front, which keeps the order.
                    ConvertChildren(g->v.element.children, holder.get());
                    while (Node* c = holder->firstChild()) after.push_back(holder->RemoveChild(c));
                } else {
                    ConvertChildren(g->v.element.children, n.get());
                }
            }
            out.push_back(std::move(n));
            for (Ref<Node>& a : after) out.push_back(std::move(a));
        }
        return out;
    }

  private:
    Document* document_;
};

std::vector<Ref<Node>> HtmlParser::ParseDocument(Document* document, std::string_view utf8,
                                                 CompatMode* mode) {
    // The library is shown no doctype for quirks mode and the plain one
    // otherwise, so it builds the tree in the mode decided here; the
    // declaration itself is kept as it was written.
    std::optional<DoctypeToken> doctype = Doctype::Scan(utf8);
    CompatMode compat = Doctype::ModeOf(doctype);
    if (mode) *mode = compat;
    std::string shown;
    // Cuts the declaration out at [begin, end) and joins the text on both sides, with the plain
    // doctype between them unless the mode is quirks. `shown` is declared before the Parse and so
    // outlives it.
    if (doctype) {
        shown.reserve(utf8.size());
        shown.append(utf8.substr(0, doctype->begin));
        if (compat != CompatMode::Quirks) shown += "<!DOCTYPE html>";
        shown.append(utf8.substr(doctype->end));
        utf8 = shown;
    }
    // GUMBO_TAG_LAST as context means no fragment: a whole document is parsed.
    Parse p(utf8, GUMBO_TAG_LAST, GUMBO_NAMESPACE_HTML);
    TreeBuilder b(document);
    std::vector<Ref<Node>> out = b.TopLevel(p.output->document->v.document.children);
    if (doctype) {
        Ref<Node> node = DocumentType::Create(
            document, FromUtf8(doctype->name.data(), doctype->name.size()),
            doctype->publicId ? FromUtf8(doctype->publicId->data(), doctype->publicId->size())
                              : std::u16string(),
            doctype->systemId ? FromUtf8(doctype->systemId->data(), doctype->systemId->size())
                              : std::u16string());
        // Puts the doctype back among the comments, at index 1 when commentsBefore is 1. The min
        // keeps the index inside the list if fewer nodes came out.
        size_t at = std::min(doctype->commentsBefore, out.size());
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
    }
    return out;
}

// Picks the tag and namespace whose parsing rules gumbo applies to a fragment. A null context
// parses as BODY content.
static GumboTag ContextTag(const Element* context, GumboNamespaceEnum* ns) {
    *ns = GUMBO_NAMESPACE_HTML;
    if (!context) return GUMBO_TAG_BODY;
    if (context->ns() == Namespace::Svg) *ns = GUMBO_NAMESPACE_SVG;
    if (context->ns() == Namespace::MathMl) *ns = GUMBO_NAMESPACE_MATHML;
    std::string name = base::Utf16ToUtf8(ToAsciiLower(context->localName()));
    GumboTag tag = gumbo_tagn_enum(name.data(), static_cast<unsigned>(name.size()));
    // The namespace is reset too, because the DIV fallback is meant as an HTML element even when
    // the context was SVG or MathML.
    if (tag == GUMBO_TAG_UNKNOWN || tag == GUMBO_TAG_LAST) {
        *ns = GUMBO_NAMESPACE_HTML;
        return GUMBO_TAG_DIV;  // unknown elements take content as a DIV does
    }
    return tag;
}

std::vector<Ref<Node>> HtmlParser::ParseFragment(Document* document, const Element* context,
                                                 std::string_view utf8) {
    GumboNamespaceEnum ns;
    GumboTag tag = ContextTag(context, &ns);
    Parse p(utf8, tag, ns);
    // A fragment parse gives an HTML root whose children are the fragment.
    const GumboNode* root = p.output->root;
    if (!root || root->type != GUMBO_NODE_ELEMENT) return {};
    TreeBuilder b(document);
    return b.TopLevel(root->v.element.children);
}

// Lets gumbo split the attributes by wrapping them in a start tag, so quoting and character
// references follow the normal rules. Only the first node's attributes are used; text after a '>'
// that ends the tag early is ignored.
void HtmlParser::ParseAttributesInto(Element* element, std::string_view attributeText) {
    std::string markup = "<span ";
    markup += attributeText;
    markup += ">";
    Parse p(markup, GUMBO_TAG_DIV, GUMBO_NAMESPACE_HTML);
    const GumboNode* root = p.output->root;
    if (!root || root->type != GUMBO_NODE_ELEMENT || !root->v.element.children.length) return;
    auto* span = static_cast<const GumboNode*>(root->v.element.children.data[0]);
    if (span->type != GUMBO_NODE_ELEMENT) return;
    const GumboVector& attrs = span->v.element.attributes;
    for (unsigned i = 0; i < attrs.length; ++i) {
        auto* a = static_cast<const GumboAttribute*>(attrs.data[i]);
        std::u16string name = a->original_name.length ? FromPiece(a->original_name)
                                                      : FromUtf8(a->name, strlen(a->name));
        // An attribute the element already has is kept, and the new value is dropped.
        if (!element->HasAttribute(name))
            element->AppendAttributeUnobserved(std::move(name),
                                               FromUtf8(a->value, strlen(a->value)));
    }
}

// False for null and for foreign elements, whatever their name. MENUITEM is counted here besides
// the tags IsVoidTag reports.
bool HtmlParser::IsVoidElement(const Element* e) {
    return e && e->ns() == Namespace::Html && (IsVoidTag(e->tagId()) || e->Is(TAGID_MENUITEM));
}

}  // namespace html
