#include "drptHullGauge.h"

namespace hg {

namespace {

constexpr double kWidth = 523;  // A4 inside half-inch side margins
constexpr double kLine = 14;    // one line of 9.75 pt
constexpr double kCaption = 9.75;

// Top edges of the blocks, top to bottom.
constexpr double kParticularsTop = 48;
constexpr double kParticularsStep = 15;
constexpr double kSurveyTop = 131;
constexpr double kTableTop = 156;
constexpr double kRowsTop = 171;
constexpr double kRowStep = 12.5;
constexpr double kResultsTop = 616;
constexpr double kResultsStep = 15;
constexpr double kCommentsTop = 654;
constexpr double kSignaturesTop = 752;
constexpr double kHeaderHeight = 781;

// The drafts table's columns.
constexpr double kRowCaptionWidth = 220;
constexpr double kInitialLeft = 235;
constexpr double kFinalLeft = 388;
constexpr double kValueWidth = 135;

struct Particular {
    const char* caption;
    const char* captionText;
    const char* value;
    const char* preset;
};

// Five lines of three pairs, line by line.
constexpr Particular kParticulars[5][3] = {
    {{"Label1", "CALL SIGN", "lblCallSign", "lblCallSign"},
     {"Label7", "GRT", "lblGrossTonnage", "lblGrossTonnage"},
     {"Label9", "SUMMER DRAFT", "lblSummerDraft", "lblSummerDraft"}},
    {{"Label4", "FLAG", "lblFlag", "lblFlag"},
     {"Label8", "NRT", "lblNetTonnage", "lblNetTonnage"},
     {"Label10", "SUMMER DWT", "lblSummerDeadweight", "lblSummerDeadweight"}},
    {{"Label2", "PORT OF REG", "lblPortOfRegistry", "lblPortOfReg"},
     {"Label3", "OFFICIAL NO", "lblOfficialNo", "lblOfficialNo"},
     {"Label13", "FWD X", "lblFwdX", "lblFwdX"}},
    {{"Label5", "L.O.A.", "lblLOA", "lblLOA"},
     {"Label12", "LIGHT SHIP", "lblLightShip", "lblLightShip"},
     {"Label49", "MID X", "Label50", "0 m"}},
    {{"Label6", "L.B.P.", "lblLBP", "lblLBP"},
     {"Label11", "BREADTH", "lblBreadth", "lblBreadth"},
     {"Label14", "AFT X", "lblAftX", "lblAftX"}},
};

// Caption left, caption width, value width of the three pairs of a particulars line.
constexpr double kPairLeft[3] = {0, 222, 378};
constexpr double kPairCaptionWidth[3] = {78, 78, 88};
constexpr double kPairValueWidth[3] = {135, 70, 55};

struct DraftRow {
    const char* caption;
    const char* captionText;
    bool bold;
    const char* value;  // after "lblInit" / "lblFin"
    const char* initialPreset;
    const char* finalPreset;
};

constexpr DraftRow kDraftRows[] = {
    {"Label18", "Date", false, "Date", "", ""},
    {"Label19", "Time", false, "Time", "", ""},
    {"Label20", "Fuel Oil", false, "FO", "0 MT", "0 MT"},
    {"Label21", "Diesel Oil", false, "DO", "0 MT", "0 MT"},
    {"Label22", "Lube Oil", false, "LO", "0 MT", "0 MT"},
    {"Label23", "Fresh Water", false, "FW", "0 MT", "0 MT"},
    {"Label24", "Ballast", false, "Ballast", "0 MT", "0 MT"},
    {"Label25", "Provisions", false, "Provisions", "0 MT", "0 MT"},
    {"Label26", "Misc-1", false, "Misc1", "0 MT", "0 MT"},
    {"Label27", "Misc-2", false, "Misc2", "0 MT", "0 MT"},
    {"Label28", "TOTAL DEDUCTIBLES", true, "TotDeductibles", "0 MT", "0 MT"},
    {"Label29", "Forward Mean Draft", false, "FwdMeanDraft", "0 m", "0 m"},
    {"Label30", "Forward Correction", false, "FwdCorrection", "0 m", "0 m"},
    {"Label31", "Corrected Draft Foward", false, "CorrDraftFwd", "0 m", "0 m"},
    {"Label32", "Aft Mean Draft", false, "AftMeanDraft", "0 m", "0 m"},
    {"Label33", "Aft Correction", false, "AftCorrection", "0 m", "0 m"},
    {"Label34", "Corrected Draft Aft", false, "CorrDraftAft", "0 m", "0 m"},
    {"Label35", "Mean of Fwd. & Aft. Draft", false, "FwdAftMean", "0 m", "0 m"},
    {"Label36", "Midship Port Draft", false, "MidPortDraft", "0 m", "0 m"},
    {"Label37", "Midship Starboard Draft", false, "MidStbdDraft", "0 m", "0 m"},
    {"Label38", "Mean Midship Draft", false, "MeanMidDraft", "0 m", "0 m"},
    {"Label60", "Hull Deflection", false, "Deflection", "0 cm", "0 cm"},
    {"Label39", "True Mean Draft", true, "TrueMeanDraft", "0 m", "0 m"},
    {"Label40", "Displacement in Sea Water", true, "DispInSeaWater", "0 MT", "0 MT"},
    {"Label57", "TPC", false, "TPC", "", ""},
    {"Label58", "LCF", false, "LCF", "", ""},
    {"Label59", "dMCTC", false, "dMCTC", "", ""},
    {"Label41", "1st Trim Correction", false, "1stTrimCorr", "0 MT", "0 MT"},
    {"Label42", "2nd Trim Correction", false, "2ndTrimCorr", "0 MT", "0 MT"},
    {"Label43", "Total Trim Correction", false, "TotTrimCorr", "0 MT", "0 MT"},
    {"Label44", "Disp. Corrected for Trim & List", false, "DispAtEvenKeel", "0 MT", "0 MT"},
    {"Label45", "Density", false, "Density", "0 MT", ""},
    {"Label46", "Disp. Corrected for Density", false, "TrueDisplacement", "0 MT", "0 MT"},
    {"Label47", "Deductions", false, "TotDeductibles2", "0 MT", "0 MT"},
    {"Label48", "Initial/Final Net Displacement", true, "NGDisp", "0 MT", "0 MT"},
};

class HeaderBuilder {
public:
    explicit HeaderBuilder(ReportSection& s) : m_section(s) {}

