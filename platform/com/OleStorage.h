/*
 * Declares, without any implementation, the calls by which a container gives an object a place to
 * keep its state. The container passes an IStorage to IPersistStorage, and the object creates or
 * opens named elements inside it. An object is started once, by InitNew or by Load, before it is
 * saved. Saving is a two-step exchange: Save writes, and SaveCompleted ends the period in which
 * the object must leave its storage alone. Member order fixes the vtable, so inserting or moving a
 * member breaks callers built against it.
 */
#pragma once
// Structured storage as a control's container hands it over: IStorage (a
// folder of named streams and sub-storages) and IPersistStorage (an object
// that keeps its state in one).
#include "platform/com/OlePersist.h"

struct IEnumSTATSTG;
struct IStorage;
using SNB = OLECHAR**;

// The access mode is a number in the low bits, not a set of flags: STGM_READ is 0, so masking with
// it finds nothing. Read-write, exclusive and create combine to 0x1012.
constexpr DWORD STGM_READ = 0x0;
constexpr DWORD STGM_WRITE = 0x1;
constexpr DWORD STGM_READWRITE = 0x2;
constexpr DWORD STGM_SHARE_EXCLUSIVE = 0x10;
constexpr DWORD STGM_CREATE = 0x1000;

constexpr HRESULT STG_E_FILENOTFOUND = static_cast<HRESULT>(0x80030002u);
constexpr HRESULT STG_E_INVALIDHEADER = static_cast<HRESULT>(0x800300FBu);

struct IStorage : IUnknown {
    COM_INTERFACE(IStorage, IUnknown, "850B2641-2577-424D-B28F-EF56DEA9D120");
    virtual HRESULT CreateStream(const OLECHAR* pwcsName, DWORD grfMode, DWORD reserved1,
                                 DWORD reserved2, IStream** ppstm) = 0;
    virtual HRESULT OpenStream(const OLECHAR* pwcsName, void* reserved1, DWORD grfMode,
                               DWORD reserved2, IStream** ppstm) = 0;
    virtual HRESULT CreateStorage(const OLECHAR* pwcsName, DWORD grfMode, DWORD reserved1,
                                  DWORD reserved2, IStorage** ppstg) = 0;
    virtual HRESULT OpenStorage(const OLECHAR* pwcsName, IStorage* pstgPriority, DWORD grfMode,
                                SNB snbExclude, DWORD reserved, IStorage** ppstg) = 0;
    virtual HRESULT CopyTo(DWORD ciidExclude, const IID* rgiidExclude, SNB snbExclude,
                           IStorage* pstgDest) = 0;
    virtual HRESULT MoveElementTo(const OLECHAR* pwcsName, IStorage* pstgDest,
                                  const OLECHAR* pwcsNewName, DWORD grfFlags) = 0;
    virtual HRESULT Commit(DWORD grfCommitFlags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT EnumElements(DWORD reserved1, void* reserved2, DWORD reserved3,
                                 IEnumSTATSTG** ppenum) = 0;
    virtual HRESULT DestroyElement(const OLECHAR* pwcsName) = 0;
    virtual HRESULT RenameElement(const OLECHAR* pwcsOldName, const OLECHAR* pwcsNewName) = 0;
    virtual HRESULT SetElementTimes(const OLECHAR* pwcsName, const FILETIME* pctime,
                                    const FILETIME* patime, const FILETIME* pmtime) = 0;
    virtual HRESULT SetClass(REFCLSID clsid) = 0;
    // Only bits set in grfMask change: bits 0x1 with mask 0x3 sets bit 0, clears bit 1 and keeps
    // the rest.
    virtual HRESULT SetStateBits(DWORD grfStateBits, DWORD grfMask) = 0;
    virtual HRESULT Stat(STATSTG* pstatstg, DWORD grfStatFlag) = 0;
};

struct IPersistStorage : IPersist {
    COM_INTERFACE(IPersistStorage, IPersist, "850B2641-2577-424D-B28F-EF56DEA9D121");
    // S_OK means changed and S_FALSE unchanged; both pass SUCCEEDED, so compare with S_OK.
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT InitNew(IStorage* pStg) = 0;
    virtual HRESULT Load(IStorage* pStg) = 0;
    virtual HRESULT Save(IStorage* pStgSave, BOOL fSameAsLoad) = 0;
    // A null pStgNew means the object goes on with the storage it already holds; after
    // HandsOffStorage it needs a new one here.
    virtual HRESULT SaveCompleted(IStorage* pStgNew) = 0;
    virtual HRESULT HandsOffStorage() = 0;
};
