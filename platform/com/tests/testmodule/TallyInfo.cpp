/*
 * Describes the counter's interface and its event for dispatch by name and number; each
 * description is a function-local static, built on the first Info() call and shared by later ones.
 */
#include "platform/com/tests/testmodule/Tally.h"

const com::InterfaceInfo& ITally::Info() {
    static const com::InterfaceInfo info(
        "ITally", iid, com::InterfaceKind::Dual,
        com::Property<&ITally::get_Count, &ITally::put_Count>("Count", 1),
        com::Method<&ITally::Add>("Add", 2, {com::Optional("amount"), "count"}));
    return info;
}

const com::InterfaceInfo& _DTallyEvents::Info() {
    static const com::InterfaceInfo info(
        "_DTallyEvents", iid, com::InterfaceKind::DispatchOnly,
        com::DispMethod("Changed", DISPID_TALLY_CHANGED, {com::Typed("count", VT_I4)}));
    return info;
}
