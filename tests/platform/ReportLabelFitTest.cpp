// How a label's caption is fitted into its rectangle: smaller first, shortened only at the floor.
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

// Builds a label at the origin, 9.75 pt and by default one line high, so that a test varies only
// the caption and the box. Sizes are in points.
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

// Measures the fitted text in a box too large to wrap it, then converts to points. Lines end only
// where fit.text() has a line break, so a wrapped label passes the width checks only if the fit
// put its breaks into the text.
QSizeF paintedSize(const ReportLabelFit& fit)
{
    return printMetrics(fit.font()).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, fit.text()).size() * kPrintPoint;
}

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
    EXPECT_FALSE(fit.shortened());
    EXPECT_DOUBLE_EQ(fit.topOffset(), 0);
}

TEST(ReportLabelFit, AValueTooWideIsPrintedSmallerOnItsOwnBaseline)
{
    // "37525.05 MT" takes about 58 points at 9.75 pt.
    const ReportLabel l = label(QStringLiteral("37525.05 MT"), 55);
    const ReportLabelFit fit(l);
    EXPECT_LT(fit.fontSize(), 9.75);
    // Scaling 9.75 by 55/58 gives about 9.25, so a size below 9 would mean it shrank further than
    // the box asks.
    EXPECT_GE(fit.fontSize(), 9);  // no smaller than needed
    EXPECT_EQ(fit.text(), l.caption);
    EXPECT_FALSE(fit.shortened());
    EXPECT_LE(paintedSize(fit).width(), 55);
    const auto ascent = [&l](double size) { return printMetrics(ReportLabelFit::font(l, size)).ascent() * kPrintPoint; };
    EXPECT_GT(fit.topOffset(), 0);
    // The baseline lies one ascent below the top of the text. The offset must make up for the
    // smaller ascent, so that the value still lines up with its neighbours in the row.
    EXPECT_NEAR(fit.topOffset() + ascent(fit.fontSize()), ascent(9.75), 0.01);
    EXPECT_EQ(labelsCutOff(reportWith(l)), QStringList());
}

TEST(ReportLabelFit, OnlyPastTheFloorIsAValueShortenedWithAnEllipsis)
{
    const ReportLabel l = label(QStringLiteral("Saldanha Bay Iron Ore Terminal, Republic of South Africa"), 120);
    const ReportLabelFit fit(l);
    EXPECT_DOUBLE_EQ(fit.fontSize(), ReportLabelFit::kMinimumFontSize);
    EXPECT_TRUE(fit.shortened());
    EXPECT_TRUE(fit.text().endsWith(QChar(0x2026)));
    // Without the ellipsis, what is left must be the unchanged beginning of the caption.
    EXPECT_TRUE(l.caption.startsWith(fit.text().chopped(1)));
    EXPECT_LE(paintedSize(fit).width(), 120);
    // Shortening is reported by label name; mere shrinking, as in the test before, is not.
    EXPECT_EQ(labelsCutOff(reportWith(l)), QStringList{QStringLiteral("lblValue")});
}

TEST(ReportLabelFit, ABoxOfTwoLinesBreaksAtWordsThenShrinksThenShortensItsLastLine)
{
    const QString sentence = QStringLiteral("Draft marks read from a launch in a moderate swell; ");
    struct Case { int sentences; bool smaller; bool shortened; };
    // The box takes two lines at full size. One or two sentences fit as they are, four fit once
    // the font is smaller, and twenty are too many even at the smallest size, so the text is
    // shortened as well.
    const Case cases[] = {{1, false, false}, {2, false, false}, {4, true, false}, {20, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentences);
        // trimmed() removes the space after the last sentence, which would otherwise count as text
        // to fit.
        const ReportLabel l = label(sentence.repeated(c.sentences).trimmed(), 300, 24, true);
        const ReportLabelFit fit(l);
        EXPECT_EQ(fit.fontSize() < 9.75, c.smaller);
        EXPECT_EQ(fit.shortened(), c.shortened);
        EXPECT_GE(fit.fontSize(), ReportLabelFit::kMinimumFontSize);
        EXPECT_LE(paintedSize(fit).width(), 300);
        EXPECT_LE(paintedSize(fit).height(), 24);
        EXPECT_EQ(labelsCutOff(reportWith(l)).isEmpty(), !c.shortened);
    }
    // The writer's own line breaks stay.
    const ReportLabelFit lines(label(QStringLiteral("Port side\nStarboard side"), 300, 24, true));
    EXPECT_EQ(lines.text(), QStringLiteral("Port side\nStarboard side"));
}

TEST(ReportLabelFit, ALabelLowerThanItsLineIsPrintedSmaller)
{
    // The width of 100 is ample here; only the height of 9, less than a line at 9.75 pt, forces
    // the smaller size.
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
    // The first label spans 0 to 60, so a start at 20 puts the second on top of it, and a start at
    // 70 clears it.
    header.labels[1].rect.moveLeft(20);  // over the figure
    layout.sections.push_back(header);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fit.pdf"));
    writeReportPdf(Report(layout), pdf);
    EXPECT_EQ(wordsDrawnOverEachOther(pdf), QStringList{QStringLiteral("37525.05 / MT")});
    header.labels[1].rect.moveLeft(70);
    // The layout holds its own copy of the section, so moving the label in header has no effect
    // until it is copied back.
    layout.sections.front() = header;
    writeReportPdf(Report(layout), pdf);
    EXPECT_EQ(wordsDrawnOverEachOther(pdf), QStringList());
}
