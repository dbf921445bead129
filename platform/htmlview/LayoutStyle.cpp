/*
 * Turns the document's CSS into styles for litehtml and supplies the documents the runs are laid
 * out in. Reload comes first: it stores the document, width and base address, collects the
 * author's sheets and lays out an empty frame document, from which ComputeFrame reads the body's
 * column and the canvas. CheckWrappers and Style then rely on that state, the first to test
 * whether wrapper blocks can be cut into runs, the second to style the boxes of one run. The
 * documents share container_ and context_, and start from the same skeleton. Styles are added in
 * cascade order, because a later normal declaration replaces an earlier one.
 */
#include "platform/htmlview/LayoutStyle.h"

#include <QFile>
#include <cctype>

#include "platform/base/Utf.h"
#include "platform/html/dom/Document.h"
#include "platform/htmlview/PresentationalHints.h"
#include "platform/htmlview/ResourceResolver.h"
#include "platform/htmlview/UserAgentStyle.h"

namespace htmlview {

namespace {

constexpr const char* kSkeleton = "<html><head></head><body></body></html>";

std::string Utf8(const std::u16string& s) {
    return base::Utf16ToUtf8(s);
}

// Looks at direct children only and passes over those without a tag name, which strcmp could not
// take.
litehtml::element::ptr ChildByTag(const litehtml::element::ptr& parent, const char* tag) {
    if (!parent) return nullptr;
    for (size_t i = 0; i < parent->get_children_count(); ++i) {
        litehtml::element::ptr c = parent->get_child(int(i));
        if (c && c->get_tagName() && std::strcmp(c->get_tagName(), tag) == 0) return c;
    }
    return nullptr;
}

// The attributes selectors may look at; the style attribute is applied
// after the author's sheets instead, where it belongs in the cascade.
void CopyAttributes(const html::Element* from, litehtml::element& to) {
    // Callers pass the document's root or body element as it comes, and that may be null.
    if (!from) return;
    for (size_t i = 0; i < from->attributeCount(); ++i) {
        const html::Attribute& a = from->attributeAt(i);
        // Names go over in lower case, so an attribute selector finds them however the document
        // spelled them.
        std::string name = Utf8(html::ToAsciiLower(a.name));
        if (name == "style") continue;
        to.set_attr(name.c_str(), Utf8(a.value).c_str());
    }
}

void AddInlineStyle(const html::Element* from, litehtml::element& to, const std::string& base) {
    if (!from) return;
    if (const std::u16string* style = from->GetAttribute(u"style"); style && !style->empty())
        to.add_style(LayoutStyle::WithoutCustomValues(Utf8(*style)), base);
}

}  // namespace

LayoutStyle::LayoutStyle() {
    // Loaded once into the shared context; documents made with it take their default styles from
    // there.
    context_.load_master_stylesheet(UserAgentStyleSheet());
}

LayoutStyle::~LayoutStyle() = default;

std::shared_ptr<litehtml::document> LayoutStyle::Skeleton(litehtml::element::ptr* html,
                                                          litehtml::element::ptr* body) {
    auto doc = litehtml::document::createFromString(kSkeleton, &container_, &context_);
    *html = doc->root();
    *body = ChildByTag(*html, "body");
    if (!*body) {
        // litehtml always makes one, but a layout without it is no layout.
        *body = doc->create_element("body", {});
        (*html)->appendChild(*body);
    }
    // The real start tags' attributes let selectors such as body.dark match here too. document_ is
    // null when there is no document, and then the plain tags stay.
    if (document_) {
        CopyAttributes(document_->documentElement(), **html);
        CopyAttributes(document_->body(), **body);
    }
    return doc;
}

// Scans for '+', '~', "-child" and "-of-type" in selector text only. In "p { width: calc(1px +
// 2px) }" the plus stands inside a rule's block and is passed over, while in "@media print { p + p
// { } }" the at-rule's block holds preludes again, so it is found. The test is textual: the tilde
// in [class~=a] counts too.
bool LayoutStyle::UsesSiblingSelectors(std::string_view css) {
    // Selectors stand in preludes: at the top, or inside an at-rule's block.
    std::vector<bool> atBlock;  // per open block: whether it is an at-rule's
    size_t prelude = 0;
    for (size_t i = 0; i < css.size(); ++i) {
        const char c = css[i];
        if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
            const size_t end = css.find("*/", i + 2);
            // A comment that never closes swallows the rest, so no selector can follow.
            if (end == std::string_view::npos) break;
            i = end + 1;
            continue;
        }
        const bool inSelectors = atBlock.empty() || atBlock.back();
        if (c == '{') {
            std::string_view head = css.substr(prelude, i - prelude);
            const size_t first = head.find_first_not_of(" \t\r\n");
            const bool at = first != std::string_view::npos && head[first] == '@';
            if (inSelectors && !at &&
                (head.find('+') != std::string_view::npos ||
                 head.find('~') != std::string_view::npos ||
                 head.find("-child") != std::string_view::npos ||
                 head.find("-of-type") != std::string_view::npos))
                return true;
            atBlock.push_back(at);
            prelude = i + 1;
        } else if (c == '}') {
            // A stray closing brace is ignored, as there is no open block to leave.
            if (!atBlock.empty()) atBlock.pop_back();
            prelude = i + 1;
        } else if (c == ';' && inSelectors) {
            prelude = i + 1;  // after an at-rule statement such as @import
        }
    }
    return false;
}

