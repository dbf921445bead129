// The public metafile calls. A handle is the address of an EmfFile that is
// registered as live, so a stale or made-up handle is refused rather than
// followed.

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_set>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiExtensions.h"
#include "platform/gdi/emf/EmfFile.h"
#include "platform/gdi/emf/EmfPlayer.h"

using gdi::emf::EmfFile;
using gdi::emf::EmfPlayer;
using gdi::emf::RecordView;

namespace {

std::mutex& LiveMutex() {
    static std::mutex m;
    return m;
}
// Every access holds LiveMutex, since calls may come from several threads.
std::unordered_set<const EmfFile*>& Live() {
    static std::unordered_set<const EmfFile*> live;
    return live;
}

// The file stays valid while the caller owns the handle; lookups only prove
// the handle was issued and not yet deleted.
const EmfFile* Lookup(HENHMETAFILE h) {
    std::lock_guard<std::mutex> lock(LiveMutex());
    const auto* f = reinterpret_cast<const EmfFile*>(h);
    return Live().count(f) ? f : nullptr;
}

// The player of the enumeration running on this thread, for
// PlayEnhMetaFileRecord calls from its callback.
thread_local EmfPlayer* tCurrentPlayer = nullptr;

}  // namespace

extern "C" {

// Load's reason for refusing is discarded, so the caller sees just a null handle. On success the
// file belongs to the handle until DeleteEnhMetaFile.
HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* data) {
    std::unique_ptr<EmfFile> file = EmfFile::Load(data, size, nullptr);
    if (!file) return nullptr;
    std::lock_guard<std::mutex> lock(LiveMutex());
    const EmfFile* f = file.release();
    Live().insert(f);
    return reinterpret_cast<HENHMETAFILE>(const_cast<EmfFile*>(f));
}

BOOL DeleteEnhMetaFile(HENHMETAFILE h) {
    const EmfFile* f = nullptr;
    {
        std::lock_guard<std::mutex> lock(LiveMutex());
        f = reinterpret_cast<const EmfFile*>(h);
        // Erasing under the lock decides between two deletes of one handle: one gets a count of 1
        // and goes on to free the file, the other gets 0 and returns FALSE.
        if (!Live().erase(f)) return FALSE;
    }
    delete f;
    return TRUE;
}

UINT GetEnhMetaFileBits(HENHMETAFILE h, UINT size, BYTE* out) {
    const EmfFile* f = Lookup(h);
    if (!f) return 0;
    const UINT total = static_cast<UINT>(f->Bytes().size());
    // A null buffer asks for the size needed; a buffer that is too small gets nothing rather than
    // a part.
    if (!out) return total;
    if (size < total) return 0;
    std::memcpy(out, f->Bytes().data(), total);
    return total;
}

UINT GetEnhMetaFileHeader(HENHMETAFILE h, UINT size, ENHMETAHEADER* out) {
    const EmfFile* f = Lookup(h);
    if (!f) return 0;
    // The stored header may be shorter than the structure (no extensions).
    const UINT stored = std::min<UINT>(f->Header().headerSize, sizeof(ENHMETAHEADER));
    if (!out) return stored;
    // Unlike the bits, a header may be cut short: with 88 bytes stored and room for 40, 40 are
    // copied and returned. With room for 108, the last 20 are left untouched.
    const UINT n = std::min(size, stored);
    ENHMETAHEADER full{};
    std::memcpy(&full, f->Bytes().data(), stored);
    std::memcpy(out, &full, n);
    return n;
}

BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE h, const RECT* rc) {
    return PlayEnhMetaFileWithBreaks(hdc, h, rc, nullptr, nullptr);
}

BOOL PlayEnhMetaFileWithBreaks(HDC hdc, HENHMETAFILE h, const RECT* rc, BOOL (*between)(void*),
                               void* data) {
    const EmfFile* f = Lookup(h);
    if (!f || !hdc || !rc) return FALSE;
    EmfPlayer player(hdc, *f, *rc);
    if (!player.Begin()) return FALSE;
    BOOL ok = TRUE;
    for (size_t i = 0; i < f->RecordCount() && ok; ++i) {
        player.PlayRecord(f->Record(i));
        // The hook runs after each record, including the last; a zero result ends playback and
        // becomes the return value, but End still restores the context.
        if (between) ok = between(data);
    }
    player.End();
    return ok;
}

BOOL EnumEnhMetaFile(HDC hdc, HENHMETAFILE h, ENHMFENUMPROC proc, LPVOID data, const RECT* rc) {
    const EmfFile* f = Lookup(h);
    if (!f || !proc || (hdc && !rc)) return FALSE;
    // Without a device context Begin is skipped, so this rectangle only fills the constructor's
    // parameter.
    RECT none{0, 0, 1, 1};
    EmfPlayer player(hdc, *f, rc ? *rc : none);
    if (hdc && !player.Begin()) return FALSE;
    // A callback may start another enumeration on this thread, so the outer player is kept and put
    // back afterwards.
    EmfPlayer* outer = tCurrentPlayer;
    tCurrentPlayer = hdc ? &player : nullptr;
    // The callback gets the player's own vector storage, so objects stored by played records show
    // up in it and PlayEnhMetaFileRecord can recognise the table by its address.
    auto* table = reinterpret_cast<HANDLETABLE*>(player.Handles().data());
    const int objects = static_cast<int>(player.Handles().size());
    BOOL ok = TRUE;
    for (size_t i = 0; i < f->RecordCount(); ++i) {
        const auto* rec = reinterpret_cast<const ENHMETARECORD*>(f->Record(i).Data());
        // The loop itself draws nothing; a record plays only if the callback hands it to
        // PlayEnhMetaFileRecord.
        if (!proc(hdc, table, rec, objects, reinterpret_cast<LPARAM>(data))) {
            ok = FALSE;
            break;
        }
    }
    tCurrentPlayer = outer;
    if (hdc) player.End();
    return ok;
}

BOOL PlayEnhMetaFileRecord(HDC hdc, HANDLETABLE* table, const ENHMETARECORD* record, UINT handles) {
    EmfPlayer* player = tCurrentPlayer;
    if (!player || !hdc || !record || !table) return FALSE;
    if (reinterpret_cast<HGDIOBJ*>(table) != player->Handles().data() ||
        handles != player->Handles().size()) {
        return FALSE;
    }
    const RecordView r(reinterpret_cast<const uint8_t*>(record), record->nSize);
    // The callback may pass a record it built or altered, so the checks made at load are repeated.
    if (record->nSize < 8 || record->nSize % 4 != 0 || !gdi::emf::RecordIsSound(r)) return FALSE;
    player->PlayRecord(r);
    return TRUE;
}

}  // extern "C"
