// How a label's caption is fitted into its rectangle: a figure smaller on its line, a text on as
// many lines as it needs; nothing is ever shortened.
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "Report.h"
#include "ReportChecks.h"
#include "ReportLabelFit.h"

using namespace hg;
using namespace hg::test;

namespace {

ReportLabel label(const QString& caption, double width, double height = 14, bool wordWrap = false)
{
    ReportLabel l;
    l.name = QStringLiteral("lblValue");
    l.caption = caption;
    l.fontSize = 9.75;
    l.rect = QRectF(0, 0, width, height);
    l.wordWrap = wordWrap;
    return l;
}

// Measures the fitted text apart from the fit's own arithmetic. The rectangle is so large that
// only the line breaks already in the text split it, and kPrintPoint turns the metrics' units into
// the points that label rectangles use.
QSizeF paintedSize(const ReportLabelFit& fit)
{
    return printMetrics(fit.font()).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, fit.text()).size() * kPrintPoint;
}

// Wraps the label in a report of one section, since labelsCutOff takes a whole report and not a
// single label.
Report reportWith(const ReportLabel& l)
{
    ReportLayout layout;
    layout.name = QStringLiteral("drptFit");
    layout.width = 200;
    layout.sections.push_back(ReportSection{QStringLiteral("Section4"), 50, {l}});
    return Report(layout);
}

}  // namespace

TEST(ReportLabelFit, AValueThatFitsKeepsItsOwnSize)
{
    const ReportLabelFit fit(label(QStringLiteral("37525.05 MT"), 71));
    EXPECT_DOUBLE_EQ(fit.fontSize(), 9.75);
    EXPECT_EQ(fit.text(), QStringLiteral("37525.05 MT"));
    EXPECT_DOUBLE_EQ(fit.topOffset(), 0);
    EXPECT_DOUBLE_EQ(fit.height(), 14);
}

TEST(ReportLabelFit, AValueTooWideIsPrintedSmallerOnItsOwnBaseline)
{
    // "37525.05 MT" takes about 58 points at 9.75 pt.
    const ReportLabel l = label(QStringLiteral("37525.05 MT"), 55);
    // The caption needs about 58 points and has 55, so the size should come out near 9.75 x 55 /
    // 58 = 9.25, between the two bounds checked next.
    const ReportLabelFit fit(l);
    EXPECT_LT(fit.fontSize(), 9.75);
    EXPECT_GE(fit.fontSize(), 9);  // no smaller than needed
    EXPECT_EQ(fit.text(), l.caption);
    EXPECT_LE(paintedSize(fit).width(), 55);
    // The baseline lies one ascent below the top of the text. A smaller font has a smaller ascent,
    // so the top offset has to make up the difference for both sizes to share a baseline.
    const auto ascent = [&l](double size) { return printMetrics(ReportLabelFit::font(l, size)).ascent() * kPrintPoint; };
    EXPECT_GT(fit.topOffset(), 0);
    EXPECT_NEAR(fit.topOffset() + ascent(fit.fontSize()), ascent(9.75), 0.01);
    EXPECT_EQ(labelsCutOff(reportWith(l)), QStringList());
}

TEST(ReportLabelFit, AValueTooWideForOneLineAtTheFloorTakesFurtherLinesWhole)
{
    const ReportLabel l = label(QStringLiteral("Saldanha Bay Iron Ore Terminal North Quay Berth 12, South Africa"), 120);
    const ReportLabelFit fit(l);
    EXPECT_DOUBLE_EQ(fit.fontSize(), ReportLabelFit::kMinimumFontSize);
    // Turning each break back into a blank must give the caption again, which shows that breaks
    // fell only between words and nothing was dropped.
    EXPECT_EQ(QString(fit.text()).replace(QLatin1Char('\n'), QLatin1Char(' ')), l.caption);
    EXPECT_GT(fit.height(), 14);
    EXPECT_LE(paintedSize(fit).width(), 120);
    EXPECT_LE(paintedSize(fit).height(), fit.height());
    EXPECT_EQ(labelsCutOff(reportWith(l)), QStringList());
}

