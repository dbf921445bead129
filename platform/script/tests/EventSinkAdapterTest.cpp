/*
 * Runs an event sink through a whole connection: a COM source fires an event by number, a script
 * object's method of the matching name runs, and its answer travels back through a by-reference
 * argument. The interface descriptions link the two sides, giving the name and argument types for
 * each number. The single test is one sequence, so its steps depend on each other: the lines and
 * errors gathered by the early calls are what the later checks count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/ConnectionPoint.h"
#include "platform/script/EventSinkAdapter.h"
#include "platform/script/ScriptContext.h"

namespace {

// Pinger fires by number with positional values, so the ids 7 and 8 and the order (n, then Cancel)
// must stay in step with its FireEvent calls.
struct DPingEvents : IDispatch {
    COM_INTERFACE(DPingEvents, IDispatch, "2E5C1B7A-8D44-4A0F-B3E1-7C9D0F6A1B21");
    static const com::InterfaceInfo& Info() {
        static const com::InterfaceInfo info(
            "DPingEvents", iid, com::InterfaceKind::DispatchOnly,
            com::DispMethod("Ping", 7,
                            {com::Typed("n", VT_I4), com::Typed("Cancel", VT_BOOL | VT_BYREF)}),
            com::DispMethod("Other", 8));
        return info;
    }
};

// Pinger has no connection point for this interface, which makes it the candidate that
// SourceInterface has to pass over.
struct DQuietEvents : IDispatch {
    COM_INTERFACE(DQuietEvents, IDispatch, "2E5C1B7A-8D44-4A0F-B3E1-7C9D0F6A1B22");
    static const com::InterfaceInfo& Info() {
        static const com::InterfaceInfo info("DQuietEvents", iid, com::InterfaceKind::DispatchOnly);
        return info;
    }
};

class Pinger : public com::ComObject<Pinger, com::ConnectionPointContainerImpl> {
  public:
    Pinger() { AddConnectionPoint(DPingEvents::iid); }
    // Fires Ping(n, &cancel) and gives what the sinks left in cancel.
    bool Ping(LONG n) {
        VARIANT_BOOL cancel = VARIANT_FALSE;
        Variant ref;
        ref.vt = VT_BYREF | VT_BOOL;
        // The variant borrows the address of a local, so an answer counts only if it is written
        // before FireEvent returns. With no sink connected, cancel keeps VARIANT_FALSE.
        ref.pboolVal = &cancel;
        FireEvent(DPingEvents::iid, 7, {Variant(n), ref});
        return cancel == VARIANT_TRUE;
    }
    void Other() { FireEvent(DPingEvents::iid, 8); }
};

TEST(EventSinkAdapter, EventsReachTheScriptsMethodsByName) {
    auto context = script::ScriptContext::Create();
    std::vector<std::string> lines, errors;
    context->SetPrint([&](std::string_view l) { lines.emplace_back(l); });
    script::ScriptError error;
    Variant handlers;
    ASSERT_EQ(context->Eval("({ Ping: function (n) { print('ping ' + n + ' ' + (this === h));"
                            "    if (n == 3) throw new Error('three'); return n == 2; } })",
                            "h.js", &error, &handlers),
              S_OK)
        << error.ToString();
    ASSERT_EQ(handlers.vt, VT_DISPATCH);
    // The handler compares `this` with the global h, so the object must carry that name before the
    // first event is fired.
    context->AddObject("h", handlers.pdispVal);

    ComPtr<Pinger> pinger = com::MakeCom<Pinger>();
    // The interface without a connection point is listed first, so a match shows that the source
    // decides and not the position in the list.
    const com::InterfaceInfo* events = script::EventSinkAdapter::SourceInterface(
        pinger->GetUnknown(), {&DQuietEvents::Info(), &DPingEvents::Info()});
    ASSERT_EQ(events, &DPingEvents::Info());
    auto sink =
        com::MakeCom<script::EventSinkAdapter>(*events, ComPtr<IDispatch>(handlers.pdispVal),
                                               [&](std::string_view m) { errors.emplace_back(m); });
    ASSERT_EQ(sink->Connect(pinger->GetUnknown()), S_OK);
    EXPECT_EQ(sink->Connect(pinger->GetUnknown()), E_UNEXPECTED);

    EXPECT_FALSE(pinger->Ping(1));
    EXPECT_TRUE(pinger->Ping(2));  // a boolean answer goes to the by-reference argument
    pinger->Other();               // no method for it: ignored
    EXPECT_FALSE(pinger->Ping(3));
    // The third line is there although that call throws, because the handler prints before it
    // reaches the throw.
    EXPECT_EQ(lines, (std::vector<std::string>{"ping 1 true", "ping 2 true", "ping 3 true"}));
    // Only Ping(3) may report: a second entry would mean that Other, which has no handler, was
    // treated as an error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Ping: "), std::string::npos);
    EXPECT_NE(errors[0].find("three"), std::string::npos);

    ASSERT_EQ(sink->Disconnect(), S_OK);
    pinger->Ping(1);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        script::EventSinkAdapter::SourceInterface(pinger->GetUnknown(), {&DQuietEvents::Info()}),
        nullptr);
    // The sink is disconnected by now, so this result comes from the null source and not from the
    // E_UNEXPECTED of a second connection.
    EXPECT_EQ(sink->Connect(nullptr), E_INVALIDARG);
}

}  // namespace