// Drops the declarations that use var(), so an earlier plain value stays in force. From "color:
// red; color: var(--c); top: 0" comes "color: red;; top: 0": the separator stays, and an empty
// declaration does nothing.
std::string LayoutStyle::WithoutCustomValues(std::string_view css) {
    if (css.find("var(") == std::string_view::npos) return std::string(css);
    std::string out;
    out.reserve(css.size());
    size_t segment = 0;  // where the current declaration or prelude starts
    // Separators count only outside parentheses, so the semicolon in
    // url(data:image/png;base64,...) does not cut its declaration in two.
    int parens = 0;
    // Copies the text since `segment` unless it is a declaration with var() in it. The separator
    // at `end` is not copied; the loop adds it and moves `segment` past it.
    auto flush = [&](size_t end, bool declaration) {
        std::string_view part = css.substr(segment, end - segment);
        if (!(declaration && part.find("var(") != std::string_view::npos)) out += part;
        segment = end;
    };
    for (size_t i = 0; i < css.size(); ++i) {
        const char c = css[i];
        if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
            const size_t end = css.find("*/", i + 2);
            // An unclosed comment jumps to the last character, which ends the loop and leaves the
            // rest to the final flush.
            i = end == std::string_view::npos ? css.size() - 1 : end + 1;
        } else if (c == '"' || c == '\'') {
            // Braces and semicolons inside quotes are plain text. A backslash skips the character
            // after it, so an escaped quote does not end the string.
            for (++i; i < css.size() && css[i] != c; ++i)
                if (css[i] == '\\') ++i;
        } else if (c == '(') {
            ++parens;
        } else if (c == ')') {
            // An unmatched ')' must not push the count below zero, or later separators would no
            // longer be seen.
            parens = std::max(0, parens - 1);
        } else if (parens == 0 && (c == ';' || c == '}' || c == '{')) {
            // Text before a brace that opens a block is a prelude, not a declaration.
            flush(i, c != '{');
            out += c;
            segment = i + 1;
        }
    }
    // The last declaration often has no semicolon, above all in a style attribute, so what is left
    // is treated as one.
    flush(css.size(), true);
    return out;
}