// A text keeps its own size and takes the lines it needs; a word wider than the label is broken
// where the line ends, so every character stays, in order.
TEST(ReportLabelFit, ATextTakesTheLinesItNeedsAtItsOwnSize)
{
    // The blank at the end keeps the repeated sentences apart; trimmed() takes off the last one,
    // which would otherwise count as text.
    const QString sentence = QStringLiteral("Draft marks read from a launch in a moderate swell; ");
    // The count in lines is the lowest accepted, and one more also passes: 7 allows 7 or 8 lines.
    struct Case { QString text; int lines; };
    const Case cases[] = {
        {sentence.trimmed(), 1},
        {sentence.repeated(2).trimmed(), 2},
        {sentence.repeated(8).trimmed(), 7},
        {QStringLiteral("VOY-2026/EXTREME-LONG-IDENTIFIER-0123456789"), 3},
        {QStringLiteral("W").repeated(50), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Only the sentences begin with D. The identifier and the run of W have no blank and get
        // 92 points, which is too narrow for them, so they must be broken inside the word.
        const double width = c.text.startsWith(QLatin1Char('D')) ? 300 : 92;
        const ReportLabel l = label(c.text, width, 24, true);
        const ReportLabelFit fit(l);
        EXPECT_DOUBLE_EQ(fit.fontSize(), 9.75);
        const QStringList lines = fit.text().split(QLatin1Char('\n'));
        EXPECT_GE(lines.size(), c.lines);
        EXPECT_LE(lines.size(), c.lines + 1);
        // A break at a blank replaces that blank, while a break inside a word replaces nothing.
        // With the blanks removed on both sides, the two kinds compare alike and the order of all
        // other characters is still checked.
        EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')), QString(c.text).remove(QLatin1Char(' ')));
        EXPECT_LE(paintedSize(fit).width(), width);
        EXPECT_LE(paintedSize(fit).height(), fit.height());
        // A label 24 points high holds two lines at this size, so the fit keeps the label's height
        // for one or two lines and exceeds it from the third.
        EXPECT_EQ(fit.height() > 24, lines.size() > 2);
        EXPECT_EQ(labelsCutOff(reportWith(l)), QStringList());
    }
}

TEST(ReportLabelFit, ATextShortOfRoomIsSetSmallerDownToTheFloorOnly)
{
    const ReportLabel l = label(QStringLiteral("Draft marks read from a launch in a moderate swell").repeated(4), 300, 24, true);
    EXPECT_DOUBLE_EQ(ReportLabelFit(l, 0.9).fontSize(), 9.75 * 0.9);
    EXPECT_LT(ReportLabelFit(l, 0.9).height(), ReportLabelFit(l).height());
    // The second argument is a factor on the label's font size. A factor of 0.9 gives 8.775 pt,
    // but 0.1 would give 0.975 pt, so the floor takes over.
    EXPECT_DOUBLE_EQ(ReportLabelFit(l, 0.1).fontSize(), ReportLabelFit::kMinimumFontSize);
    // A text that fits its label keeps its own size.
    const ReportLabel fits = label(QStringLiteral("Draft marks read"), 300, 24, true);
    EXPECT_DOUBLE_EQ(ReportLabelFit(fits, 0.8).fontSize(), 9.75);
    // The writer's own line breaks stay, and run on as blanks only when the page is short.
    const ReportLabel breaks = label(QStringLiteral("Port side\nStarboard side"), 300, 14, true);
    EXPECT_EQ(ReportLabelFit(breaks).text(), QStringLiteral("Port side\nStarboard side"));
    // The factor is 1 here, so the joined line comes from the third argument alone and not from a
    // smaller size.
    EXPECT_EQ(ReportLabelFit(breaks, 1, true).text(), QStringLiteral("Port side Starboard side"));
}

TEST(ReportLabelFit, ALabelLowerThanItsLineIsPrintedSmaller)
{
    // The width of 100 is ample for this short figure; the height of 9 alone forces the smaller
    // size.
    const ReportLabelFit fit(label(QStringLiteral("7.55 m"), 100, 9));
    EXPECT_LT(fit.fontSize(), 9.75);
    EXPECT_LE(paintedSize(fit).height(), 9);
}

TEST(ReportLabelFit, WordsDrawnOverEachOtherAreFoundOnThePage)
{
    ReportLayout layout;
    layout.name = QStringLiteral("drptFit");
    layout.width = 200;
    ReportSection header{QStringLiteral("Section4"), 50, {label(QStringLiteral("37525.05"), 60), label(QStringLiteral("MT"), 30)}};
    // moveLeft keeps the width, so the unit now covers 20 to 50, inside the figure's 0 to 60.
    // Moved to 70 further down, it starts clear of the figure's rectangle.
    header.labels[1].rect.moveLeft(20);  // over the figure
    layout.sections.push_back(header);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fit.pdf"));
    writeReportPdf(Report(layout), pdf);
    EXPECT_EQ(wordsDrawnOverEachOther(pdf), QStringList{QStringLiteral("37525.05 / MT")});
    header.labels[1].rect.moveLeft(70);
    // The layout holds its own copy of the section, so the moved label counts only once the
    // section is assigned back. The second PDF then replaces the first under the same name.
    layout.sections.front() = header;
    writeReportPdf(Report(layout), pdf);
    EXPECT_EQ(wordsDrawnOverEachOther(pdf), QStringList());
}
