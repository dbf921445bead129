/*
 * Describes the toolbars as lists of command ids and works out where a command's picture stands in
 * its strip. The lists are static arrays that the table entries view as spans. Their order is a
 * contract with the image strips: moving, adding or removing a button shifts the pictures after
 * it, while a separator can move freely.
 */
#include "resources/Toolbars.h"

namespace resources {
namespace {

// A short name that keeps the lists below readable as rows of buttons.
constexpr unsigned S = kSeparator;

constexpr unsigned kGeneral[] = {32768, 32774, 32775, S,     32769, 32770, S,
                                 32771, S,     32776, 32777, S,     32772, 32773};
constexpr unsigned kTable[] = {32851, 32865, S,     32827, 32828, 32859, S,     32829,
                               32830, 32861, S,     32831, 32832, 32833, 32834, S,
                               32835, 32836, 32838, 32837, S,     32839, 32840};
constexpr unsigned kLook[] = {32863, 32864, S, 32869, 32857, 32894};
// The Format toolbar's form for the left and right edges: no lists.
constexpr unsigned kFormatCompact[] = {57696, 32848, 32849, 32845, 32844, 32846, 32850, 32856,
                                       32853, 32858, 32855, 32852, 32854, 32783, 32784};
constexpr unsigned kPosition[] = {32866, 32779, S,     32778, 32867, S,    32875,
                                  32876, 32877, 32878, 32879, 32880, 32881};
constexpr unsigned kFile[] = {32886, S,     32887, 32888, S, 32892, 32893, S,
                              32889, 32841, S,     32842, S, 32780, S,     32781};
constexpr unsigned kElement[] = {32843, 32860, S, 32847, 32862, 32851, S, 32883, 32885};
// The three lists stand on the first three buttons, which the frame turns
// into widened separators.
constexpr unsigned kFormat[] = {32884, 32873, 32874, S,     57696, S,     32848, 32849, S,
                                32845, 32844, 32846, S,     32850, 32856, 32853, S,     32858,
                                32855, S,     32852, 32854, S,     32783, 32784};
constexpr unsigned kSpecial[] = {32785, 32786, 32787, 32788, 32789, 32790};
constexpr unsigned kForms[] = {32816, 32821, 32817, 32823, 32824, 32819,
                               32818, 32825, 32822, 32826, S,     32820};
constexpr unsigned kSymbols[] = {32791, 32792, 32793, 32794, 32795, 32796, 32797, 32798,
                                 32799, 32800, 32801, 32802, 32803, 32804, 32805, 32806,
                                 32807, 32808, 32809, 32810, 32811, 32812, 32813, 32814};

// FindToolbar scans this in order. The third number of each row is the image height; 114 alone has
// images 17 pixels wide.
const ToolbarResource kToolbars[] = {
    {105, 16, 16, kGeneral},       {106, 16, 16, kTable},    {107, 16, 16, kLook},
    {109, 16, 16, kFormatCompact}, {110, 16, 16, kPosition}, {111, 16, 16, kFile},
    {112, 16, 16, kElement},       {113, 16, 16, kFormat},   {114, 17, 16, kSpecial},
    {115, 16, 16, kForms},         {118, 16, 16, kSymbols},
};

}  // namespace

int ToolbarResource::ButtonCount() const {
    int n = 0;
    // The comparison yields 0 or 1, so separators add nothing.
    for (unsigned item : items) n += item != kSeparator;
    return n;
}

// Counts the buttons that stand before the command. In toolbar 105, 32769 follows three buttons
// and a separator, so its index is 3, not 4.
int ToolbarResource::ImageIndex(unsigned command) const {
    // Without this test, 0 would match the first separator and return the index of the button
    // after it.
    if (command == kSeparator) return -1;
    int index = 0;
    for (unsigned item : items) {
        if (item == command) return index;
        index += item != kSeparator;
    }
    return -1;
}

std::string ToolbarResource::ImageName() const {
    return "toolbar" + std::to_string(id) + ".png";
}

std::span<const ToolbarResource> AllToolbars() {
    return kToolbars;
}

const ToolbarResource* FindToolbar(unsigned id) {
    for (const ToolbarResource& t : kToolbars)
        if (t.id == id) return &t;
    return nullptr;
}

}  // namespace resources
