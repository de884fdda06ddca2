// Both survey reports print every value whole: the widest figures the ship window and the survey
// boxes accept, and long texts, stay inside their labels on the page.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "ReportChecks.h"
#include "ReportFlow.h"
#include "ReportLabelFit.h"
#include "SurveyKinds.h"
#include "SurveyReportFixture.h"

namespace hg::test {
namespace {

const QString kCargo = QStringLiteral("Iron ore fines in bulk, Carajas");
const QString kVoyage = QStringLiteral("2004/117-LD-SALDANHA");
const QString kPort = QStringLiteral("Saldanha Bay Iron Ore Terminal");
const QString kCountry = QStringLiteral("South Africa");
const QString kFlag = QStringLiteral("Saint Vincent and the Grenadines");
const QString kComments = QStringLiteral(
    "Draft marks read from a launch in a moderate swell, mean of three readings each side; ballast tanks sounded "
    "and confirmed by the chief officer; fresh water tanks by the ship's figures.");

// printed() writes one report to a PDF, runs the checks shared by the tests that print, and
// returns the text for the test to search; largestShip() fills ship and port with wide values. The
// base class is no template, so db, w and shipId need no this-> inside this class, while the test
// bodies do need it.
template <class Kind>
class SurveyReportFit : public SurveyReportTest {
protected:
    // The PDF's text as drawn, each label's lines in turn; nothing may be cut, drawn over another
    // word or printed below the legible floor, and every figure keeps its own size.
    QString printed(const Report& r, const QPageSize& paper = QPageSize())
    {
        EXPECT_EQ(labelsCutOff(r), QStringList());
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        writeReportPdf(r, pdf, paper);
        EXPECT_EQ(pdfPages(pdf), 1);
        EXPECT_EQ(wordsDrawnOverEachOther(pdf), QStringList());
        // The height of a word at the smallest allowed font size, with 0.01 of room for rounding.
        const double legible = pdfWordHeightAt(ReportLabelFit::kMinimumFontSize) - 0.01;
        for (const PdfWord& word : pdfWords(pdf)) EXPECT_GE(word.box.height(), legible) << word.text.toStdString();
        // Lays the report out again on the same paper as the PDF. A scale of 1 means that the page
        // was not shrunk to hold its labels; otherwise the font sizes compared below would not be
        // the printed ones.
        const ReportFlow flow(r.layout(), r.pageLayout(paper).paintRect(QPageLayout::Point).size());
        EXPECT_DOUBLE_EQ(flow.scale(), 1) << flow.height();
        for (const ReportFlow::Placed& p : flow.labels()) {
            // Labels that wrap may come out smaller to hold their text, so only the floor above
            // binds them; a one-line label must keep the size its layout gives.
            if (!p.label->wordWrap) {
                EXPECT_DOUBLE_EQ(p.fit.fontSize(), p.label->fontSize) << p.label->name.toStdString();
            }
        }
        // Kept to be looked at when asked for.
        if (const QString keep = qEnvironmentVariable("HG_SCREENSHOT_DIR"); !keep.isEmpty()) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            // Layout name, test name and paper key together keep the kinds and the papers from
            // overwriting one another.
            const QString name = QStringLiteral("%1-%2-%3.pdf").arg(r.layout().name, QString::fromLatin1(test->name()), paper.key());
            // QFile::copy() does not overwrite, so a file left by an earlier run has to go first.
            QFile::remove(QDir(keep).filePath(name));
            QFile::copy(pdf, QDir(keep).filePath(name));
        }
        const QString text = pdfTextAsDrawn(pdf);
        // U+2026 is the ellipsis, the sign of a text cut short.
        EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
        return text;
    }

