#pragma once
// The modeless "Tidy Configuration" window, one per editor, made hidden
// with the view container and reused: a tab control (228) with five pages
// ("&Markup", "&Cleanup", "&XML", "&Encoding", "&Layout"), each made when
// first shown, and "&OK", "&Use Default" and "&Cancel".
//
// "&OK" saves every page made so far, adjusts the dependent options as the
// cleaner would, loads the pages again so they show the adjusted values,
// hides the window and sets the configuration-confirmed flag, which the
// Source view reads to clean the document again. "&Use Default" resets the
// options at once, after asking. "&Cancel" hides the window and saves
// nothing; the pages keep what was typed until they are next loaded.
#include <QTabWidget>
#include <array>

#include "platform/ui/Dialog.h"

class TidyPage;
class TidyRunner;

// The tab control, telling where its pages go. A scripted answer picks a
// tab by its caption, with or without the "&".
class TidyTabControl : public QTabWidget, public ui::DialogField {
  public:
    using QTabWidget::QTabWidget;
    // The display area, in the tab control's coordinates.
    QRect DisplayRect() const;

    bool SetFieldValue(const ui::FieldValue& value) override;
    std::string FieldText() const override;
};

class TidyConfigWindow : public ui::Dialog {
  public:
    static constexpr int kTabs = 228;
    static constexpr int kUseDefault = 268;
    static constexpr int kPages = 5;
    static constexpr const char* kTitle = "Tidy Configuration";
    static constexpr const char* kResetText =
        "Do you really want to reset ALL configuration\noptions to their default values?";
    static constexpr const char* kResetCaption = "Reset Tidy Configuration";

    // Hidden, owned by `container`; page 0 is made and shown.
    TidyConfigWindow(QWidget* container, TidyRunner& runner);

    bool ConfigurationConfirmed() const { return confirmed_; }
    void ClearConfirmed() { confirmed_ = false; }

    int CurrentPage() const { return current_; }
    // Null until page `index` is first shown.
    TidyPage* Page(int index) const;
    TidyTabControl* Tabs() const { return tabs_; }

    // Controls are looked for on the page shown, then on the window.
    bool SetField(int id, const ui::FieldValue& value) override;
    bool Press(int id) override;

  protected:
    bool OnOK() override;
    void OnCommand(int id, ui::Notify code) override;

  private:
    void ShowPage(int index);
    void OnTabChange(int index);
    void UseDefault();
    // The page's controls, or null when it has none of that identifier.
    TidyPage* PageWith(int id) const;

    TidyRunner& runner_;
    TidyTabControl* tabs_;
    std::array<TidyPage*, kPages> pages_{};
    int current_ = 0;
    bool confirmed_ = false;
};
