#pragma once
// The wait cursor, as the application's override cursor. WaitCursor shows it
// for a scope (long work on the UI thread: a Tidy run, a spell check); scopes
// nest and each restores exactly what it set. SetBusyCursor is the on/off
// form for a state that outlives any scope (a page loading): setting it on
// twice pushes it once.
namespace ui {

class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    // Takes the cursor back down early; the destructor then does nothing.
    void Restore();

  private:
    bool shown_ = true;
};

void SetBusyCursor(bool on);
bool IsBusyCursorSet();

// Whether the cursor the user sees now is the wait cursor.
bool IsWaitCursorShown();

}  // namespace ui