// Removes rules written inside another rule's block and keeps the outer rule's own declarations.
// "p { color: red; a { top: 0 } }" becomes "p { color: red; }". Text is copied to `out` as it is
// read, so a prelude is already there when its brace shows that it opens a nested rule, and it has
// to be cut off again.
std::string LayoutStyle::WithoutNestedRules(std::string_view css) {
    std::string out;
    out.reserve(css.size());
    std::vector<bool> inRule;  // per open block: a style rule's declarations
    size_t segment = 0;        // where in `out` the current prelude starts
    // Returns the index of the closing quote, or of the last character if the quote never closes,
    // so callers can copy up to and including it.
    auto skipQuoted = [&](size_t i) {
        const char q = css[i];
        for (++i; i < css.size() && css[i] != q; ++i)
            if (css[i] == '\\') ++i;
        return std::min(i, css.size() - 1);
    };
    for (size_t i = 0; i < css.size(); ++i) {
        const char c = css[i];
        if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
            const size_t end = css.find("*/", i + 2);
            const size_t last = end == std::string_view::npos ? css.size() - 1 : end + 1;
            out.append(css.substr(i, last + 1 - i));
            i = last;
        } else if (c == '"' || c == '\'') {
            const size_t last = skipQuoted(i);
            out.append(css.substr(i, last + 1 - i));
            i = last;
        } else if (c == '{' && !inRule.empty() && inRule.back()) {
            // A nested rule: it goes, its prelude with it.
            out.resize(segment);
            int depth = 1;
            // Skips to the brace that matches, counting deeper blocks and jumping over quoted
            // text. The loop ends one past that brace, hence the step back below, which the outer
            // loop's own increment makes up for.
            for (++i; i < css.size() && depth > 0; ++i) {
                if (css[i] == '"' || css[i] == '\'')
                    i = skipQuoted(i);
                else if (css[i] == '{')
                    ++depth;
                else if (css[i] == '}')
                    --depth;
            }
            --i;
        } else if (c == '{') {
            size_t start = segment;
            while (start < out.size() && std::isspace(static_cast<unsigned char>(out[start])))
                ++start;
            inRule.push_back(start >= out.size() || out[start] != '@');
            out += c;
            segment = out.size();
        } else if (c == '}' || c == ';') {
            if (c == '}' && !inRule.empty()) inRule.pop_back();
            out += c;
            // After a brace or semicolon the next text may be a prelude, so this is how far a
            // nested rule would cut `out` back.
            segment = out.size();
        } else {
            out += c;
        }
    }
    return out;
}

// Needs frameDoc_ and base_, so Reload sets both before the call. Sheets are gathered and parsed
// in document order, which decides between rules of equal weight.
void LayoutStyle::CollectSheets(html::Document* document) {
    author_.clear();
    siblingSelectors_ = false;
    std::vector<const html::Element*> sheets;
    for (html::Node* n = document->firstChild(); n; n = n->NextInOrder(document)) {
        const html::Element* e = html::AsElement(n);
        if (!e) continue;
        if (e->Is(html::TAGID_STYLE)) sheets.push_back(e);
        if (e->Is(html::TAGID_LINK) &&
            html::EqualsIgnoringCase(e->AttributeOr(u"rel"), u"stylesheet"))
            sheets.push_back(e);
    }
    for (const html::Element* e : sheets) {
        std::string text, base = base_;
        if (e->Is(html::TAGID_STYLE)) {
            text = Utf8(e->TextContent());
        } else {
            const std::string href = Utf8(e->AttributeOr(u"href"));
            // A reference that gives neither bytes nor a readable file leaves the text empty, and
            // the sheet is passed over.
            Resource r = ResourceResolver::Resolve(href, base_);
            if (r.kind == Resource::Kind::Bytes) {
                text = std::move(r.bytes);
            } else if (r.kind == Resource::Kind::File) {
                QFile f(QString::fromStdString(r.path));
                // Files of 4 << 20, that is 4194304 bytes, or more are not read.
                if (f.open(QIODevice::ReadOnly) && f.size() < (4 << 20))
                    text = f.readAll().toStdString();
            }
            // Relative addresses inside a linked sheet count from the sheet itself, not from the
            // document.
            base = ResourceResolver::Absolute(href, base_);
        }
        // Cleaned before parsing, and the sibling test below sees the same cleaned text, so a
        // selector in a removed nested rule does not count.
        text = WithoutCustomValues(WithoutNestedRules(text));
        if (!text.empty()) author_.parse_stylesheet(text.c_str(), base.c_str(), frameDoc_, nullptr);
        if (!siblingSelectors_) siblingSelectors_ = UsesSiblingSelectors(text);
    }
    // Sorted once after the last sheet, since litehtml applies selectors in list order and takes
    // that order to follow specificity.
    author_.sort_selectors();
    // Has litehtml test the media lists the sheets registered with frameDoc_ against the
    // container's media features, so the viewport must be set before this.
    frameDoc_->media_changed();
}

