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
//
// Each record goes to the handler its kind's description names (RecordKind);
// the handlers work through the second half of this class.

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

    // For the record handlers.
    HDC Dc() const { return hdc_; }
    MetaMapping& Mapping() { return mapping_; }
    // Reference device -> the caller's device.
    const Affine& PlayToDevice() const { return playToDevice_; }
    // Hands the device context the metafile's mapping combined with playback's.
    void ApplyTransform();
    // The same mapping as a window and viewport in the compatible mode, for
    // text recorded in that mode; false when the mapping rotates or shears.
    bool UseCompatibleMapping(const Affine& all);
    // The object at a handle-table index (or a stock object), or null.
    HGDIOBJ Object(uint32_t index) const;
    void Store(uint32_t index, HGDIOBJ obj);
    void Forget(uint32_t index);
    void Save();
    void Restore(int32_t relative);

  private:
    struct Saved {
        MetaMapping mapping;
    };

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
