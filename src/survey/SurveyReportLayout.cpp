#include "SurveyReportLayout.h"

namespace hg {

namespace {

constexpr double kWidth = 523;  // A4 inside half-inch side margins
constexpr double kLine = 13;    // one line of 9.75 pt
constexpr double kCaption = 9.75;

// Top edges of the blocks, top to bottom.
// Set close enough that a page of Letter holds them at true size with room to spare: a long text
// takes more lines and moves down what stands below it.
constexpr double kParticularsTop = 42;
constexpr double kParticularsStep = 13;
constexpr double kSurveyTop = 113;
constexpr double kTableTop = 132;
constexpr double kRowsTop = 146;
constexpr double kRowStep = 11.25;  // a line of 9.75 pt and its leading
constexpr double kResultsTop = 545;
constexpr double kResultsStep = 14;
constexpr double kCommentsTop = 578;
// Room to sign above the signature captions.
constexpr double kSignaturesTop = 672;
constexpr double kHeaderHeight = 700;

// The drafts table's columns.
constexpr double kRowCaptionWidth = 220;
// The value columns run from 235 to 370 and from 388 to 523, so the final figures end at the right
// edge of the page.
constexpr double kInitialLeft = 235;
constexpr double kFinalLeft = 388;
constexpr double kValueWidth = 135;

struct Particular {
    const char* caption;
    const char* captionText;
    const char* value;
    const char* preset;
    bool text = false;  // takes further lines when it does not fit one
};

// Five lines of three pairs, line by line.
constexpr Particular kParticulars[5][3] = {
    {{"Label1", "CALL SIGN", "lblCallSign", "lblCallSign", true},
     {"Label7", "GRT", "lblGrossTonnage", "lblGrossTonnage"},
     {"Label9", "SUMMER DRAFT", "lblSummerDraft", "lblSummerDraft"}},
    {{"Label4", "FLAG", "lblFlag", "lblFlag", true},
     {"Label8", "NRT", "lblNetTonnage", "lblNetTonnage"},
     {"Label10", "SUMMER DWT", "lblSummerDeadweight", "lblSummerDeadweight"}},
    {{"Label2", "PORT OF REG", "lblPortOfRegistry", "lblPortOfReg", true},
     {"Label3", nullptr, "lblOfficialNo", "lblOfficialNo"},  // the kind's
     {"Label13", "FWD X", "lblFwdX", "lblFwdX"}},
    {{"Label5", "L.O.A.", "lblLOA", "lblLOA"},
     {"Label12", "LIGHT SHIP", "lblLightShip", "lblLightShip"},
     {"Label49", "MID X", "Label50", "0 m"}},
    {{"Label6", "L.B.P.", "lblLBP", "lblLBP"},
     {"Label11", "BREADTH", "lblBreadth", "lblBreadth"},
     {"Label14", "AFT X", "lblAftX", "lblAftX"}},
};

// Caption left, caption width, value width of the three pairs of a particulars line. The second
// and third values hold the widest figures the ship window accepts ("999999.9999 MT" light ship,
// "999999.999 MT" summer deadweight, "-999.9999 m" draft mark) in full size; the texts of the
// first (flag, port of registry) get the rest.
constexpr double kPairLeft[3] = {0, 218, 369};
// A value starts 2 pt after its caption. The first pair therefore ends at 69 + 2 + 145 = 216,
// before the second at 218, and the third ends at 369 + 81 + 2 + 71 = 523, the full width.
constexpr double kPairCaptionWidth[3] = {69, 67, 81};
constexpr double kPairValueWidth[3] = {145, 76, 71};

// One row of the drafts table. The suffix in `value` names two labels: "FO" gives "lblInitFO" and
// "lblFinFO". A null initialPreset takes the kind's density preset; finalPreset has no such
// fallback.
struct DraftRow {
    const char* caption;
    const char* captionText;
    bool bold;
    const char* value;  // after "lblInit" / "lblFin"
    const char* initialPreset;
    const char* finalPreset;
};

// The order here is the order on the page, as the rows carry no position of their own.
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
    {"Label45", "Density", false, "Density", nullptr, ""},  // the kind's initial preset
    {"Label46", "Disp. Corrected for Density", false, "TrueDisplacement", "0 MT", "0 MT"},
    {"Label47", "Deductions", false, "TotDeductibles2", "0 MT", "0 MT"},
    {"Label48", "Initial/Final Net Displacement", true, "NGDisp", "0 MT", "0 MT"},
};

class HeaderBuilder {
public:
    explicit HeaderBuilder(ReportSection& s) : m_section(s) {}