// Adds the author's level to a whole tree: apply_stylesheet goes down from the root to its
// descendants. Hints go in before the sheets, so the author's rules beat them, and the style
// attributes after, so they beat normal rules. Callers keep the same order for the other elements
// by adding hints before this call and inline styles after it.
void LayoutStyle::StyleRoot(const litehtml::element::ptr& html,
                            const litehtml::element::ptr& body) {
    if (document_) {
        html->add_style(PresentationalHints::For(document_->documentElement()), base_);
        if (document_->body()) body->add_style(PresentationalHints::For(document_->body()), base_);
    }
    html->apply_stylesheet(author_);
    if (document_) {
        AddInlineStyle(document_->documentElement(), *html, base_);
        AddInlineStyle(document_->body(), *body, base_);
    }
}

void LayoutStyle::Reload(html::Document* document, int width, int viewportHeight) {
    document_ = document;
    // At least 1, so a view not yet sized still gives a layout with some width.
    width_ = std::max(width, 1);
    viewportHeight_ = std::max(viewportHeight, 1);
    base_ = document ? Utf8(document->url()) : std::string();
    container_.set_base_url(base_);
    container_.images().set_document(document);
    container_.set_viewport(width_, viewportHeight_);
    litehtml::element::ptr html, body;
    // Skeleton copies attributes from document_, and CollectSheets parses against frameDoc_, so
    // this stands after the first and before the second.
    frameDoc_ = Skeleton(&html, &body);
    if (document) CollectSheets(document);
    StyleRoot(html, body);
    html->parse_styles();
    html->init();
    frameDoc_->render(width_);
    ComputeFrame();
}

void LayoutStyle::ComputeFrame() {
    // Starts from defaults, so no value of the previous document survives an early return.
    frame_ = Frame();
    litehtml::element::ptr html = frameDoc_->root();
    litehtml::element::ptr body = ChildByTag(html, "body");
    if (!body) return;
    litehtml::position p = body->get_placement();
    frame_.contentLeft = p.x;
    frame_.contentWidth = std::max(p.width, 1);
    // The root has no box of its own around the stacked runs, so its margin, padding and border
    // are folded into the outer margin. The body's padding and border are kept apart as insets,
    // because its background reaches under them.
    frame_.marginTop =
        body->margin_top() + html->margin_top() + html->padding_top() + html->border_top();
    frame_.marginBottom = body->margin_bottom() + html->margin_bottom() + html->padding_bottom() +
                          html->border_bottom();
    frame_.insetTop = body->padding_top() + body->border_top();
    frame_.insetBottom = body->padding_bottom() + body->border_bottom();
    // The canvas takes the root's background, or the body's when the root
    // has none, as browsers paint it.
    const litehtml::background* bg = html->get_background(true);
    // A root background counts as missing when it is fully transparent and has no image.
    if (!bg || (bg->m_color.alpha == 0 && bg->m_image.empty())) bg = body->get_background(true);
    if (bg) {
        if (bg->m_color.alpha > 0) frame_.canvas = PaintContainer::ToQColor(bg->m_color);
        frame_.canvasImage = bg->m_image;
        frame_.canvasImageBase = bg->m_baseurl;
        frame_.canvasRepeat = bg->m_repeat;
    }
}

namespace {

// litehtml reads a display it does not know (flex, grid) as its default,
// inline, and an inline box holding only blocks stands as a block of them:
// such a wrapper lays out in every run as it does in one.
bool LaysOutAsBlock(const litehtml::element& box) {
    if (box.get_display() == litehtml::display_block) return true;
    if (box.get_display() != litehtml::display_inline) return false;
    // A plain span declares no display, gets the default "inline", which is in litehtml's list,
    // and is no block. A box declared with a value missing from the list gives -1 and counts as
    // one.
    const litehtml::tchar_t* declared = box.get_style_property(_t("display"), false, _t("inline"));
    return litehtml::value_index(declared, style_display_strings, -1) < 0;
}

}  // namespace

