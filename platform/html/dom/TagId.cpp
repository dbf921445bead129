/*
 * Maps tag ids to names and back, and sorts ids into the groups the serializer and the editing
 * code ask about. One table, kTags, feeds two lookups built on first use: a vector indexed by id
 * and a hash map keyed by name. Both hold views of the table's string literals, which live as long
 * as the program, so returned names need no copy. The group tests are plain switches on the id and
 * know nothing of namespaces; a caller that cares has to check that itself.
 */
#include "platform/html/dom/TagId.h"

#include <unordered_map>
#include <vector>

namespace html {
namespace {

// One pairing of an id with its name; the name has to be a string literal or something else that
// lives as long, since both lookups keep views of it.
struct TagInfo {
    TagId id;
    const char16_t* name;
};

// The order of entries does not matter, as each one carries its id. Names must be lower case,
// because TagIdForName lowers its input before the search, and no longer than the 16 characters of
// its buffer. The longest here, blockquote and figcaption, have 10. A new tag needs an entry here,
// and one in the switches below if it is void, raw text or a block.
constexpr TagInfo kTags[] = {
    {TAGID_A, u"a"},
    {TAGID_ABBR, u"abbr"},
    {TAGID_ADDRESS, u"address"},
    {TAGID_AREA, u"area"},
    {TAGID_ARTICLE, u"article"},
    {TAGID_ASIDE, u"aside"},
    {TAGID_AUDIO, u"audio"},
    {TAGID_B, u"b"},
    {TAGID_BASE, u"base"},
    {TAGID_BASEFONT, u"basefont"},
    {TAGID_BDI, u"bdi"},
    {TAGID_BDO, u"bdo"},
    {TAGID_BGSOUND, u"bgsound"},
    {TAGID_BIG, u"big"},
    {TAGID_BLINK, u"blink"},
    {TAGID_BLOCKQUOTE, u"blockquote"},
    {TAGID_BODY, u"body"},
    {TAGID_BR, u"br"},
    {TAGID_BUTTON, u"button"},
    {TAGID_CAPTION, u"caption"},
    {TAGID_CENTER, u"center"},
    {TAGID_CITE, u"cite"},
    {TAGID_CODE, u"code"},
    {TAGID_COL, u"col"},
    {TAGID_COLGROUP, u"colgroup"},
    {TAGID_DD, u"dd"},
    {TAGID_DEL, u"del"},
    {TAGID_DFN, u"dfn"},
    {TAGID_DIR, u"dir"},
    {TAGID_DIV, u"div"},
    {TAGID_DL, u"dl"},
    {TAGID_DT, u"dt"},
    {TAGID_EM, u"em"},
    {TAGID_EMBED, u"embed"},
    {TAGID_FIELDSET, u"fieldset"},
    {TAGID_FORM, u"form"},
    {TAGID_FONT, u"font"},
    {TAGID_FRAME, u"frame"},
    {TAGID_FRAMESET, u"frameset"},
    {TAGID_H1, u"h1"},
    {TAGID_H2, u"h2"},
    {TAGID_H3, u"h3"},
    {TAGID_H4, u"h4"},
    {TAGID_H5, u"h5"},
    {TAGID_H6, u"h6"},
    {TAGID_HEAD, u"head"},
    {TAGID_HR, u"hr"},
    {TAGID_HTML, u"html"},
    {TAGID_I, u"i"},
    {TAGID_IFRAME, u"iframe"},
    {TAGID_IMG, u"img"},
    {TAGID_INPUT, u"input"},
    {TAGID_INS, u"ins"},
    {TAGID_KBD, u"kbd"},
    {TAGID_LABEL, u"label"},
    {TAGID_LEGEND, u"legend"},
    {TAGID_LI, u"li"},
    {TAGID_LINK, u"link"},
    {TAGID_LISTING, u"listing"},
    {TAGID_MAP, u"map"},
    {TAGID_MARQUEE, u"marquee"},
    {TAGID_MENU, u"menu"},
    {TAGID_META, u"meta"},
    {TAGID_NOBR, u"nobr"},
    {TAGID_NOFRAMES, u"noframes"},
    {TAGID_NOSCRIPT, u"noscript"},
    {TAGID_OBJECT, u"object"},
    {TAGID_OL, u"ol"},
    {TAGID_OPTGROUP, u"optgroup"},
    {TAGID_OPTION, u"option"},
    {TAGID_P, u"p"},
    {TAGID_PARAM, u"param"},
    {TAGID_PLAINTEXT, u"plaintext"},
    {TAGID_PRE, u"pre"},
    {TAGID_Q, u"q"},
    {TAGID_RP, u"rp"},
    {TAGID_RT, u"rt"},
    {TAGID_RUBY, u"ruby"},
    {TAGID_S, u"s"},
    {TAGID_SAMP, u"samp"},
    {TAGID_SCRIPT, u"script"},
    {TAGID_SELECT, u"select"},
    {TAGID_SMALL, u"small"},
    {TAGID_SPAN, u"span"},
    {TAGID_STRIKE, u"strike"},
    {TAGID_STRONG, u"strong"},
    {TAGID_STYLE, u"style"},
    {TAGID_SECTION, u"section"},
    {TAGID_SUB, u"sub"},
    {TAGID_SUP, u"sup"},
    {TAGID_TABLE, u"table"},
    {TAGID_TBODY, u"tbody"},
    {TAGID_TD, u"td"},
    {TAGID_TEXTAREA, u"textarea"},
    {TAGID_TFOOT, u"tfoot"},
    {TAGID_TH, u"th"},
    {TAGID_THEAD, u"thead"},
    {TAGID_TITLE, u"title"},
    {TAGID_TR, u"tr"},
    {TAGID_TT, u"tt"},
    {TAGID_U, u"u"},
    {TAGID_UL, u"ul"},
    {TAGID_VAR, u"var"},
    {TAGID_WBR, u"wbr"},
    {TAGID_XMP, u"xmp"},
    {TAGID_NAV, u"nav"},
    {TAGID_HEADER, u"header"},
    {TAGID_FOOTER, u"footer"},
    {TAGID_MAIN, u"main"},
    {TAGID_FIGURE, u"figure"},
    {TAGID_FIGCAPTION, u"figcaption"},
    {TAGID_MARK, u"mark"},
    {TAGID_TIME, u"time"},
    {TAGID_VIDEO, u"video"},
    {TAGID_SOURCE, u"source"},
    {TAGID_TRACK, u"track"},
    {TAGID_CANVAS, u"canvas"},
    {TAGID_SVG, u"svg"},
    {TAGID_MATH, u"math"},
    {TAGID_DETAILS, u"details"},
    {TAGID_SUMMARY, u"summary"},
    {TAGID_TEMPLATE, u"template"},
    {TAGID_HGROUP, u"hgroup"},
    {TAGID_KEYGEN, u"keygen"},
    {TAGID_APPLET, u"applet"},
    {TAGID_ISINDEX, u"isindex"},
    {TAGID_NEXTID, u"nextid"},
    {TAGID_DATALIST, u"datalist"},
    {TAGID_OUTPUT, u"output"},
    {TAGID_PROGRESS, u"progress"},
    {TAGID_METER, u"meter"},
    {TAGID_DATA, u"data"},
    {TAGID_PICTURE, u"picture"},
    {TAGID_DIALOG, u"dialog"},
    {TAGID_ACRONYM, u"acronym"},
    {TAGID_IMAGE, u"image"},
    {TAGID_SPACER, u"spacer"},
    {TAGID_MENUITEM, u"menuitem"},
    {TAGID_RTC, u"rtc"},
    {TAGID_RB, u"rb"},
    {TAGID_NOEMBED, u"noembed"},
};

// Built once, by the first caller; the language makes that initialization safe across threads.
const std::vector<std::u16string_view>& NamesById() {
    static const std::vector<std::u16string_view> names = [] {
        // One slot for each id from 0 to TAGID_LAST. An id above TAGID_LAST in the table would
        // write past the end, so that constant has to stay the highest. Ids without an entry keep
        // an empty view.
        std::vector<std::u16string_view> v(TAGID_LAST + 1);
        for (const TagInfo& t : kTags) v[t.id] = t.name;
        return v;
    }();
    return names;
}

const std::unordered_map<std::u16string_view, TagId>& IdsByName() {
    static const std::unordered_map<std::u16string_view, TagId> ids = [] {
        std::unordered_map<std::u16string_view, TagId> m;
        // If two entries had the same name, emplace would keep the first, while NamesById would
        // still give that name for both ids.
        for (const TagInfo& t : kTags) m.emplace(t.name, t.id);
        return m;
    }();
    return ids;
}

}  // namespace

std::u16string_view TagNameForId(int32_t id) {
    const auto& names = NamesById();
    // The sign is tested first, because a negative id cast to size_t would become a huge number.
    // An id out of range gives an empty name, the same as an id without an entry.
    if (id < 0 || static_cast<size_t>(id) >= names.size()) return {};
    return names[id];
}

TagId TagIdForName(std::u16string_view name) {
    // Lowering into a stack buffer spares an allocation on each lookup. A name too long for it
    // cannot match an entry, so it is turned away before anything is written.
    char16_t buf[16];
    if (name.empty() || name.size() > std::size(buf)) return TAGID_UNKNOWN;
    for (size_t i = 0; i < name.size(); ++i) {
        char16_t c = name[i];
        // Only A to Z change, so TBody becomes tbody and H1 becomes h1. Other characters stay and
        // simply fail to match.
        buf[i] = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    }
    const auto& ids = IdsByName();
    // The view covers just the characters written, as the buffer has no terminator. It serves the
    // search only and is not kept.
    auto it = ids.find(std::u16string_view(buf, name.size()));
    return it == ids.end() ? TAGID_UNKNOWN : it->second;
}

// Elements that hold no content. The serializer writes neither children nor an end tag for them,
// so adding a tag here drops from the markup whatever its elements contain.
bool IsVoidTag(TagId id) {
    switch (id) {
        case TAGID_AREA:
        case TAGID_BASE:
        case TAGID_BASEFONT:
        case TAGID_BGSOUND:
        case TAGID_BR:
        case TAGID_COL:
        case TAGID_EMBED:
        case TAGID_FRAME:
        case TAGID_HR:
        case TAGID_IMG:
        case TAGID_INPUT:
        case TAGID_KEYGEN:
        case TAGID_LINK:
        case TAGID_META:
        case TAGID_PARAM:
        case TAGID_SOURCE:
        case TAGID_TRACK:
        case TAGID_WBR:
        case TAGID_IMAGE:
        case TAGID_SPACER:
        case TAGID_ISINDEX:
        case TAGID_NEXTID:
            return true;
        default:
            return false;
    }
}

// Elements whose text the serializer writes without escaping. TEXTAREA, TITLE and NOSCRIPT are not
// among them, so their text is escaped like any other. No tag is both here and in IsVoidTag.
bool IsRawTextTag(TagId id) {
    switch (id) {
        case TAGID_SCRIPT:
        case TAGID_STYLE:
        case TAGID_XMP:
        case TAGID_IFRAME:
        case TAGID_NOEMBED:
        case TAGID_NOFRAMES:
        case TAGID_PLAINTEXT:
            return true;
        default:
            return false;
    }
}

// Groups overlap: HR is a block and void, XMP and PLAINTEXT are blocks and raw text. TD and TH are
// not in the list, so a caller that wants cells to count as blocks has to test for them as well.
bool IsBlockTag(TagId id) {
    switch (id) {
        case TAGID_ADDRESS:
        case TAGID_ARTICLE:
        case TAGID_ASIDE:
        case TAGID_BLOCKQUOTE:
        case TAGID_BODY:
        case TAGID_CAPTION:
        case TAGID_CENTER:
        case TAGID_DD:
        case TAGID_DETAILS:
        case TAGID_DIALOG:
        case TAGID_DIR:
        case TAGID_DIV:
        case TAGID_DL:
        case TAGID_DT:
        case TAGID_FIELDSET:
        case TAGID_FIGCAPTION:
        case TAGID_FIGURE:
        case TAGID_FOOTER:
        case TAGID_FORM:
        case TAGID_H1:
        case TAGID_H2:
        case TAGID_H3:
        case TAGID_H4:
        case TAGID_H5:
        case TAGID_H6:
        case TAGID_HEADER:
        case TAGID_HGROUP:
        case TAGID_HR:
        case TAGID_LI:
        case TAGID_LISTING:
        case TAGID_MAIN:
        case TAGID_MENU:
        case TAGID_NAV:
        case TAGID_OL:
        case TAGID_P:
        case TAGID_PLAINTEXT:
        case TAGID_PRE:
        case TAGID_SECTION:
        case TAGID_SUMMARY:
        case TAGID_TABLE:
        case TAGID_TBODY:
        case TAGID_TFOOT:
        case TAGID_THEAD:
        case TAGID_TR:
        case TAGID_UL:
        case TAGID_XMP:
        case TAGID_HTML:
        case TAGID_LEGEND:
        case TAGID_FRAMESET:
        case TAGID_OPTION:
            return true;
        default:
            return false;
    }
}

}  // namespace html
