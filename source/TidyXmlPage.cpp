#include "source/TidyXmlPage.h"

namespace {

using ui::ControlKind;

const TidyPage::CheckOption kChecks[] = {
    {253, TidyOpt::InputXml},   {254, TidyOpt::OutputXml},        {255, TidyOpt::OutputXhtml},
    {256, TidyOpt::AddXmlDecl}, {257, TidyOpt::AssumeXmlProcins}, {281, TidyOpt::AddXmlSpace},
};

ui::DialogTemplate Layout() {
    return {"&XML",
            TidyPage::kPageWidth,
            TidyPage::kPageHeight,
            {
                {ControlKind::CheckBox, 253, "Input is XML", 7, 7, 236, 10},
                {ControlKind::CheckBox, 254, "Output as XML", 7, 21, 236, 10},
                {ControlKind::CheckBox, 255, "Output as XHTML", 7, 35, 236, 10},
                {ControlKind::CheckBox, 256, "Add  XML declaration", 7, 49, 236, 10},
                {ControlKind::CheckBox, 257,
                 "Assume XML processing instructions ('?>' PI terminator)", 7, 63, 236, 10},
                {ControlKind::CheckBox, 281, "Add xml:space attribute as needed", 7, 77, 236, 10},
            }};
}

}  // namespace

TidyXmlPage::TidyXmlPage(QWidget* window, TidyRunner& runner) : TidyPage(Layout(), window, runner) {
    Load();
}

void TidyXmlPage::Load() {
    LoadChecks(kChecks);
}

void TidyXmlPage::Save() {
    SaveChecks(kChecks);
}