// Tries out each wrapper in a small document of its own and reports whether it can be cut, with
// its place, width and background. The result has one entry per level of `chain`, in the same
// order. `sides` may be shorter than `chain`; levels past its end have nothing beside them.
std::vector<WrapperStyle> LayoutStyle::CheckWrappers(const std::vector<html::Element*>& chain,
                                                     const std::vector<WrapperSides>& sides) {
    std::vector<WrapperStyle> out;
    // Level k is styled inside the levels above it, empty, with the
    // elements beside it (empty too) in their places.
    for (size_t k = 0; k < chain.size(); ++k) {
        WrapperStyle level;
        litehtml::element::ptr html, body;
        std::shared_ptr<litehtml::document> doc = Skeleton(&html, &body);
        litehtml::element::ptr parent = body, box;
        std::vector<litehtml::element::ptr> boxes;
        std::vector<std::pair<litehtml::element::ptr, const html::Element*>> styled;
        std::vector<litehtml::element::ptr> beside;  // level k's
        size_t besideBefore = 0;                     // of them, before it
        // Makes an empty box with the element's attributes and notes it in `styled`, so hints and
        // inline styles reach it later. Returns null when litehtml makes no box.
        auto make = [&](const html::Element* e) {
            const std::string tag = Utf8(e->localName());
            litehtml::element::ptr b = doc->create_element(tag.c_str(), {});
            if (b) {
                CopyAttributes(e, *b);
                styled.push_back({b, e});
            }
            return b;
        };
        auto addSides = [&](const std::vector<html::Ref<html::Node>>& nodes, size_t j) {
            for (const auto& n : nodes)
                if (const html::Element* e = html::AsElement(n.get()))
                    if (litehtml::element::ptr b = make(e)) {
                        parent->appendChild(b);
                        // Boxes beside the outer levels are there for selectors and layout; only
                        // those beside level k are examined afterwards.
                        if (j == k) beside.push_back(b);
                    }
        };
        for (size_t j = 0; j <= k; ++j) {
            if (j < sides.size()) addSides(sides[j].before, j);
            // Splits `beside` in two: with two boxes before the wrapper and three after it,
            // besideBefore is 2 and indexes 2 to 4 are those after.
            if (j == k) besideBefore = beside.size();
            box = make(chain[j]);
            if (!box) break;
            parent->appendChild(box);
            boxes.push_back(box);
            if (j < sides.size()) addSides(sides[j].after, j);
            parent = box;
        }
        // A box could not be made, so the level keeps its default values. The entry is still
        // added, to keep the result in step with `chain`.
        if (boxes.size() != k + 1) {
            out.push_back(level);
            continue;
        }
        for (size_t i = 0; i < body->get_children_count(); ++i) {
            body->get_child(int(i))->apply_stylesheet(context_.master_css());
            body->get_child(int(i))->parse_attributes();
        }
        for (const auto& [b, e] : styled)
            if (std::string hints = PresentationalHints::For(e); !hints.empty())
                b->add_style(hints, base_);
        StyleRoot(html, body);
        for (const auto& [b, e] : styled) AddInlineStyle(e, *b, base_);
        html->parse_styles();
        html->init();
        doc->render(width_);
        const litehtml::position p = box->get_placement();
        // The border box's width. In a parent 800 wide, a float with 780 of content and 10 of
        // padding on each side reaches 800 and counts as full.
        const int borderWidth = p.width + box->padding_left() + box->padding_right() +
                                box->border_left() + box->border_right();
        const litehtml::element* above = k > 0 ? boxes[k - 1].get() : body.get();
        const bool floats = box->get_float() != litehtml::float_none;
        // Nothing of the flow can stand beside a float as wide as its parent.
        const bool fullFloat = floats && box->margin_left() == 0 && box->margin_right() == 0 &&
                               borderWidth >= above->get_placement().width;
        bool sidesSound = true;
        // Counts the floats that follow the wrapper without a gap. With besideBefore 1 and floats
        // at 1, 2 and 4, the first two raise floatingAfter to 2; at 4 the distance is 3, so the
        // level is not sound. A float before the wrapper fails the same way.
        for (size_t i = 0; i < beside.size(); ++i) {
            if (beside[i]->get_float() == litehtml::float_none) continue;
            // Floats right after a full-width float stand beside its top.
            if (fullFloat && i >= besideBefore && i - besideBefore == level.floatingAfter)
                ++level.floatingAfter;
            else
                sidesSound = false;
        }
        const litehtml::element_position position = box->get_element_position();
        const litehtml::background* bg = box->get_background(true);
        // Empty, it must have no height: a height or min-height would hold
        // for every run.
        level.sound = sidesSound && LaysOutAsBlock(*box) &&
                      (position == litehtml::element_position_static ||
                       position == litehtml::element_position_relative) &&
                      (!floats || fullFloat) && box->border_left() == 0 &&
                      box->border_right() == 0 && (!bg || bg->m_image.empty()) &&
                      box->get_placement().height == 0;
        level.inlineBox = box->get_display() == litehtml::display_inline;
        if (bg && bg->m_color.alpha > 0 && !level.inlineBox)
            level.background = PaintContainer::ToQColor(bg->m_color);
        // The padding box, which equals the border box for a sound level, as that has no side
        // borders.
        level.left = p.x - box->padding_left();
        level.width = p.width + box->padding_left() + box->padding_right();
        out.push_back(level);
    }
    return out;
}

