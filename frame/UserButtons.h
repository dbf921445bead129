#pragma once
// The host's own buttons on the User tools toolbar, each calling a script
// function of the document by name. Buttons take identifiers from 500 up;
// those past 600 are shown but have no command (nothing maps them). The
// function map keeps one identifier per name: a name added again maps to
// its newer button only, and the older one's press finds nothing. The
// buttons' bitmaps live as long as the frame; nothing here is saved.
#include <QImage>
#include <QPixmap>
#include <map>
#include <optional>
#include <string>

#include "frame/ScriptCaller.h"

class CFrameToolBar;

class UserButtons {
  public:
    static constexpr unsigned kFirstId = 500;
    static constexpr unsigned kLastCommandId = 600;

    // Appends a button with the icon at `iconPath` (a blank image when it
    // cannot be loaded) to `bar`; its identifier.
    unsigned Add(CFrameToolBar& bar, const std::string& iconPath, const std::string& functionName);
    // The press of button `id`: the function mapped to it is called in
    // `document` with no arguments; the outcome is only recorded.
    void Press(unsigned id, IUnknown* document);

    std::optional<std::string> FunctionOf(unsigned id) const;
    const QPixmap* BitmapOf(unsigned id) const;
    unsigned NextId() const { return nextId_; }
    const ScriptCaller& Caller() const { return caller_; }

    // The button image of an icon: drawn at the standard icon size into a
    // 32 x 32 bitmap, then reduced to 16 x 16 by a stretching copy.
    static QPixmap ButtonImage(const QImage& icon);

  private:
    unsigned nextId_ = kFirstId;
    std::map<std::string, unsigned> functions_;
    std::map<unsigned, QPixmap> bitmaps_;
    ScriptCaller caller_;
};
