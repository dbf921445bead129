/*
 * Describes the object model's interfaces so that a caller using IDispatch can reach their C++
 * methods by name or number. Each Info() builds its table once, on the first call, and returns the
 * same object from then on. An entry ties a member function to its automation name, its dispatch
 * id and, for methods, its argument names. Those names follow the order of the C++ parameters, so
 * a changed signature in the header needs a matching change here.
 */
#include "platform/speller/WordInterfaces.h"

using com::Method;
using com::Optional;
using com::Property;
using com::PropGet;

// GetSpellingSuggestions needs only Word from the caller; the four arguments after it may be left
// out, and the last name belongs to the out parameter that carries the result. Quit can be called
// with no arguments.
const com::InterfaceInfo& IWordApplication::Info() {
    static const com::InterfaceInfo info(
        "IWordApplication", iid, com::InterfaceKind::Dual,
        Property<&IWordApplication::get_Visible, &IWordApplication::put_Visible>("Visible", 1),
        Property<&IWordApplication::get_WindowState, &IWordApplication::put_WindowState>(
            "WindowState", 2),
        PropGet<&IWordApplication::get_Documents>("Documents", 3),
        Method<&IWordApplication::GetSpellingSuggestions>(
            "GetSpellingSuggestions", 4,
            {"Word", Optional("CustomDictionary"), Optional("IgnoreUppercase"),
             Optional("MainDictionary"), Optional("SuggestionMode"), "suggestions"}),
        Method<&IWordApplication::Quit>(
            "Quit", 5,
            {Optional("SaveChanges"), Optional("OriginalFormat"), Optional("RouteDocument")}));
    return info;
}

// Item has id 0, which automation defines as the default member (DISPID_VALUE), so documents(1)
// can stand for documents.Item(1).
const com::InterfaceInfo& IWordDocuments::Info() {
    static const com::InterfaceInfo info(
        "IWordDocuments", iid, com::InterfaceKind::Dual,
        PropGet<&IWordDocuments::get_Count>("Count", 1),
        Method<&IWordDocuments::Item>("Item", 0, {"Index", "document"}),
        Method<&IWordDocuments::Add>("Add", 2,
                                     {Optional("Template"), Optional("NewTemplate"),
                                      Optional("DocumentType"), Optional("Visible"), "document"}));
    return info;
}

// Content and SpellingErrors have getters only, while Saved can also be set. Close takes the same
// three optional arguments as the application's Quit.
const com::InterfaceInfo& IWordDocument::Info() {
    static const com::InterfaceInfo info(
        "IWordDocument", iid, com::InterfaceKind::Dual,
        PropGet<&IWordDocument::get_Content>("Content", 1),
        Method<&IWordDocument::Activate>("Activate", 2),
        PropGet<&IWordDocument::get_SpellingErrors>("SpellingErrors", 3),
        Property<&IWordDocument::get_Saved, &IWordDocument::put_Saved>("Saved", 4),
        Method<&IWordDocument::Close>(
            "Close", 5,
            {Optional("SaveChanges"), Optional("OriginalFormat"), Optional("RouteDocument")}));
    return info;
}

// As the default member, Text is what a caller gets or sets when it uses the range itself as a
// value.
const com::InterfaceInfo& IWordRange::Info() {
    static const com::InterfaceInfo info(
        "IWordRange", iid, com::InterfaceKind::Dual,
        Property<&IWordRange::get_Text, &IWordRange::put_Text>("Text", 0));
    return info;
}

// The ids match those of IWordDocuments, with Count at 1 and Item as the default member, so
// list(1) gives the first entry.
const com::InterfaceInfo& IWordList::Info() {
    static const com::InterfaceInfo info("IWordList", iid, com::InterfaceKind::Dual,
                                         PropGet<&IWordList::get_Count>("Count", 1),
                                         Method<&IWordList::Item>("Item", 0, {"Index", "item"}));
    return info;
}

const com::InterfaceInfo& IWordSuggestion::Info() {
    static const com::InterfaceInfo info("IWordSuggestion", iid, com::InterfaceKind::Dual,
                                         PropGet<&IWordSuggestion::get_Name>("Name", 0));
    return info;
}
