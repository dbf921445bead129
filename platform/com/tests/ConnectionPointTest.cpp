/*
 * Exercises connection points with source and sink in one process, needing neither registry nor
 * shared library. A small source fires event 7 at the connected sinks, and the tests cover two
 * lifetime cases: a sink that disconnects during a firing, and a connection point still held after
 * its container is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/com/EventSink.h"

namespace {

// Adds no methods: events arrive through IDispatch by id, so the interface only supplies an iid to
// connect by.
struct _DPingEvents : IDispatch {
    COM_INTERFACE(_DPingEvents, IDispatch, "5A4E7F0C-3C71-4F0B-9E55-2B1F6D3A9C11");
};

class Pinger : public com::ComObject<Pinger, com::ConnectionPointContainerImpl> {
  public:
    Pinger() { AddConnectionPoint(_DPingEvents::iid); }
    // Arguments are listed in the order the handlers read them: Positional(0) is n as VT_I4,
    // Positional(1) the text.
    void Ping(LONG n) { FireEvent(_DPingEvents::iid, 7, {Variant(n), Variant("x")}); }
};

TEST(ConnectionPoint, SinkMayDisconnectWhileTheEventIsFired) {
    ComPtr<Pinger> pinger = com::MakeCom<Pinger>();
    std::vector<std::string> seen;
    ComPtr<com::EventSink> first = com::MakeCom<com::EventSink>(_DPingEvents::iid);
    ComPtr<com::EventSink> second = com::MakeCom<com::EventSink>(_DPingEvents::iid);
    // A raw pointer, because a ComPtr captured by a handler that the sink itself stores would keep
    // the sink alive in a cycle.
    com::EventSink* firstRaw = first.get();
    first->On(7, [&seen, firstRaw](const com::DispArgs& args) {
        seen.push_back("first " + std::to_string(args.Positional(0)->lVal) +
                       Variant(*args.Positional(1)).Utf8());
        // Comes last in the handler, since this connection is what keeps the sink alive once first
        // is reset.
        EXPECT_EQ(firstRaw->Disconnect(), S_OK);  // from inside its own handler
    });
    second->On(7, [&](const com::DispArgs& args) {
        seen.push_back("second " + std::to_string(args.Positional(0)->lVal));
    });
    ASSERT_EQ(first->Connect(pinger->GetUnknown()), S_OK);
    ASSERT_EQ(second->Connect(pinger->GetUnknown()), S_OK);
    EXPECT_EQ(first->Connect(pinger->GetUnknown()), E_UNEXPECTED);  // one source per sink
    first = nullptr;  // the source's reference keeps it alive until it disconnects
    pinger->Ping(1);
    pinger->Ping(2);
    // Ping(1) reaches both sinks in connection order, even though the first leaves midway; Ping(2)
    // finds only the second.
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1x", "second 1", "second 2"}));
    EXPECT_EQ(second->Disconnect(), S_OK);
}

TEST(ConnectionPoint, OutlivingItsContainerIsSafe) {
    ComPtr<Pinger> pinger = com::MakeCom<Pinger>();
    ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(pinger->QueryInterface(IID_PPV_ARGS(container.put())), S_OK);
    ComPtr<IConnectionPoint> point;
    // Points are matched by exact iid, so the base interface of _DPingEvents is not accepted.
    EXPECT_EQ(container->FindConnectionPoint(IID_IDispatch, point.put()), CONNECT_E_NOCONNECTION);
    ASSERT_EQ(container->FindConnectionPoint(_DPingEvents::iid, point.put()), S_OK);
    IID iid;
    ASSERT_EQ(point->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, _DPingEvents::iid);
    ComPtr<com::EventSink> sink = com::MakeCom<com::EventSink>(_DPingEvents::iid);
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(sink->GetUnknown(), &cookie), S_OK);
    // One reference is held by sink, the other by the connection.
    EXPECT_EQ(sink->RefCount(), 2u);

    // Both pointers refer to the same Pinger, so it is destroyed only once the second is reset.
    container = nullptr;
    pinger = nullptr;                 // the container goes; its point lives on in our hands
    EXPECT_EQ(sink->RefCount(), 1u);  // and has let go of the sink
    ComPtr<IConnectionPointContainer> gone;
    EXPECT_EQ(point->GetConnectionPointContainer(gone.put()), E_UNEXPECTED);
    EXPECT_EQ(point->Advise(sink->GetUnknown(), &cookie), E_UNEXPECTED);
    EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
}

}  // namespace