    ReportLabel& add(const QString& name, const QString& caption, double size, bool bold, QRectF rect,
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
        return m_section.labels.back();
    }
    void bold(const char* name, const QString& text, QRectF rect, Qt::Alignment a = Qt::AlignLeft)
    {
        add(QString::fromLatin1(name), text, kCaption, true, rect, a);
    }
    ReportLabel& regular(const QString& name, const QString& preset, QRectF rect, Qt::Alignment a = Qt::AlignLeft)
    {
        return add(name, preset, kCaption, false, rect, a);
    }
    // A text the windows accept at any length they allow: it takes the lines it needs.
    void text(const QString& name, const QString& preset, QRectF rect, Qt::Alignment a = Qt::AlignLeft)
    {
        regular(name, preset, rect, a).wordWrap = true;
    }

private:
    ReportSection& m_section;
};

// Null in a table means that the kind supplies the text; an empty string is a real text and stays
// empty.
QString text(const char* s, const QString& otherwise) { return s ? QString::fromLatin1(s) : otherwise; }

ReportSection reportHeader(const SurveyReportLayout::Kind& kind)
{
    ReportSection s{QStringLiteral("Section4"), kHeaderHeight, {}};
    HeaderBuilder b(s);
    b.add(QStringLiteral("lblShipName"), QStringLiteral("lblShipName"), 15.75, true, {0, 0, kWidth, 20}, Qt::AlignHCenter).wordWrap =
        true;
    b.add(QStringLiteral("lblReportTitle"), QStringLiteral("lblReportTitle"), kind.titleFontSize, true, {0, 21, kWidth, 16},
          Qt::AlignHCenter);

    for (int line = 0; line < 5; ++line) {
        const double y = kParticularsTop + line * kParticularsStep;
        for (int pair = 0; pair < 3; ++pair) {
            const Particular& p = kParticulars[line][pair];
            const double x = kPairLeft[pair];
            b.bold(p.caption, text(p.captionText, kind.officialNoCaption), {x, y, kPairCaptionWidth[pair], kLine});
            b.regular(QString::fromLatin1(p.value), QString::fromLatin1(p.preset),
                      {x + kPairCaptionWidth[pair] + 2, y, kPairValueWidth[pair], kLine})
                .wordWrap = p.text;
        }
    }

    // Three values side by side; each text longer than its place runs onto further lines.
    // The widths go by the longest each can be: a voyage of 50 characters, a port of 50 with its
    // country of 15, a cargo of 100.
    b.bold("Label56", QStringLiteral("Voyage"), {0, kSurveyTop, 36, kLine});
    b.text(QStringLiteral("lblVoyageID"), QString(), {38, kSurveyTop, 105, kLine});
    b.bold("Label15", QStringLiteral("PORT"), {149, kSurveyTop, 29, kLine});
    b.text(QStringLiteral("lblPortName"), QString(), {180, kSurveyTop, 135, kLine});
    b.bold("lblCargoLD", QStringLiteral("Cargo"), {321, kSurveyTop, 30, kLine});
    b.text(QStringLiteral("lblCargo"), QString(), {353, kSurveyTop, kWidth - 353, kLine});

    b.bold("Label16", QStringLiteral("INITIAL"), {kInitialLeft, kTableTop, kValueWidth, kLine}, Qt::AlignRight);
    b.bold("Label17", QStringLiteral("FINAL"), {kFinalLeft, kTableTop, kValueWidth, kLine}, Qt::AlignRight);
    double y = kRowsTop;
    for (const DraftRow& r : kDraftRows) {
        b.add(QString::fromLatin1(r.caption), QString::fromLatin1(r.captionText), kCaption, r.bold,
              {0, y, kRowCaptionWidth, kRowStep});
        const QString value = QString::fromLatin1(r.value);
        b.regular(QStringLiteral("lblInit") + value, text(r.initialPreset, kind.initialDensityPreset),
                  {kInitialLeft, y, kValueWidth, kRowStep}, Qt::AlignRight);
        b.regular(QStringLiteral("lblFin") + value, QString::fromLatin1(r.finalPreset), {kFinalLeft, y, kValueWidth, kRowStep},
                  Qt::AlignRight);
        y += kRowStep;
    }

    const double resultWidth = kWidth - kInitialLeft;
    const double constantTop = kind.cargoAboveConstant ? kResultsTop + kResultsStep : kResultsTop;
    const double cargoTop = kind.cargoAboveConstant ? kResultsTop : kResultsTop + kResultsStep;
    b.bold("lblResult1", QStringLiteral("CONSTANT"), {0, constantTop, kRowCaptionWidth, kLine});
    b.bold("lblConstant", QString(), {kInitialLeft, constantTop, resultWidth, kLine});
    b.bold("lblResult2", kind.cargoCaption, {0, cargoTop, kRowCaptionWidth, kLine});
    b.bold("lblTotCargoLoaded", QString(), {kInitialLeft, cargoTop, resultWidth, kLine});

    // Each comment box holds two lines across the page, and more when its text needs them.
    constexpr double commentHeight = 24;
    b.bold("Label51", QStringLiteral("Comments"), {0, kCommentsTop, 100, kLine});
    b.bold("Label52", QStringLiteral("Initial"), {0, kCommentsTop + 15, 44, kLine});
    b.text(QStringLiteral("lblInitComments"), QString(), {48, kCommentsTop + 15, kWidth - 48, commentHeight});
    b.bold("Label53", QStringLiteral("Final"), {0, kCommentsTop + 41, 44, kLine});
    b.text(QStringLiteral("lblFinComments"), QString(), {48, kCommentsTop + 41, kWidth - 48, commentHeight});

    constexpr double signatureWidth = 200;
    b.bold("Label54", QStringLiteral("Suyveyor"), {0, kSignaturesTop, signatureWidth, kLine});
    b.bold("Label55", QStringLiteral("Chief Officer"), {kWidth - signatureWidth, kSignaturesTop, signatureWidth, kLine},
           Qt::AlignHCenter);
    b.text(QStringLiteral("lblShipName2"), QString(), {kWidth - signatureWidth, kSignaturesTop + 15, signatureWidth, kLine},
           Qt::AlignHCenter);
    return s;
}

}  // namespace

// The margins here and kWidth belong together: changing the side margins without the width moves
// or cuts the right-hand columns.
ReportLayout SurveyReportLayout::build(const Kind& kind)
{
    ReportLayout l;
    l.name = kind.name;
    l.caption = kind.caption;
    l.width = kWidth;
    l.margins = QMarginsF(36, 30, 36, 30);
    l.sections.push_back(reportHeader(kind));
    // The other sections have no height and no labels, so the page consists of the report header
    // alone. They follow it in the order listed.
    for (const char* name : {"Section2", "Section1", "Section3", "Section5"})
        l.sections.push_back(ReportSection{QString::fromLatin1(name), 0, {}});
    return l;
}

}  // namespace hg
