#pragma once
// The members a mixin implementing one interface needs so that ComObject
// answers QueryInterface for that interface and its bases through it, as
// DispatchImpl does:
//
//   template <class D> class OleControlImpl : public IOleControl {
//     public:
//       ACTIVEX_IMPLEMENTS(IOleControl);
//       ...
//   };
#define ACTIVEX_IMPLEMENTS(Itf)          \
    static constexpr IID iid = Itf::iid; \
    using ComBase = Itf::ComBase;        \
    static constexpr const char* interfaceName = Itf::interfaceName