    void add(const QString& name, const QString& caption, double size, bool bold, QRectF rect,
             Qt::Alignment alignment = Qt::AlignLeft)
    {
        ReportLabel l;
        l.name = name;
        l.caption = caption;
        l.fontSize = size;
        l.bold = bold;
        l.alignment = alignment;
        l.rect = rect;
        m_section.labels.push_back(std::move(l));
    }
    void bold(const char* name, const char* text, QRectF rect, Qt::Alignment a = Qt::AlignLeft)
    {
        add(QString::fromLatin1(name), QString::fromLatin1(text), kCaption, true, rect, a);
    }
    void regular(const QString& name, const char* preset, QRectF rect, Qt::Alignment a = Qt::AlignLeft)
    {
        add(name, QString::fromLatin1(preset), kCaption, false, rect, a);
    }

private:
    ReportSection& m_section;
};

ReportSection reportHeader()
{
    ReportSection s{QStringLiteral("Section4"), kHeaderHeight, {}};
    HeaderBuilder b(s);
    b.add(QStringLiteral("lblShipName"), QStringLiteral("lblShipName"), 15.75, true, {0, 0, kWidth, 20}, Qt::AlignHCenter);
    b.add(QStringLiteral("lblReportTitle"), QStringLiteral("lblReportTitle"), 12, true, {0, 21, kWidth, 16}, Qt::AlignHCenter);

    for (int line = 0; line < 5; ++line) {
        const double y = kParticularsTop + line * kParticularsStep;
        for (int pair = 0; pair < 3; ++pair) {
            const Particular& p = kParticulars[line][pair];
            const double x = kPairLeft[pair];
            b.bold(p.caption, p.captionText, {x, y, kPairCaptionWidth[pair], kLine});
            b.regular(QString::fromLatin1(p.value), p.preset, {x + kPairCaptionWidth[pair] + 2, y, kPairValueWidth[pair], kLine});
        }
    }

    b.bold("Label56", "Voyage", {0, kSurveyTop, 42, kLine});
    b.regular(QStringLiteral("lblVoyageID"), "", {44, kSurveyTop, 110, kLine});
    b.bold("Label15", "PORT", {162, kSurveyTop, 34, kLine});
    b.regular(QStringLiteral("lblPortName"), "", {198, kSurveyTop, 165, kLine});
    b.bold("lblCargoLD", "Cargo", {371, kSurveyTop, 38, kLine});
    b.regular(QStringLiteral("lblCargo"), "", {411, kSurveyTop, kWidth - 411, kLine});

    b.bold("Label16", "INITIAL", {kInitialLeft, kTableTop, kValueWidth, kLine}, Qt::AlignRight);
    b.bold("Label17", "FINAL", {kFinalLeft, kTableTop, kValueWidth, kLine}, Qt::AlignRight);
    double y = kRowsTop;
    for (const DraftRow& r : kDraftRows) {
        b.add(QString::fromLatin1(r.caption), QString::fromLatin1(r.captionText), kCaption, r.bold,
              {0, y, kRowCaptionWidth, kRowStep});
        const QString value = QString::fromLatin1(r.value);
        b.regular(QStringLiteral("lblInit") + value, r.initialPreset, {kInitialLeft, y, kValueWidth, kRowStep}, Qt::AlignRight);
        b.regular(QStringLiteral("lblFin") + value, r.finalPreset, {kFinalLeft, y, kValueWidth, kRowStep}, Qt::AlignRight);
        y += kRowStep;
    }

    const double resultWidth = kWidth - kInitialLeft;
    b.bold("lblResult1", "CONSTANT", {0, kResultsTop, kRowCaptionWidth, kLine});
    b.bold("lblConstant", "", {kInitialLeft, kResultsTop, resultWidth, kLine});
    b.bold("lblResult2", "TOTAL CARGO LOADED", {0, kResultsTop + kResultsStep, kRowCaptionWidth, kLine});
    b.bold("lblTotCargoLoaded", "", {kInitialLeft, kResultsTop + kResultsStep, resultWidth, kLine});

    // Each comment box holds two lines across the page.
    constexpr double commentHeight = 24;
    b.bold("Label51", "Comments", {0, kCommentsTop, 100, kLine});
    b.bold("Label52", "Initial", {0, kCommentsTop + 16, 44, kLine});
    b.regular(QStringLiteral("lblInitComments"), "", {48, kCommentsTop + 16, kWidth - 48, commentHeight});
    b.bold("Label53", "Final", {0, kCommentsTop + 42, 44, kLine});
    b.regular(QStringLiteral("lblFinComments"), "", {48, kCommentsTop + 42, kWidth - 48, commentHeight});

    constexpr double signatureWidth = 200;
    b.bold("Label54", "Suyveyor", {0, kSignaturesTop, signatureWidth, kLine});
    b.bold("Label55", "Chief Officer", {kWidth - signatureWidth, kSignaturesTop, signatureWidth, kLine}, Qt::AlignHCenter);
    b.regular(QStringLiteral("lblShipName2"), "", {kWidth - signatureWidth, kSignaturesTop + 15, signatureWidth, kLine},
            Qt::AlignHCenter);
    return s;
}

}  // namespace

drptHullGauge::drptHullGauge() : Report(layout()) {}

ReportLayout drptHullGauge::layout()
{
    ReportLayout l;
    l.name = QStringLiteral("drptHullGauge");
    l.caption = QStringLiteral("Load Port Draft Survey Report");
    l.width = kWidth;
    l.margins = QMarginsF(36, 30, 36, 30);
    l.sections.push_back(reportHeader());
    for (const char* name : {"Section2", "Section1", "Section3", "Section5"})
        l.sections.push_back(ReportSection{QString::fromLatin1(name), 0, {}});
    return l;
}

}  // namespace hg
