#pragma once
// The Hyperlink dialog: a link's type, address and text. "Browse..." fills
// the address with a local file, "Bookmark" with one of the document's
// bookmarks, both as type "(other)". On OK the link address is the type's
// text followed by the URL field ("(other)": the field alone); with no type
// chosen there is no address, and the Hyperlink command makes no link.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

class CHyperlinkDlg : public ui::Dialog {
  public:
    static constexpr const char* kTitle = "Hyperlink";
    enum : int {
        kType = 221,
        kBrowse = 222,
        kUrl = 223,
        kBookmark = 224,
        kText = 225,
    };
    static constexpr const char* kOther = "(other)";

    // `text` is the selection's plain text; `bookmarks` gives the document's
    // bookmark names when "Bookmark" is pressed.
    CHyperlinkDlg(std::string text, std::function<std::vector<std::string>()> bookmarks,
                  QWidget* parent = nullptr);
    const std::string& address() const { return address_; }
    const std::string& text() const { return text_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id, ui::Notify code) override;
    bool OnOK() override;

  private:
    void SetUrl(const std::string& url);

    std::string initialText_;
    std::function<std::vector<std::string>()> bookmarks_;
    std::string address_;
    std::string text_;
};
