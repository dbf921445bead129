#pragma once
// A type library as text: the library block with its interfaces (each
// printed by FormatIdl from its dispatch description) and its classes. The
// text form in resources/ is produced from these same descriptions, so the
// two cannot drift apart.
//
//   com::TypeLibraryInfo lib{"CURATLib", LIBID_CURATLib, 1, 0, "Curat 1.0 Type Library",
//                            1033, {&ICurator::Info(), &_DCuratEvents::Info()},
//                            {{"Curator", CLSID_Curator, "Curator Class",
//                              {{&ICurator::Info(), true, false},
//                               {&_DCuratEvents::Info(), true, true}}}}};
//   std::string idl = com::FormatTypeLibrary(lib);
#include <string>
#include <vector>

#include "platform/com/DispatchTable.h"

namespace com {

struct CoClassInterface {
    const InterfaceInfo* info;
    bool isDefault = false;
    bool isSource = false;
};

struct CoClassInfo {
    const char* name;
    CLSID clsid;
    const char* helpString;
    std::vector<CoClassInterface> interfaces;
};

struct TypeLibraryInfo {
    const char* name;
    GUID libid;
    WORD major = 1;
    WORD minor = 0;
    const char* helpString = nullptr;
    LCID lcid = 0;
    std::vector<const InterfaceInfo*> interfaces;
    std::vector<CoClassInfo> classes;
};

std::string FormatTypeLibrary(const TypeLibraryInfo& lib);

}  // namespace com

namespace com {

// The registration of a type library as a registration script:
// HKCR\TypeLib\{libid}\<major.minor> (its help string, FLAGS, HELPDIR and,
// under the locale in hex, "linux" = %MODULE%, the module that holds the
// descriptions) and HKCR\Interface\{iid} = name with TypeLib = {libid} for
// each interface. Every text is quoted, so names cannot change the script.
std::string TypeLibraryScript(const TypeLibraryInfo& lib);
// Registers or removes it, with %MODULE% = modulePath, in one transaction.
HRESULT RegisterTypeLibrary(const TypeLibraryInfo& lib, const std::string& modulePath);
HRESULT UnregisterTypeLibrary(const TypeLibraryInfo& lib);

}  // namespace com