    // The ship at the largest figures and longest texts its window accepts.
    void largestShip()
    {
        // The port of registry needs a row first, because the update stores its number in the
        // ship.
        const int registry = db.addPort(QStringLiteral("Kingstown"), QStringLiteral("Kingstown"), QStringLiteral("Saint Vincent"));
        db.exec(QStringLiteral("UPDATE Ship SET ShipName = ?, CallSign = 'WWWWWWWWWW', Flag = ?, PortOfRegistry = ?, "
                               "OfficialNo = 9999999999, GrossTonnage = 999999.9, NetTonnage = 999999.9, SummerDraft = 99.9999, "
                               "SummerDeadweight = 999999.999, LOA = 999.99, LBP = 999.99, Breadth = 999.999, "
                               "FwdX = -999.9999, MidX = -999.9999, AftX = -999.9999, LightShip = 999999.9999 WHERE ShipID = ?"),
                {QStringLiteral("Cape Providence Iron Ore Carrier"), kFlag, registry, shipId});
        // SetShip() follows the UPDATE so that the window's ship takes up the new figures. In the
        // same way the port list is queried again after the second port is added. Both have to
        // happen before build().
        w->objShip.SetShip(shipId);
        w->portID = db.addPort(kPort, QStringLiteral("Saldanha"), kCountry);
        w->portText = kPort;
        w->rsPort.requery();
    }