// The root is not handed out: the returned document owns it, and Style fetches it again from
// there.
std::shared_ptr<litehtml::document> LayoutStyle::NewChunkDocument(litehtml::element::ptr* body) {
    litehtml::element::ptr html;
    return Skeleton(&html, body);
}

// Styles the boxes built for one run. The order is the cascade: default sheet, hints, author's
// sheets, style attributes, the builder's own styles, and last the resets for root and body. It
// does not render; the caller does that next.
void LayoutStyle::Style(litehtml::document& doc, const std::vector<litehtml::element::ptr>& roots,
                        const std::vector<std::pair<litehtml::element*, html::Element*>>& elements,
                        const std::vector<std::pair<litehtml::element*, std::string>>& own) {
    litehtml::element::ptr html = doc.root();
    litehtml::element::ptr body = ChildByTag(html, "body");
    // The default sheet reached only the skeleton's boxes when the document was parsed, so the
    // boxes added since get it here.
    for (const litehtml::element::ptr& r : roots) {
        r->apply_stylesheet(context_.master_css());
        r->parse_attributes();
    }
    for (const auto& [box, element] : elements) {
        std::string hints = PresentationalHints::For(element);
        if (!hints.empty()) box->add_style(hints, base_);
    }
    StyleRoot(html, body);
    for (const auto& [box, element] : elements) AddInlineStyle(element, *box, base_);
    for (const auto& [box, css] : own) box->add_style(css, base_);
    // What is left to the right of the body's column: a width of 1000 with the content at 8 and
    // 984 wide leaves 8. The clamp keeps the margin from turning negative when the content is
    // wider than the view.
    const int right = std::max(0, width_ - frame_.contentLeft - frame_.contentWidth);
    html->add_style(
        "margin: 0; padding: 0; border-style: none; background-color: transparent; "
        "background-image: none;",
        base_);
    // Margins replace the body's real ones so that the run wraps at the same column as the frame.
    // Height is freed as well, since a height set for the whole body would otherwise hold for each
    // run.
    body->add_style("margin: 0 " + std::to_string(right) + "px 0 " +
                        std::to_string(frame_.contentLeft) +
                        "px; padding: 0; border-style: none; background-color: transparent; "
                        "background-image: none; height: auto; min-height: 0; width: auto;",
                    base_);
    // Turns the collected declarations into the values layout uses, so it must follow the last
    // add_style.
    html->parse_styles();
    html->init();
}

}  // namespace htmlview
