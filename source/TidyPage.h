#pragma once
// One page of the Tidy configuration window: a borderless child dialog in
// the window's tab control that shows part of the process's option set and
// the runner's tag lists. A page loads the options into its controls when
// it is made and whenever Load is called, and writes them back only on
// Save; in between its controls keep what the user typed.
//
// The conversions every page shares live here: a check box shows its
// option as checked exactly when the value is 1 and saves 1 or 0; texts are
// read up to 1023 characters, numbers up to 31 as signed decimals (held
// within int) and shown as unsigned ones.
#include <span>
#include <string>

#include "platform/ui/Dialog.h"
#include "source/TidyOptions.h"

class TidyRunner;

class TidyPage : public ui::Dialog {
  public:
    static constexpr int kPageWidth = 250;
    static constexpr int kPageHeight = 146;
    static constexpr int kMaxText = 1023;
    static constexpr int kMaxNumber = 31;

    // A check box and the boolean option it shows.
    struct CheckOption {
        int id;
        TidyOpt option;
    };

    virtual void Load() = 0;
    virtual void Save() = 0;

    // Made as a child of `window`, shown nowhere yet: the window places it.
    TidyPage(const ui::DialogTemplate& layout, QWidget* window, TidyRunner& runner);

  protected:
    // Enter and Escape belong to the window the page stands in.
    void keyPressEvent(QKeyEvent* event) override;

    TidyOptions& Options() const { return TidyOptions::Current(); }
    TidyRunner& Runner() const { return runner_; }

    void LoadChecks(std::span<const CheckOption> checks);
    void SaveChecks(std::span<const CheckOption> checks);
    // The radio buttons `first` ... `first + count - 1` for choices 0 ...
    void LoadChoice(int first, int count, int choice);
    // The first checked one's choice, or -1 when none is checked.
    int SavedChoice(int first, int count) const;
    std::string ReadText(int id) const;
    int ReadNumber(int id) const;
    void ShowNumber(int id, int value);

  private:
    TidyRunner& runner_;
};
