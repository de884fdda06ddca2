// The one layout both survey reports print, and the few points where the two kinds differ.
#include <QSet>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "Report.h"
#include "SurveyKinds.h"

namespace hg::test {
namespace {

// Returns a reference into the layout, so the layout has to outlive it. A missing name throws,
// which fails the one test and names the label, instead of passing on a null pointer. Only the
// first section is searched, as it holds all the labels.
const ReportLabel& labelOf(const ReportLayout& l, const char* name)
{
    const ReportLabel* label = l.sections.front().label(QString::fromLatin1(name));
    if (!label) throw std::runtime_error(std::string("no label ") + name);
    return *label;
}

template <class Kind>
class SurveyReportLayoutTest : public ::testing::Test {
protected:
    // Made anew for each test and const, so no test can change the layout another one reads.
    const ReportLayout l = Kind::Report::layout();
};
TYPED_TEST_SUITE(SurveyReportLayoutTest, SurveyKinds);

TYPED_TEST(SurveyReportLayoutTest, FiveSectionsWithAllLabelsInTheReportHeader)
{
    const ReportLayout& l = this->l;
    // Stops here on a wrong count, because the lines below index five sections.
    ASSERT_EQ(l.sections.size(), 5u);
    const char* names[] = {"Section4", "Section2", "Section1", "Section3", "Section5"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(l.sections[i].name, QString::fromLatin1(names[i]));
    EXPECT_EQ(l.sections[0].labels.size(), 157u);
    for (size_t i = 1; i < 5; ++i) EXPECT_TRUE(l.sections[i].labels.empty());
    // The comparison below works in both directions: a label in this set must wrap, and a label
    // that wraps must be in this set.
    const QSet<QString> texts = {QStringLiteral("lblShipName"),    QStringLiteral("lblCallSign"),    QStringLiteral("lblFlag"),
                                 QStringLiteral("lblPortOfRegistry"), QStringLiteral("lblVoyageID"), QStringLiteral("lblPortName"),
                                 QStringLiteral("lblCargo"),       QStringLiteral("lblInitComments"), QStringLiteral("lblFinComments"),
                                 QStringLiteral("lblShipName2")};
    QSet<QString> unique;
    for (const ReportLabel& label : l.sections[0].labels) {
        unique.insert(label.name);
        EXPECT_EQ(label.fontName, QStringLiteral("Arial")) << label.name.toStdString();
        // The texts run onto further lines; figures and fixed captions keep to one.
        EXPECT_EQ(label.wordWrap, texts.contains(label.name)) << label.name.toStdString();
    }
    // Fewer than 157 distinct names would mean that two labels share one, and a lookup by name
    // could not tell them apart.
    EXPECT_EQ(unique.size(), 157);
    EXPECT_EQ(l.fontName, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(l.fontSize, 8.25);
}

TYPED_TEST(SurveyReportLayoutTest, PresetsFontsAndAlignments)
{
    struct Case { const char* name; const char* caption; double size; bool bold; Qt::Alignment align; };
    // These are the captions before a report is filled in. Some are placeholders that repeat a
    // name or show a zero with its unit, others are empty. They are compared letter by letter, so
    // a caption changed in the layout must be changed here too.
    const Case cases[] = {
        {"lblShipName", "lblShipName", 15.75, true, Qt::AlignHCenter},
        {"Label2", "PORT OF REG", 9.75, true, Qt::AlignLeft},
        {"lblPortOfRegistry", "lblPortOfReg", 9.75, false, Qt::AlignLeft},
        {"Label50", "0 m", 9.75, false, Qt::AlignLeft},
        {"lblVoyageID", "", 9.75, false, Qt::AlignLeft},
        {"Label16", "INITIAL", 9.75, true, Qt::AlignRight},
        {"Label31", "Corrected Draft Foward", 9.75, false, Qt::AlignLeft},
        {"Label28", "TOTAL DEDUCTIBLES", 9.75, true, Qt::AlignLeft},
        {"lblInitFO", "0 MT", 9.75, false, Qt::AlignRight},
        {"lblFinDeflection", "0 cm", 9.75, false, Qt::AlignRight},
        {"lblFindMCTC", "", 9.75, false, Qt::AlignRight},
        {"lblFinDensity", "", 9.75, false, Qt::AlignRight},
        {"Label48", "Initial/Final Net Displacement", 9.75, true, Qt::AlignLeft},
        {"lblResult1", "CONSTANT", 9.75, true, Qt::AlignLeft},
        {"lblConstant", "", 9.75, true, Qt::AlignLeft},
        {"lblInitComments", "", 9.75, false, Qt::AlignLeft},
        {"Label54", "Suyveyor", 9.75, true, Qt::AlignLeft},
        {"Label55", "Chief Officer", 9.75, true, Qt::AlignHCenter},
        {"lblShipName2", "", 9.75, false, Qt::AlignHCenter},
    };
    for (const Case& c : cases) {
        const ReportLabel& label = labelOf(this->l, c.name);
        EXPECT_EQ(label.caption, QString::fromLatin1(c.caption)) << c.name;
        EXPECT_DOUBLE_EQ(label.fontSize, c.size) << c.name;
        EXPECT_EQ(label.bold, c.bold) << c.name;
        EXPECT_EQ(label.alignment, c.align) << c.name;
    }
}

// Top to bottom: heading, particulars, survey line, drafts table, results, comments, signatures.
TYPED_TEST(SurveyReportLayoutTest, BlocksFollowEachOtherDownThePage)
{
    const ReportLayout& l = this->l;
    // One label stands for each line of the page. Each must start at or below the bottom of the
    // one before: the top of lblReportTitle, for example, against the bottom of lblShipName. Edges
    // may touch.
    const char* order[] = {"lblShipName", "lblReportTitle", "Label1", "Label4", "Label2", "Label5", "Label6",
                           "Label56", "Label16", "Label18", "Label48", "Label51", "Label52", "Label53", "Label54",
                           "lblShipName2"};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_GE(labelOf(l, order[i]).rect.top(), labelOf(l, order[i - 1]).rect.bottom()) << order[i];
    // Kept out of the list above because the two kinds put these lines in opposite order; both
    // must still lie between Label48 and Label51.
    for (const char* result : {"lblResult1", "lblResult2"}) {
        EXPECT_GE(labelOf(l, result).rect.top(), labelOf(l, "Label48").rect.bottom()) << result;
        EXPECT_LE(labelOf(l, result).rect.bottom(), labelOf(l, "Label51").rect.top()) << result;
    }
    // A particulars line holds its three pairs side by side; the survey line its three values.
    EXPECT_EQ(labelOf(l, "Label7").rect.top(), labelOf(l, "Label1").rect.top());
    EXPECT_GT(labelOf(l, "Label9").rect.left(), labelOf(l, "lblGrossTonnage").rect.right());
    EXPECT_EQ(labelOf(l, "lblCargo").rect.top(), labelOf(l, "lblVoyageID").rect.top());
    EXPECT_GT(labelOf(l, "lblCargo").rect.left(), labelOf(l, "lblPortName").rect.right());
    // One row of the drafts table stands for its columns: caption, initial and final from left to
    // right.
    EXPECT_GT(labelOf(l, "lblInitTPC").rect.left(), labelOf(l, "Label57").rect.right());
    EXPECT_GT(labelOf(l, "lblFinTPC").rect.left(), labelOf(l, "lblInitTPC").rect.right());
    // Each result value stands beside its caption.
    EXPECT_EQ(labelOf(l, "lblConstant").rect.top(), labelOf(l, "lblResult1").rect.top());
    EXPECT_EQ(labelOf(l, "lblTotCargoLoaded").rect.top(), labelOf(l, "lblResult2").rect.top());
}

TYPED_TEST(SurveyReportLayoutTest, LabelsNeverOverlapAndStayOnTheSmallerPage)
{
    const ReportLayout& l = this->l;
    const auto& labels = l.sections.front().labels;
    for (size_t i = 0; i < labels.size(); ++i) {
        const QRectF& r = labels[i].rect;
        EXPECT_GE(r.left(), 0) << labels[i].name.toStdString();
        EXPECT_LE(r.right(), l.width) << labels[i].name.toStdString();
        EXPECT_LE(r.bottom(), l.sections.front().height) << labels[i].name.toStdString();
        // Starting at i + 1 compares each pair once, 157 x 156 / 2 = 12246 pairs.
        // QRectF::intersects() does not count a shared edge, so labels may sit directly against
        // each other.
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(r.intersects(labels[j].rect)) << labels[i].name.toStdString() << " and " << labels[j].name.toStdString();
    }
    // The page inside its margins holds the layout at its true size on A4.
    const typename TypeParam::Report report;
    const QPageLayout a4 = report.pageLayout();
    EXPECT_EQ(a4.pageSize().id(), QPageSize::A4);
    // The layout's sizes are compared directly with an area in points, so one layout unit is one
    // point. paintRect() already leaves out the margins.
    EXPECT_LE(l.width, a4.paintRect(QPageLayout::Point).width());
    EXPECT_LE(l.height(), a4.paintRect(QPageLayout::Point).height());
    // Letter is kept when asked for, while Legal is answered with A4.
    EXPECT_EQ(report.pageLayout(QPageSize(QPageSize::Letter)).pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(report.pageLayout(QPageSize(QPageSize::Legal)).pageSize().id(), QPageSize::A4);
}

// A plain TEST, since it needs both layouts at once and a typed test sees one kind at a time.
// Known differences are checked by value first; then the labels are compared one by one with the
// known ones left out.
TEST(SurveyReportLayouts, TheTwoKindsDifferOnlyInTitleCaptionsDensityPresetAndResultOrder)
{
    const ReportLayout loading = drptHullGauge::layout();
    const ReportLayout discharging = drptHGDispatch::layout();
    EXPECT_EQ(loading.name, QStringLiteral("drptHullGauge"));
    EXPECT_EQ(discharging.name, QStringLiteral("drptHGDispatch"));
    ASSERT_EQ(discharging.sections.size(), loading.sections.size());
    const auto& d = discharging.sections.front();
    const auto& l = loading.sections.front();
    // Equal counts are required because the loop at the end uses one index for both lists.
    ASSERT_EQ(d.labels.size(), l.labels.size());
    struct Difference { const char* label; const char* loading; const char* discharging; };
    const Difference captions[] = {
        {"Label3", "OFFICIAL NO", "OFFICIAL NO."},
        {"lblResult2", "TOTAL CARGO LOADED", "TOTAL CARGO DISCHARGED"},
        {"lblInitDensity", "0 MT", ""},
    };
    for (const Difference& c : captions) {
        EXPECT_EQ(l.label(QString::fromLatin1(c.label))->caption, QString::fromLatin1(c.loading)) << c.label;
        EXPECT_EQ(d.label(QString::fromLatin1(c.label))->caption, QString::fromLatin1(c.discharging)) << c.label;
    }
    EXPECT_DOUBLE_EQ(l.label(QStringLiteral("lblReportTitle"))->fontSize, 12);
    EXPECT_DOUBLE_EQ(d.label(QStringLiteral("lblReportTitle"))->fontSize, 11.25);
    // The constant line above the cargo line at the load port, below it at the discharge port.
    const auto top = [](const ReportSection& s, const char* name) { return s.label(QString::fromLatin1(name))->rect.top(); };
    EXPECT_LT(top(l, "lblResult1"), top(l, "lblResult2"));
    EXPECT_LT(top(d, "lblResult2"), top(d, "lblResult1"));
    // The upper line has the same place in both kinds: the cargo total at the discharge port
    // starts at the height where the constant starts at the load port.
    EXPECT_EQ(top(d, "lblResult2"), top(l, "lblResult1"));

    // lblConstant and lblTotCargoLoaded are listed because they move with their captions. A new
    // difference between the kinds needs its name here and a check of its own, as the loop
    // compares nothing but the name for these labels.
    const QSet<QString> changed = {QStringLiteral("lblReportTitle"), QStringLiteral("Label3"), QStringLiteral("lblResult2"),
                                   QStringLiteral("lblInitDensity"), QStringLiteral("lblResult1"),
                                   QStringLiteral("lblConstant"), QStringLiteral("lblTotCargoLoaded")};
    for (size_t i = 0; i < l.labels.size(); ++i) {
        const ReportLabel& a = l.labels[i];
        const ReportLabel& b = d.labels[i];
        // Compared before the exemption, so the order of the labels must match throughout, even
        // for those in changed.
        EXPECT_EQ(a.name, b.name);
        if (changed.contains(a.name)) continue;
        EXPECT_EQ(a.caption, b.caption) << a.name.toStdString();
        EXPECT_EQ(a.rect, b.rect) << a.name.toStdString();
        EXPECT_EQ(a.fontSize, b.fontSize) << a.name.toStdString();
        EXPECT_EQ(a.bold, b.bold) << a.name.toStdString();
        EXPECT_EQ(a.alignment, b.alignment) << a.name.toStdString();
        EXPECT_EQ(a.wordWrap, b.wordWrap) << a.name.toStdString();
    }
}

}  // namespace
}  // namespace hg::test
