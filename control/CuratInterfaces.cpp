#include "control/CuratInterfaces.h"

using com::Method;
using com::Optional;
using com::Property;

const com::InterfaceInfo& ICurator::Info() {
    static const com::InterfaceInfo info(
        "ICurator", iid, com::InterfaceKind::Dual,
        Property<&ICurator::get_MainBar, &ICurator::put_MainBar>("MainBar", 1),
        Property<&ICurator::get_FormatBar, &ICurator::put_FormatBar>("FormatBar", 2),
        Property<&ICurator::get_LookBar, &ICurator::put_LookBar>("LookBar", 3),
        Property<&ICurator::get_ElementBar, &ICurator::put_ElementBar>("ElementBar", 4),
        Property<&ICurator::get_TableBar, &ICurator::put_TableBar>("TableBar", 5),
        Property<&ICurator::get_PositionBar, &ICurator::put_PositionBar>("PositionBar", 6),
        Property<&ICurator::get_SpecialSymbolsBar, &ICurator::put_SpecialSymbolsBar>(
            "SpecialSymbolsBar", 7),
        Property<&ICurator::get_FormsBar, &ICurator::put_FormsBar>("FormsBar", 8),
        Property<&ICurator::get_FileBar, &ICurator::put_FileBar>("FileBar", 9),
        Property<&ICurator::get_ShowTabs, &ICurator::put_ShowTabs>("ShowTabs", 10),
        Method<&ICurator::GetHTMLSource>("GetHTMLSource", 15, {Optional("bBodyOnly", 0), "source"}),
        Method<&ICurator::SetHTMLSource>("SetHTMLSource", 16, {"bBodyOnly", "source"}),
        Method<&ICurator::InsertHTML>("InsertHTML", 17, {"source"}),
        Method<&ICurator::SetBaseURL>("SetBaseURL", 18, {"bsURL"}),
        Method<&ICurator::InsertImage>(
            "InsertImage", 19,
            {"bsURL", Optional("bsAltText"), Optional("bsAlign"), Optional("vBorder"),
             Optional("lHSpace"), Optional("lVSpace")}),
        Method<&ICurator::AddCustomButton>("AddCustomButton", 20, {"bsIconPath", "bsJSActionName"}),
        Method<&ICurator::AddCustomCSS>("AddCustomCSS", 21, {"bsFilePath"}));
    return info;
}

const com::InterfaceInfo& _DCuratEvents::Info() {
    static const com::InterfaceInfo info("_DCuratEvents", iid, com::InterfaceKind::DispatchOnly,
                                         com::DispMethod("OnLoadComplete", DISPID_ONLOADCOMPLETE));
    return info;
}

const com::InterfaceInfo& IGrid::Info() {
    static const com::InterfaceInfo info(
        "IGrid", iid, com::InterfaceKind::Custom,
        Property<&IGrid::get_GridSize, &IGrid::put_GridSize>("GridSize", 1));
    return info;
}

const com::InterfaceInfo& ISnap::Info() {
    static const com::InterfaceInfo info(
        "ISnap", iid, com::InterfaceKind::Dual,
        Property<&ISnap::get_SnapIncrement, &ISnap::put_SnapIncrement>("SnapIncrement", 1),
        Property<&ISnap::get_SnapOn, &ISnap::put_SnapOn>("SnapOn", 2));
    return info;
}

const com::InterfaceInfo& INEditor::Info() {
    static const com::InterfaceInfo info("INEditor", iid, com::InterfaceKind::Dual);
    return info;
}

const com::TypeLibraryInfo& CuratTypeLibrary() {
    static const com::TypeLibraryInfo lib{
        "CURATLib",
        LIBID_CURATLib,
        1,
        0,
        "Curat 1.0 Type Library",
        1033,
        {&ICurator::Info(), &_DCuratEvents::Info(), &IGrid::Info(), &ISnap::Info(),
         &INEditor::Info()},
        {{"Curator",
          CLSID_Curator,
          "Curator Class",
          {{&ICurator::Info(), true, false}, {&_DCuratEvents::Info(), true, true}}},
         {"Grid", CLSID_Grid, "Grid Class", {{&IGrid::Info(), true, false}}},
         {"Snap", CLSID_Snap, "Snap Class", {{&ISnap::Info(), true, false}}},
         {"NEditor", CLSID_NEditor, "NEditor Class", {{&INEditor::Info(), true, false}}}}};
    return lib;
}
