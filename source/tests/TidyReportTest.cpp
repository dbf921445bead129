#include "source/TidyReport.h"

#include <gtest/gtest.h>

TEST(TidyReport, OtherLinesComeFirstThenAnEmptyLineThenTheFindings) {
    EXPECT_EQ(ReportText({"line 1 column 1 - Warning: missing <!DOCTYPE> declaration",
                          "Info: Document content looks like HTML 4.01",
                          "line 3 column 2 - Error: <blink> is not recognized!",
                          "1 warning, 1 error were found!"}),
              "Info: Document content looks like HTML 4.01\r\n"
              "1 warning, 1 error were found!\r\n"
              "\r\n"
              "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\r\n"
              "line 3 column 2 - Error: <blink> is not recognized!\r\n");
    // Findings alone: no leading block and no empty line.
    EXPECT_EQ(ReportText({"line 2 column 5 - Warning: a", "line 4 column 1 - Error: b"}),
              "line 2 column 5 - Warning: a\r\nline 4 column 1 - Error: b\r\n");
    EXPECT_EQ(ReportText({}), "");
}

TEST(TidyReport, PositionOfALine) {
    const struct {
        const char* text;
        ReportPosition at;
    } cases[] = {
        {"line 12 column 7 - Warning: <p> attribute \"x\" lacks value", {12, 7}},
        {"line 1 column 1 - Error: <foo> is not recognized!", {1, 1}},
        // Summaries name neither: both stay -1.
        {"0 warnings, 0 errors were found!", {-1, -1}},
        {"line 4 without the other word", {-1, -1}},
        // No blank after the number: that one stays -1.
        {"column 9 - line 3", {-1, 9}},
        // Not digits where the number should be: 0.
        {"line x column y ", {0, 0}},
        // The word at the very end: nothing after it to read.
        {"column 2 - line", {-1, 2}},
        {"", {-1, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseReportPosition(c.text), c.at) << c.text;
}
