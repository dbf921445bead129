#pragma once
// The `host` object a curat-engine script sees: the blank document it works
// on, and the way to end the run with a status.
#include "platform/com/ComObject.h"
#include "platform/com/DispatchTable.h"

namespace script {
class ScriptContext;
}

struct IEngineHost : IDispatch {
    COM_INTERFACE(IEngineHost, IDispatch, "9F4D2C71-5A3E-4B86-8C0D-1E7F6A5B3C92");
    static const com::InterfaceInfo& Info();
    virtual HRESULT document(IDispatch** document) = 0;
    virtual HRESULT exit(LONG code) = 0;
    // An object of a registered class, made by its ProgID (EngineHostCreate.cpp).
    virtual HRESULT create(BSTR progId, IDispatch** object) = 0;
};

// One blank document (about:blank, design mode on) for the whole run, so
// every host.document() call gives the same object. exit() records the
// status and stops the script at once.
class EngineHost : public com::ComObject<EngineHost, com::DispatchImpl<IEngineHost>> {
  public:
    explicit EngineHost(script::ScriptContext& context) : context_(context) {}

    HRESULT document(IDispatch** document) override;
    HRESULT exit(LONG code) override;
    HRESULT create(BSTR progId, IDispatch** object) override;

    bool exited() const { return exited_; }
    int exitCode() const { return exitCode_; }
    // Lets the document go before the script context does.
    void Close() { document_ = nullptr; }

  private:
    script::ScriptContext& context_;
    ComPtr<IDispatch> document_;
    bool exited_ = false;
    int exitCode_ = 0;
};
