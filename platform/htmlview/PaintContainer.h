#pragma once
// What litehtml asks of its host, answered with Qt: fonts and text
// measurement, and drawing (text, backgrounds, borders, list markers,
// images, clipping) on the QPainter passed as litehtml's device handle.
// One container serves every partial layout of a document, so fonts and
// images are matched and decoded once.
#include <litehtml/litehtml.h>

#include <QPainter>
#include <climits>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/htmlview/FontMatcher.h"
#include "platform/htmlview/ImageCache.h"

namespace htmlview {

class PaintContainer : public litehtml::document_container {
  public:
    PaintContainer() = default;

    void set_viewport(int width, int height) { width_ = width, height_ = height; }
    void set_base_url(std::string url) { base_ = std::move(url); }
    const std::string& base_url() const { return base_; }
    ImageCache& images() { return images_; }
    FontMatcher& fonts() { return fonts_; }
    // Images that IMG elements show: a failed one is drawn as a frame.
    void AddImageSource(const std::string& src) { imageSources_.insert(src); }

    static QPainter* PainterOf(litehtml::uint_ptr hdc) { return reinterpret_cast<QPainter*>(hdc); }
    static litehtml::uint_ptr Handle(QPainter* p) {
        return reinterpret_cast<litehtml::uint_ptr>(p);
    }
    static const FontEntry* FontOf(litehtml::uint_ptr font) {
        return reinterpret_cast<const FontEntry*>(font);
    }
    static QColor ToQColor(const litehtml::web_color& c) {
        return QColor(c.red, c.green, c.blue, c.alpha);
    }

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return 16; }
    const litehtml::tchar_t* get_default_font_name() const override { return "Times New Roman"; }
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                        litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                      const litehtml::position& draw_pos, bool root) override;
    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& radius,
                  bool valid_x, bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(
        const litehtml::tchar_t*, const litehtml::string_map&,
        const std::shared_ptr<litehtml::document>&) override {
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "en";
        culture.clear();
    }

    // Text whose line starts outside [top, bottom) is not drawn; with
    // textOnly nothing else is drawn either (a page's overflowing line ends).
    void set_text_band(int top, int bottom, bool textOnly) {
        bandTop_ = top, bandBottom_ = bottom, textOnly_ = textOnly;
    }

    // The painter the next clip calls apply to (set around each paint).
    void set_painter(QPainter* p) { painter_ = p; }
    void set_highlight(QColor back, QColor text) { highlight_ = back, highlightText_ = text; }
    QColor highlight() const { return highlight_; }
    QColor highlightText() const { return highlightText_; }

  private:
    static void DrawRoundedBorder(QPainter* p, const litehtml::borders& b,
                                  const litehtml::position& pos);

    FontMatcher fonts_;
    ImageCache images_;
    std::unordered_set<std::string> imageSources_;
    std::string base_;
    int width_ = 800, height_ = 600;
    QPainter* painter_ = nullptr;
    int clips_ = 0;
    int bandTop_ = INT_MIN, bandBottom_ = INT_MAX;
    bool textOnly_ = false;
    QColor highlight_ = QColor(0x31, 0x6a, 0xc5), highlightText_ = Qt::white;
};

}  // namespace htmlview
