#pragma once
// The input and inspection calls that scripts drive a view with (the
// curat-engine and curat-host `host` objects both use this one class):
// clicks, drags, typing and named keys delivered as real Qt input events
// to the view in its own client coordinates, where a text is laid out,
// a picture of the view, and the switch between design and browsing.
#include <QPoint>
#include <optional>
#include <string>

namespace htmlview {

class HtmlView;

class ViewInput {
  public:
    explicit ViewInput(HtmlView* view) : view_(view) {}

    // button: 1 left, 2 right.
    void Click(int x, int y, int button = 1);
    void DoubleClick(int x, int y);
    void Drag(int x1, int y1, int x2, int y2);
    void Type(const std::u16string& text);
    // "Enter", "Shift+Enter", "Backspace", "Ctrl+Z", "Shift+End"...; false
    // for a name it does not know.
    bool Key(const std::string& name);
    // The client point at the middle of the first occurrence of `text` as
    // laid out; nothing when the text is not in the document.
    std::optional<QPoint> PointOf(const std::u16string& text);
    bool Screenshot(const std::string& path);
    // Prints the document to a PDF file; the number of pages, 0 on failure.
    int Print(const std::string& path);
    void DesignMode(bool on);

  private:
    void Settle();
    HtmlView* view_;
};

}  // namespace htmlview