    typename Kind::ReportKind kind;
    // Removed with its contents when the test ends, which is why a PDF to be kept is copied out.
    QTemporaryDir dir;
};
TYPED_TEST_SUITE(SurveyReportFit, SurveyKinds);

TYPED_TEST(SurveyReportFit, LongTextsAndTheLargestShipFiguresPrintWhole)
{
    this->storeWorkedExampleInitial();
    this->storeFinal();
    this->largestShip();
    this->w->voyage = kVoyage;
    this->w->cargo = kCargo;
    this->w->oInitDraft.setComments(kComments);
    this->w->oFinalDraft.setComments(kComments);
    const auto r = this->build(this->kind);
    // Checks the input before the output: had the ship's figures not reached the report, the
    // search below would be testing narrower text. The constant must start with -9 so that a large
    // negative number, sign included, is what gets printed.
    ASSERT_EQ(r->caption(1, QStringLiteral("lblSummerDeadweight")), QStringLiteral("999999.999 MT"));
    ASSERT_TRUE(r->caption(1, QStringLiteral("lblConstant")).startsWith(QStringLiteral("-9")));

    const QString text = this->printed(*r);
    // The ship name is sought twice, in capitals as the heading prints it and as stored for its
    // second place on the page. The constant is taken from the report's caption, since it is
    // calculated and not typed.
    for (const QString& value : {QStringLiteral("CAPE PROVIDENCE IRON ORE CARRIER"), QStringLiteral("WWWWWWWWWW"), kFlag,
                                 QStringLiteral("Kingstown, Saint Vincent"), QStringLiteral("9999999999"),
                                 QStringLiteral("999999.9 "), QStringLiteral("99.9999 m"), QStringLiteral("999999.999 MT"),
                                 QStringLiteral("-999.9999 m"), QStringLiteral("999.99 m"), QStringLiteral("999999.9999 MT"),
                                 QStringLiteral("999.999 m"), kVoyage, kPort + QStringLiteral(", ") + kCountry, kCargo,
                                 r->caption(1, QStringLiteral("lblConstant")), QStringLiteral("Cape Providence Iron Ore Carrier")})
        EXPECT_TRUE(holdsInOrder(text, value)) << value.toStdString() << "\n" << text.toStdString();
    // Both comment boxes, each across its two lines.
    EXPECT_TRUE(holdsInOrder(text, kComments + QStringLiteral("\nFinal\n") + kComments)) << text.toStdString();
}

// The texts a surveyor reported cut, and the longest each window accepts: the ship window's ship
// name and flag (50 characters), the port window's port name (50) and country (15), the survey
// window's voyage (50), cargo (100) and comments (255 each). Each prints whole, in order, on a
// line of its own or on further lines, on A4 and on Letter.
TYPED_TEST(SurveyReportFit, TheLongestTextsTheWindowsAcceptPrintWhole)
{
    // The sentence has 76 characters, so four make 304 and left(255) cuts the last one after 27,
    // within the word "launch". The text fills the limit exactly and ends in the middle of a word.
    const QString sentence = QStringLiteral("Draft marks read from a launch in a moderate swell, mean of three readings; ");
    struct Texts {
        const char* what;
        QString ship, flag, port, country, voyage, cargo, initialComments, finalComments;
    };
    // The last case uses capitals, which are wider, and a final comment of 51 lines of five
    // characters each, line break included: 5 x 51 = 255, the limit reached with many short lines
    // instead of long ones.
    const Texts cases[] = {
        {"as reported", QStringLiteral("Cape Providence"), QStringLiteral("Saint Vincent and the Grenadines International Reg"),
         QStringLiteral("Saldanha Bay Iron Ore Terminal North Quay Berth 12"), QStringLiteral("South Africa"),
         QStringLiteral("VOY-2026/EXTREME-LONG-IDENTIFIER-0123456789"),
         QStringLiteral("Iron ore fines in bulk, Carajas origin (IOCJ), 8.5% moisture"), kComments, QStringLiteral("Completed")},
        {"longest", QStringLiteral("Cape Providence Iron Ore Carrier Saldanha Bay No12"),
         QStringLiteral("Saint Vincent and the Grenadines International Reg"),
         QStringLiteral("Saldanha Bay Iron Ore Terminal North Quay Berth 12"), QStringLiteral("Southern Africa"),
         QStringLiteral("VOY-2026/EXTREME-LONG-IDENTIFIER-0123456789-ABCDEF"),
         QStringLiteral("Iron ore fines in bulk, Carajas origin (IOCJ), 8.5% moisture, loaded at berth 12 by shiploader SL-22"),
         sentence.repeated(4).left(255), sentence.repeated(4).left(255)},
        {"longest, capitals and line breaks", QStringLiteral("CAPE PROVIDENCE IRON ORE CARRIER SALDANHA BAY NO12"),
         QStringLiteral("SAINT VINCENT AND THE GRENADINES INTERNATIONAL REG"),
         QStringLiteral("SALDANHA BAY IRON ORE TERMINAL NORTH QUAY BERTH 12"), QStringLiteral("SOUTHERN AFRICA"),
         QStringLiteral("VOY-2026/EXTREME-LONG-IDENTIFIER-0123456789-ABCDEF"),
         QStringLiteral("IRON ORE FINES IN BULK, CARAJAS ORIGIN (IOCJ), 8.5% MOISTURE, LOADED AT BERTH 12 BY SHIPLOADER SL-22"),
         sentence.toUpper().repeated(4).left(255), QStringLiteral("Line\n").repeated(51)},
    };
    this->storeWorkedExampleInitial();
    this->storeFinal();
    for (const Texts& c : cases) {
        SCOPED_TRACE(c.what);
        // Guards the test data: the windows would not accept a longer text, so its failure to fit
        // would say nothing.
        for (const QString& t : {c.ship, c.flag, c.port, c.voyage}) ASSERT_LE(t.size(), 50);
        ASSERT_LE(c.cargo.size(), 100);
        ASSERT_LE(c.country.size(), 15);
        ASSERT_LE(c.finalComments.size(), 255);
        // One new port serves as both the port of registry and the port of the survey, so both are
        // expected to print as place. It is added first because the ship's row stores its number.
        const int port = this->db.addPort(c.port, QStringLiteral("Saldanha"), c.country);
        this->db.exec(QStringLiteral("UPDATE Ship SET ShipName = ?, Flag = ?, PortOfRegistry = ? WHERE ShipID = ?"),
                      {c.ship, c.flag, port, this->shipId});
        this->w->objShip.SetShip(this->shipId);
        this->w->rsPort.requery();
        this->w->portID = port;
        this->w->portText = c.port;
        this->w->voyage = c.voyage;
        this->w->cargo = c.cargo;
        this->w->oInitDraft.setComments(c.initialComments);
        this->w->oFinalDraft.setComments(c.finalComments);
        const auto r = this->build(this->kind);
        const QString place = c.port + QStringLiteral(", ") + c.country;
        for (const QPageSize& paper : {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)}) {
            SCOPED_TRACE(paper.key().toStdString());
            const QString text = this->printed(*r, paper);
            for (const QString& value : {c.ship.toUpper(), c.flag, place, c.voyage, place, c.cargo, c.initialComments,
                                         c.finalComments, c.ship})
                EXPECT_TRUE(holdsInOrder(text, value)) << value.toStdString() << "\n" << text.toStdString();
        }
    }
}

