#pragma once
// Plays the records of an accepted metafile into a device context.
//
// The metafile draws in the coordinates of its reference device; playback
// maps the picture frame onto the caller's rectangle. The player keeps the
// metafile's own mapping state and hands the device context one combined
// world transform: metafile logical units -> reference device -> the
// caller's logical units -> the caller's device. The metafile's clipping
// works on the caller's clip region as if it had been drawn there directly
// (RGN_COPY replaces it). The device context is saved before the first record
// and restored after the last, which brings the caller's clip back; objects
// still in the handle table are deleted then.

#include <cstdint>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/emf/Affine.h"
#include "platform/gdi/emf/EmfFile.h"
#include "platform/gdi/emf/MetaMapping.h"

namespace gdi::emf {

class EmfPlayer {
  public:
    // Nested SaveDC records beyond this depth are counted but not saved.
    static constexpr int kMaxSaveDepth = 256;

    EmfPlayer(HDC hdc, const EmfFile& file, const RECT& frameTarget);
    ~EmfPlayer();
    EmfPlayer(const EmfPlayer&) = delete;
    EmfPlayer& operator=(const EmfPlayer&) = delete;

    // Saves the device context and sets it up for the records; false when the
    // context or the frame cannot be used.
    bool Begin();
    void PlayRecord(const RecordView& r);
    // Restores the device context and deletes what the records made.
    void End();

    // The handle table as a caller of EnumEnhMetaFile sees it.
    std::vector<HGDIOBJ>& Handles() { return handles_; }

  private:
    struct Saved {
        MetaMapping mapping;
    };

    void ApplyTransform();
    bool UseCompatibleMapping(const Affine& all);
    HGDIOBJ Object(uint32_t index) const;
    void Store(uint32_t index, HGDIOBJ obj);
    void Forget(uint32_t index);
    void PlayText(const RecordView& r, uint32_t emrText, bool wide, uint32_t graphicsMode);
    void PlaySmallText(const RecordView& r);
    void DrawText(POINT ref, UINT options, const RECT* prc, const std::vector<char16_t>& text,
                  const std::vector<INT>& dx, uint32_t graphicsMode);
    void PlayPoly(const RecordView& r, bool small, uint32_t type);
    void PlayPolyPoly(const RecordView& r, bool small, uint32_t type);
    void PlayBlit(const RecordView& r, uint32_t type);
    void PlayRegion(const RecordView& r, uint32_t type);
    void PlayClipRegion(const RecordView& r);
    void PlayRestore(int32_t relative);

    HDC hdc_;
    const EmfFile& file_;
    RECT target_;
    int savedLevel_ = 0;
    bool begun_ = false;
    Affine playToDevice_;  // reference device -> caller's device
    MetaMapping mapping_;
    std::vector<Saved> saves_;
    int uncountedSaves_ = 0;
    std::vector<HGDIOBJ> handles_;
    bool transformOk_ = true;
};

}  // namespace gdi::emf
