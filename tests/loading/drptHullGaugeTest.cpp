/*
 * Checks the preset layout of the printed report without printing it: its sections, the texts and
 * fonts of its labels, and their positions. Each test builds a new layout from the static layout
 * function and looks labels up by name in the first section, the one that holds them all. The
 * geometry tests compare label rectangles with each other, with the section and with the printable
 * area of the page. They work in points, so a layout that passes fits on A4 without being scaled.
 */
#include <QSet>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "drptHullGauge.h"

using namespace hg;

namespace {
// Throws for an unknown name, so a misspelt or removed label ends that test with the name in the
// message and no null pointer is followed. The reference points into the layout passed in, which
// must outlive it.
const ReportLabel& labelOf(const ReportLayout& l, const char* name)
{
    const ReportLabel* label = l.sections.front().label(QString::fromLatin1(name));
    if (!label) throw std::runtime_error(std::string("no label ") + name);
    return *label;
}
}  // namespace

TEST(drptHullGaugeLayout, FiveSectionsWithAllLabelsInTheReportHeader)
{
    const ReportLayout l = drptHullGauge::layout();
    ASSERT_EQ(l.sections.size(), 5u);
    // The order of the sections in the layout, which does not follow the numbers in their names.
    const char* names[] = {"Section4", "Section2", "Section1", "Section3", "Section5"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(l.sections[i].name, QString::fromLatin1(names[i]));
    EXPECT_EQ(l.sections[0].labels.size(), 157u);
    for (size_t i = 1; i < 5; ++i) EXPECT_TRUE(l.sections[i].labels.empty());
    // A set drops duplicates, so 157 entries for 157 labels prove that every name is unique.
    // Finding a label by name depends on that.
    QSet<QString> unique;
    for (const ReportLabel& label : l.sections[0].labels) {
        unique.insert(label.name);
        EXPECT_EQ(label.fontName, QStringLiteral("Arial")) << label.name.toStdString();
    }
    EXPECT_EQ(unique.size(), 157);
    EXPECT_EQ(l.fontName, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(l.fontSize, 8.25);
}

TEST(drptHullGaugeLayout, PresetsFontsAndAlignments)
{
    const ReportLayout l = drptHullGauge::layout();
    struct Case { const char* name; const char* caption; double size; bool bold; Qt::Alignment align; };
    // Captions are compared letter by letter with the preset text. That can be a name, such as
    // lblPortOfReg in lblPortOfRegistry, a zero with its unit, such as 0 cm, or nothing at all.
    const Case cases[] = {
        {"lblShipName", "lblShipName", 15.75, true, Qt::AlignHCenter},
        {"lblReportTitle", "lblReportTitle", 12, true, Qt::AlignHCenter},
        {"Label2", "PORT OF REG", 9.75, true, Qt::AlignLeft},
        {"lblPortOfRegistry", "lblPortOfReg", 9.75, false, Qt::AlignLeft},
        {"Label3", "OFFICIAL NO", 9.75, true, Qt::AlignLeft},
        {"Label50", "0 m", 9.75, false, Qt::AlignLeft},
        {"lblVoyageID", "", 9.75, false, Qt::AlignLeft},
        {"Label16", "INITIAL", 9.75, true, Qt::AlignRight},
        {"Label31", "Corrected Draft Foward", 9.75, false, Qt::AlignLeft},
        {"Label28", "TOTAL DEDUCTIBLES", 9.75, true, Qt::AlignLeft},
        {"lblInitFO", "0 MT", 9.75, false, Qt::AlignRight},
        {"lblFinDeflection", "0 cm", 9.75, false, Qt::AlignRight},
        {"lblFindMCTC", "", 9.75, false, Qt::AlignRight},
        {"lblInitDensity", "0 MT", 9.75, false, Qt::AlignRight},
        {"lblFinDensity", "", 9.75, false, Qt::AlignRight},
        {"Label48", "Initial/Final Net Displacement", 9.75, true, Qt::AlignLeft},
        {"lblResult2", "TOTAL CARGO LOADED", 9.75, true, Qt::AlignLeft},
        {"lblConstant", "", 9.75, true, Qt::AlignLeft},
        {"lblInitComments", "", 9.75, false, Qt::AlignLeft},
        {"Label54", "Suyveyor", 9.75, true, Qt::AlignLeft},
        {"Label55", "Chief Officer", 9.75, true, Qt::AlignHCenter},
        {"lblShipName2", "", 9.75, false, Qt::AlignHCenter},
    };
    for (const Case& c : cases) {
        const ReportLabel& label = labelOf(l, c.name);
        EXPECT_EQ(label.caption, QString::fromLatin1(c.caption)) << c.name;
        EXPECT_DOUBLE_EQ(label.fontSize, c.size) << c.name;
        EXPECT_EQ(label.bold, c.bold) << c.name;
        EXPECT_EQ(label.alignment, c.align) << c.name;
    }
}

// Top to bottom: heading, particulars, survey line, drafts table, results, comments, signatures.
TEST(drptHullGaugeLayout, BlocksFollowEachOtherDownThePage)
{
    const ReportLayout l = drptHullGauge::layout();
    const char* order[] = {"lblShipName", "lblReportTitle", "Label1", "Label4", "Label2", "Label5", "Label6",
                           "Label56", "Label16", "Label18", "Label48", "lblResult1", "lblResult2", "Label51",
                           "Label52", "Label53", "Label54", "lblShipName2"};
    // Compares the top of each label with the bottom of the one before it in the list, so the
    // order of the names matters. Edges that touch are accepted.
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_GE(labelOf(l, order[i]).rect.top(), labelOf(l, order[i - 1]).rect.bottom()) << order[i];
    // A particulars line holds its three pairs side by side.
    EXPECT_EQ(labelOf(l, "Label7").rect.top(), labelOf(l, "Label1").rect.top());
    // The value of one pair has to end before the caption of the next begins.
    EXPECT_GT(labelOf(l, "Label9").rect.left(), labelOf(l, "lblGrossTonnage").rect.right());
    EXPECT_GT(labelOf(l, "lblInitTPC").rect.left(), labelOf(l, "Label57").rect.right());
    EXPECT_GT(labelOf(l, "lblFinTPC").rect.left(), labelOf(l, "lblInitTPC").rect.right());
}

TEST(drptHullGaugeLayout, LabelsNeverOverlapAndStayOnTheSmallerPage)
{
    const ReportLayout l = drptHullGauge::layout();
    const auto& labels = l.sections.front().labels;
    for (size_t i = 0; i < labels.size(); ++i) {
        const QRectF& r = labels[i].rect;
        EXPECT_GE(r.left(), 0) << labels[i].name.toStdString();
        EXPECT_LE(r.right(), l.width) << labels[i].name.toStdString();
        EXPECT_LE(r.bottom(), l.sections.front().height) << labels[i].name.toStdString();
        // Starting at i + 1 tests each pair once, 157 * 156 / 2 = 12246 in all. Rectangles that
        // merely share an edge do not intersect, so labels may be set close against each other.
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(r.intersects(labels[j].rect)) << labels[i].name.toStdString() << " and " << labels[j].name.toStdString();
    }
    // The page inside its margins holds the layout at its true size on A4.
    const QPageLayout a4 = drptHullGauge().pageLayout();
    EXPECT_EQ(a4.pageSize().id(), QPageSize::A4);
    // Both sides are in points. A wider or taller layout would have to be shrunk or would run off
    // the page.
    EXPECT_LE(l.width, a4.paintRect(QPageLayout::Point).width());
    EXPECT_LE(l.height(), a4.paintRect(QPageLayout::Point).height());
    // A4 is the default and Letter is kept when asked for, while Legal falls back to A4.
    EXPECT_EQ(drptHullGauge().pageLayout(QPageSize(QPageSize::Letter)).pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(drptHullGauge().pageLayout(QPageSize(QPageSize::Legal)).pageSize().id(), QPageSize::A4);
}