// The largest figures the ship window accepts print at their label's own size, never shrunk to
// fit a column too narrow for them.
TYPED_TEST(SurveyReportFit, TheLargestShipFiguresPrintAtTheirLabelsOwnSize)
{
    // Only the initial draft is stored, as the labels checked here take their figures from the
    // ship.
    this->storeWorkedExampleInitial();
    this->largestShip();
    const auto r = this->build(this->kind);
    const QStringList figures{QStringLiteral("lblCallSign"),  QStringLiteral("lblGrossTonnage"), QStringLiteral("lblSummerDraft"),
                              QStringLiteral("lblNetTonnage"), QStringLiteral("lblSummerDeadweight"), QStringLiteral("lblOfficialNo"),
                              QStringLiteral("lblFwdX"),       QStringLiteral("lblLOA"),          QStringLiteral("lblLightShip"),
                              QStringLiteral("Label50"),       QStringLiteral("lblLBP"),          QStringLiteral("lblBreadth"),
                              QStringLiteral("lblAftX")};
    for (const QPageSize& paper : {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)}) {
        SCOPED_TRACE(paper.key().toStdString());
        const ReportFlow flow(r->layout(), r->pageLayout(paper).paintRect(QPageLayout::Point).size());
        QStringList checked;
        for (const ReportFlow::Placed& p : flow.labels()) {
            if (!figures.contains(p.label->name)) continue;
            checked << p.label->name;
            // The size on paper is the label's fitted size times the scale of the whole page, so
            // shrinking either is caught: a label of size 9.75 on a page scaled by 0.9 would print
            // at 8.775 and fail.
            EXPECT_DOUBLE_EQ(p.fit.fontSize() * flow.scale(), p.label->fontSize)
                << p.label->name.toStdString() << " \"" << p.label->caption.toStdString() << "\"";
            // The fitted text must equal the caption, so no line break or cut was put in.
            EXPECT_EQ(p.fit.text(), p.label->caption) << p.label->name.toStdString();
        }
        // The loop passes over names that are not in the list, so without this count a renamed
        // label would drop out of the test unnoticed.
        EXPECT_EQ(checked.size(), figures.size()) << checked.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(r->caption(1, QStringLiteral("lblLightShip")), QStringLiteral("999999.9999 MT"));
}

// Every value label with the widest text it can get: figures of 8 integer digits with the most
// decimals the report gives them, a sign and a unit.
TYPED_TEST(SurveyReportFit, TheWidestFiguresPrintWhole)
{
    // No survey or ship is loaded; the captions are put in by hand, so they can be wider than the
    // stored figures would make them.
    Report r = typename TypeParam::Report();
    const struct { const char* label; const char* text; } widest[] = {
        {"lblCallSign", "WWWWWWWWWW"}, {"lblGrossTonnage", "999999.9"}, {"lblSummerDraft", "99.9999 m"},
        {"lblNetTonnage", "999999.9"}, {"lblSummerDeadweight", "999999.999 MT"}, {"lblOfficialNo", "9999999999"},
        {"lblFwdX", "-999.9999 m"}, {"lblLOA", "999.99 m"}, {"lblLightShip", "999999.9999 MT"}, {"Label50", "-999.9999 m"},
        {"lblLBP", "999.99 m"}, {"lblBreadth", "999.999 m"}, {"lblAftX", "-999.9999 m"},
        {"lblConstant", "-99999999.99999999 MT"}, {"lblTotCargoLoaded", "-99999999.99999 MT"},
    };
    for (const auto& w : widest) r.setCaption(1, QString::fromLatin1(w.label), QString::fromLatin1(w.text));
    // Picks the value labels of the table by name prefix, which also catches lblFindMCTC. The
    // comments start the same way but hold text, so they are left out, and a deflection gets a
    // word and cm instead of a sign and MT.
    for (const ReportLabel& l : r.layout().sections.front().labels) {
        const bool column = l.name.startsWith(QStringLiteral("lblInit")) || l.name.startsWith(QStringLiteral("lblFin"));
        if (!column || l.name.endsWith(QStringLiteral("Comments"))) continue;
        r.setCaption(1, l.name, l.name.endsWith(QStringLiteral("Deflection")) ? QStringLiteral("Hog 99999999.99 cm")
                                                                               : QStringLiteral("-99999999.99999999 MT"));
    }
    const QString text = this->printed(r);
    // Both columns of the 35 rows but the hull deflection, and the constant.
    EXPECT_EQ(text.count(QStringLiteral("-99999999.99999999 MT")), 2 * 34 + 1) << text.toStdString();
    for (const auto& w : widest) EXPECT_TRUE(text.contains(QString::fromLatin1(w.text))) << w.label;
}

}  // namespace
}  // namespace hg::test
