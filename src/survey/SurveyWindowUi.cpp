// The controls and layout of a survey window.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <QTextDocument>
#include <algorithm>

#include "DataCombo.h"
#include "FlexGrid.h"
#include "LengthLimit.h"
#include "SurveyFrames.h"
#include "SurveyWindow.h"
#include "XPCaption.h"

namespace hg {

namespace {

// Creates the controls of a survey window once and arranges them in nested layouts. Small helpers
// make each kind of control with its object name and fix its size from sample texts, so that
// figures written later fit without moving their neighbours. buildControls sets up the caption,
// the tab bar and the ship line, then places the one frame from buildDraftFrame below them. That
// frame has three columns and serves all three tabs: the tab handler shows, hides and refills its
// controls instead of changing pages.
QLineEdit* makeBox(QWidget* parent, const char* name, int maxLength = 32767, bool locked = false)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    if (locked) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
    }
    return box;
}

// A box for computed figures: read-only, right-aligned and passed over by the Tab key and the
// mouse. The read-only flag is also what lockedBoxes picks boxes by. 32767 is the usual limit of a
// QLineEdit, so the length is in effect not restricted.
QLineEdit* makeLocked(QWidget* parent, const char* name) { return makeBox(parent, name, 32767, true); }

// The longest texts of a survey, so that each prints whole on the one-page report.
constexpr int kVoyageLength = 50;
constexpr int kCargoLength = 100;
constexpr int kCommentsLength = 255;

// Keeps its place in the layout while hidden: what stands beside or below it does not move
// when another tab, or another figure, hides or shows it.
void keepPlace(QWidget* w)
{
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

QLabel* makeLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    return label;
}

// Both scroll bars are off, so rows beyond the grid's height cannot be reached: a caller either
// fixes the height with fitRows or turns the vertical bar on again, as for fgrdDeduction. Columns
// share the width equally unless fitColumns is called afterwards.
FlexGrid* makeGrid(QWidget* parent, const char* name, int rows, int cols, int fixedRows, int fixedCols)
{
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setRows(rows);
    grid->setCols(cols);
    grid->setFixedRows(fixedRows);
    grid->setFixedCols(fixedCols);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return grid;
}

// Height that shows every row of a grid without scrolling.
void fitRows(FlexGrid* grid, int rows)
{
    const int row = grid->verticalHeader()->defaultSectionSize();
    // Frame lines above and below are added, and one pixel more. With sections of 20 pixels and a
    // frame of 1, four rows give 4 * 20 + 2 * 1 + 1 = 83.
    grid->setFixedHeight(rows * row + 2 * grid->frameWidth() + 1);
}

// Columns as wide as the widest text each is to show: its bold caption or its widest figure (a
// displacement is wider than a factor); the last takes the rest. Measured once: sizing to the
// contents on every cell written is slow.
void fitColumns(FlexGrid* grid, const QStringList& captions, const QStringList& figures)
{
    QHeaderView* header = grid->horizontalHeader();
    // Under the Stretch mode set by makeGrid the header works out the widths itself and those set
    // below would have no effect.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    QFont bold = grid->font();
    bold.setBold(true);
    const QFontMetrics captionMetrics(bold);
    const QFontMetrics figureMetrics(grid->font());
    int total = 0;
    for (int c = 0; c < captions.size(); ++c) {
        // The captions decide how many columns are measured. The list of figures may be shorter or
        // empty; a column without a figure is as wide as its caption in bold.
        const int text = std::max(captionMetrics.horizontalAdvance(captions.at(c)),
                                  c < figures.size() ? figureMetrics.horizontalAdvance(figures.at(c)) : 0);
        // The cell's text margins and its grid line.
        const int width = text + 7;
        grid->setColWidth(c, width);
        total += width;
    }
    // The sum takes in the last column too, so the layout cannot squeeze the grid until figures
    // are cut off; any extra width goes to that last column.
    grid->setMinimumWidth(total + 2 * grid->frameWidth());
}

QCheckBox* makeCheck(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(QStringLiteral("Use List Correction"), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Keeps Enter, pressed in a box, from setting off a button, as an auto-default button would
    // allow in a dialog.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Creates the controls that the other methods reach through the members, so it has to run before
// any of them fills, reads or switches a tab.
void SurveyWindow::buildControls()
{
    setObjectName(formName());
    setWindowTitle(windowCaption());

    VXP_HullGauge = new XPCaption(windowCaption(), this);
    VXP_HullGauge->setObjectName(QStringLiteral("VXP_HullGauge"));

    auto* top = new QVBoxLayout(this);
    // Never squeezed below what the tab on show needs, which would lay controls over each other:
    // the workspace scrolls instead.
    top->setSizeConstraint(QLayout::SetMinimumSize);
    top->setContentsMargins(0, 0, 0, 6);
    top->setSpacing(4);
    top->addWidget(VXP_HullGauge);

    auto* body = new QVBoxLayout;
    // Narrow margins leave the widest figures room on a 1366-pixel screen.
    body->setContentsMargins(4, 2, 4, 0);

    // A bare tab bar without pages, since one frame serves all tabs. Tabs are numbered 0, 1 and 2
    // in the order they are added, and setTabsAvailable and the switch handler address them by
    // kInitialTab, kDailyTab and kFinalTab, so the order here must agree with those constants.
    sstHullGauge = new QTabBar(this);
    sstHullGauge->setObjectName(QStringLiteral("sstHullGauge"));
    sstHullGauge->addTab(QStringLiteral("Initial"));
    sstHullGauge->addTab(QStringLiteral("Daily"));
    sstHullGauge->addTab(QStringLiteral("Final"));
    sstHullGauge->setExpanding(false);
    sstHullGauge->setDrawBase(true);
    // A click on a tab leaves the focus in the box being edited. The switch therefore cannot count
    // on that box being left first, and the click handler stores the entries itself.
    sstHullGauge->setFocusPolicy(Qt::NoFocus);
    // The ship, outside the tabs, on the tabs' own line.
    auto* tabLine = new QHBoxLayout;
    tabLine->addWidget(sstHullGauge);
    tabLine->addStretch(1);
    tabLine->addWidget(buildHeader());
    body->addLayout(tabLine);
    // The stretch of 1 here and on the body below hands all spare height to the frame; the caption
    // and the tab line keep their own.
    body->addWidget(buildDraftFrame(), 1);
    top->addLayout(body, 1);
}

// The ship stands outside the draft frame and stays in view on every tab, though the tab handler
// enables it only on Initial.
QWidget* SurveyWindow::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    dcbShip = new DataCombo(header);
    dcbShip->setObjectName(QStringLiteral("dcbShip"));
    dcbShip->setMinimumWidth(260);
    row->addWidget(makeLabel(header, QStringLiteral("Ship")));
    row->addWidget(dcbShip);
    row->addStretch(1);
    return header;
}

// Builds the left, middle and right columns in turn and returns the frame for buildControls to
// place. Their stretches are 5, 6 and 4: of 1500 pixels they would get about 500, 600 and 400, as
// far as their minimum widths allow.
QWidget* SurveyWindow::buildDraftFrame()
{
    fmeHullGauge = new QFrame(this);
    fmeHullGauge->setObjectName(QStringLiteral("fmeHullGauge"));
    fmeHullGauge->setFrameShape(QFrame::StyledPanel);
    auto* columns = new QHBoxLayout(fmeHullGauge);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(8);

    // Left: the survey header, date and time, density, readings and deductibles.
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    auto* headerGrid = new QGridLayout;
    dcbVoyageID = new DataCombo(fmeHullGauge);
    dcbVoyageID->setObjectName(QStringLiteral("dcbVoyageID"));
    dcbPort = new DataCombo(fmeHullGauge);
    dcbPort->setObjectName(QStringLiteral("dcbPort"));
    LengthLimit::apply(dcbVoyageID->lineEdit(), kVoyageLength);
    txtCargo = makeBox(fmeHullGauge, "txtCargo");
    LengthLimit::apply(txtCargo, kCargoLength);
    mbxDate = makeBox(fmeHullGauge, "mbxDate");
    // Each 9 asks for a digit, but the mask does not check that the digits form a real date:
    // 99-99-9999 fits it. The dashes stay in text() even when nothing is typed, so an untouched
    // box does not read as an empty string. The time mask below behaves likewise with its colon.
    mbxDate->setInputMask(QStringLiteral("99-99-9999"));
    mbxTime = makeBox(fmeHullGauge, "mbxTime");
    mbxTime->setInputMask(QStringLiteral("99:99"));
    // The two lists stand beside the masked date and time boxes and are enabled only on the Daily
    // tab, where a survey may have several drafts to pick from.
    dcbDate = new DataCombo(fmeHullGauge);
    dcbDate->setObjectName(QStringLiteral("dcbDate"));
    cmbTime = new QComboBox(fmeHullGauge);
    cmbTime->setObjectName(QStringLiteral("cmbTime"));
    txtDensity = makeBox(fmeHullGauge, "txtDensity");
    headerGrid->addWidget(makeLabel(fmeHullGauge, QStringLiteral("Voyage ID")), 0, 0);
    headerGrid->addWidget(dcbVoyageID, 0, 1);
    headerGrid->addWidget(makeLabel(fmeHullGauge, QStringLiteral("Port")), 0, 2);
    headerGrid->addWidget(dcbPort, 0, 3);
    headerGrid->addWidget(makeLabel(fmeHullGauge, QStringLiteral("Cargo")), 1, 0);
    headerGrid->addWidget(txtCargo, 1, 1, 1, 3);
    headerGrid->addWidget(makeLabel(fmeHullGauge, QStringLiteral("Date")), 2, 0);
    headerGrid->addWidget(mbxDate, 2, 1);
    headerGrid->addWidget(dcbDate, 2, 2, 1, 2);
    headerGrid->addWidget(makeLabel(fmeHullGauge, QStringLiteral("Time")), 3, 0);
    headerGrid->addWidget(mbxTime, 3, 1);
    headerGrid->addWidget(cmbTime, 3, 2, 1, 2);
    headerGrid->addWidget(makeLabel(fmeHullGauge, QStringLiteral("Density")), 4, 0);
    headerGrid->addWidget(txtDensity, 4, 1);
    headerGrid->setColumnStretch(1, 1);
    headerGrid->setColumnStretch(3, 1);
    left->addLayout(headerGrid);

    auto* readings = new QGridLayout;
    readings->setHorizontalSpacing(6);
    const QStringList heads = {QStringLiteral("Port"), QStringLiteral("Starboard"), QStringLiteral("Mean"),
                               QStringLiteral("Correction"), QStringLiteral("True Draft")};
    for (int c = 0; c < heads.size(); ++c) readings->addWidget(makeLabel(fmeHullGauge, heads[c]), 0, c + 1, Qt::AlignHCenter);
    // Six characters take a reading such as 12.345, with the point counted.
    txtFwdPort = makeBox(fmeHullGauge, "txtFwdPort", 6);
    txtFwdStbd = makeBox(fmeHullGauge, "txtFwdStbd", 6);
    txtMidShipPort = makeBox(fmeHullGauge, "txtMidShipPort", 6);
    txtMidshipStbd = makeBox(fmeHullGauge, "txtMidshipStbd", 6);
    txtAftPort = makeBox(fmeHullGauge, "txtAftPort", 6);
    txtAftStbd = makeBox(fmeHullGauge, "txtAftStbd", 6);
    txtFwdMean = makeLocked(fmeHullGauge, "txtFwdMean");
    txtMidshipMean = makeLocked(fmeHullGauge, "txtMidshipMean");
    txtAftMean = makeLocked(fmeHullGauge, "txtAftMean");
    txtFwdCorrection = makeLocked(fmeHullGauge, "txtFwdCorrection");
    txtMidshipCorrection = makeLocked(fmeHullGauge, "txtMidshipCorrection");
    txtAftCorrection = makeLocked(fmeHullGauge, "txtAftCorrection");
    txtFwdTrueDraft = makeLocked(fmeHullGauge, "txtFwdTrueDraft");
    txtMidshipTrueDraft = makeLocked(fmeHullGauge, "txtMidshipTrueDraft");
    txtAftTrueDraft = makeLocked(fmeHullGauge, "txtAftTrueDraft");
    // One line for each place on the hull. The boxes must stand in the order of the headings
    // above, since only their position ties a box to its heading.
    const struct {
        const char* caption;
        QLineEdit* boxes[5];
    } lines[] = {
        {"Forward", {txtFwdPort, txtFwdStbd, txtFwdMean, txtFwdCorrection, txtFwdTrueDraft}},
        {"Midships", {txtMidShipPort, txtMidshipStbd, txtMidshipMean, txtMidshipCorrection, txtMidshipTrueDraft}},
        {"Aft", {txtAftPort, txtAftStbd, txtAftMean, txtAftCorrection, txtAftTrueDraft}},
    };
    // Wide enough for a reading, a mean or a correction (below 100 m, three decimals shown) at
    // every window size.
    for (int r = 0; r < 3; ++r) {
        // Row 0 holds the headings and column 0 the captions, hence the + 1 on both. txtAftMean,
        // at r = 2 and c = 2, lands in row 3, column 3, under Mean.
        readings->addWidget(makeLabel(fmeHullGauge, QString::fromLatin1(lines[r].caption)), r + 1, 0);
        for (int c = 0; c < 5; ++c) {
            fitToWidest(lines[r].boxes[c], QStringLiteral("-00.0000"));
            readings->addWidget(lines[r].boxes[c], r + 1, c + 1);
        }
    }
    left->addLayout(readings);

    auto* trims = new QGridLayout;
    txtApparentTrim = makeLocked(fmeHullGauge, "txtApparentTrim");
    txtTrueTrim = makeLocked(fmeHullGauge, "txtTrueTrim");
    txtTrueMeanDraft = makeLocked(fmeHullGauge, "txtTrueMeanDraft");
    txtDeflection = makeLocked(fmeHullGauge, "txtDeflection");
    fitToWidest(txtApparentTrim, QStringLiteral("-00.0000000"));
    fitToWidest(txtTrueTrim, QStringLiteral("-00.000"));
    fitToWidest(txtTrueMeanDraft, QStringLiteral("-00.00000000"));
    // Centimetres of hull deflection, unrounded.
    fitToWidest(txtDeflection, QStringLiteral("00000.00000"));
    lblHogSag = new QLabel(QStringLiteral("Sag"), fmeHullGauge);
    lblHogSag->setObjectName(QStringLiteral("lblHogSag"));
    // Room for the wider of the two words, so that changing Sag to Hog does not shift the
    // deflection box beside it.
    lblHogSag->setMinimumWidth(std::max(lblHogSag->fontMetrics().horizontalAdvance(QStringLiteral("Sag")),
                                        lblHogSag->fontMetrics().horizontalAdvance(QStringLiteral("Hog"))));
    keepPlace(lblHogSag);
    trims->addWidget(makeLabel(fmeHullGauge, QStringLiteral("Apparent Trim")), 0, 0);
    trims->addWidget(txtApparentTrim, 0, 1);
    trims->addWidget(makeLabel(fmeHullGauge, QStringLiteral("True Trim")), 0, 2);
    trims->addWidget(txtTrueTrim, 0, 3);
    trims->addWidget(makeLabel(fmeHullGauge, QStringLiteral("True Mean Draft")), 1, 0);
    trims->addWidget(txtTrueMeanDraft, 1, 1);
    trims->addWidget(makeLabel(fmeHullGauge, QStringLiteral("Deflection")), 1, 2);
    auto* deflection = new QHBoxLayout;
    deflection->addWidget(txtDeflection, 1);
    deflection->addWidget(makeLabel(fmeHullGauge, QStringLiteral("cm")));
    deflection->addWidget(lblHogSag);
    trims->addLayout(deflection, 1, 3);
    left->addLayout(trims);

    auto* checks = new QHBoxLayout;
    // One box for each draft type, of which the tab handler shows one. They do not keep their
    // place when hidden, so the one on show moves up to the left edge.
    chkInitListCorrection = makeCheck(fmeHullGauge, "chkInitListCorrection");
    chkDailyListCorrection = makeCheck(fmeHullGauge, "chkDailyListCorrection");
    chkFinalListCorrection = makeCheck(fmeHullGauge, "chkFinalListCorrection");
    checks->addWidget(chkInitListCorrection);
    checks->addWidget(chkDailyListCorrection);
    checks->addWidget(chkFinalListCorrection);
    checks->addStretch(1);
    left->addLayout(checks);

    left->addWidget(makeLabel(fmeHullGauge, QStringLiteral("Deductibles")));
    fgrdDeduction = makeGrid(fmeHullGauge, "fgrdDeduction", 1, 2, 0, 1);
    // The number of deduction items is not fixed, so this grid gets its scroll bar back. It shows
    // at least six rows and, through its stretch, takes the spare height of the left column.
    fgrdDeduction->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fgrdDeduction->setMinimumHeight(6 * fgrdDeduction->verticalHeader()->defaultSectionSize());
    left->addWidget(fgrdDeduction, 1);
    // The overlay editor lies over the grid's current cell, outside any layout.
    txtGridTextbox = makeBox(fmeHullGauge, "txtGridTextbox", 10);
    // Without a frame and right-aligned, the editor looks like the cell it covers. It is created
    // after the grid under the same parent, and Qt stacks later siblings on top, so it is not
    // hidden behind the grid.
    txtGridTextbox->setFrame(false);
    txtGridTextbox->setAlignment(Qt::AlignRight);

    columns->addLayout(left, 5);

    // Middle: the hydrostatic rows, interpolation and list correction.
    auto* middle = new QVBoxLayout;
    // One heading row and three rows below it, in seven columns that match the seven captions
    // measured next. Column 0 has no sample figure, so the word Difference alone sets its width.
    fgrdHDT = makeGrid(fmeHullGauge, "fgrdHDT", 4, 7, 1, 1);
    // Rows of a table at its widest accepted values; their difference is no wider.
    fitColumns(fgrdHDT,
               {QStringLiteral("Difference"), QStringLiteral("Hyd. Draft"), QStringLiteral("Displacement"), QStringLiteral("TPC"),
                QStringLiteral("LCF"), QStringLiteral("MCTC+50"), QStringLiteral("MCTC-50")},
               {QString(), QStringLiteral("99.9999"), QStringLiteral("999999.999"), QStringLiteral("9999.999"),
                QStringLiteral("-9999.999"), QStringLiteral("99999.999"), QStringLiteral("99999.999")});
    // The count must equal the rows given to makeGrid: with the scroll bars off, a further row
    // would be cut off.
    fitRows(fgrdHDT, 4);
    middle->addWidget(fgrdHDT);
    auto* factors = new QGridLayout;
    txtIpFactor = makeLocked(fmeHullGauge, "txtIpFactor");
    txtMCTCPlus50IpFactor = makeLocked(fmeHullGauge, "txtMCTCPlus50IpFactor");
    txtMCTCMinus50IpFactor = makeLocked(fmeHullGauge, "txtMCTCMinus50IpFactor");
    // Captions above their boxes, the three side by side.
    const struct {
        const char* caption;
        QLineEdit* box;
    } factorBoxes[] = {{"Ip. Factor", txtIpFactor}, {"MCTC+50 Ip. Factor", txtMCTCPlus50IpFactor},
                       {"MCTC-50 Ip. Factor", txtMCTCMinus50IpFactor}};
    // The index is the column: caption in row 0, its box below in row 1.
    for (int c = 0; c < 3; ++c) {
        fitToWidest(factorBoxes[c].box, QStringLiteral("-00.0000000"));
        factors->addWidget(makeLabel(fmeHullGauge, QString::fromLatin1(factorBoxes[c].caption)), 0, c);
        factors->addWidget(factorBoxes[c].box, 1, c);
    }
    factors->setVerticalSpacing(2);
    middle->addLayout(factors);
    // There is no heading row here. Only column 0 has a caption to measure; the other five take
    // their width from the sample figures.
    fgrdIpResult = makeGrid(fmeHullGauge, "fgrdIpResult", 2, 6, 0, 1);
    fitColumns(fgrdIpResult, {QStringLiteral("Interpolated Values"), QString(), QString(), QString(), QString(), QString()},
               {QString(), QStringLiteral("999999.99999"), QStringLiteral("9999.999"), QStringLiteral("-9999.999"),
                QStringLiteral("99999.999"), QStringLiteral("99999.999")});
    fitRows(fgrdIpResult, 2);
    middle->addWidget(fgrdIpResult);
    auto* listBox = new QGroupBox(QStringLiteral("List Correction"), fmeHullGauge);
    auto* listGrid = new QGridLayout(listBox);
    fgrdListCorrection = makeGrid(listBox, "fgrdListCorrection", 4, 4, 1, 0);
    fitRows(fgrdListCorrection, 4);
    // Spans four columns, the same four that the rows below use: one for Port or Starboard and
    // three for the figures.
    listGrid->addWidget(fgrdListCorrection, 0, 0, 1, 4);
    txtIpFactorTPCP = makeLocked(listBox, "txtIpFactorTPCP");
    txtIpFactorTPCS = makeLocked(listBox, "txtIpFactorTPCS");
    txtIpValueTPCP = makeLocked(listBox, "txtIpValueTPCP");
    txtIpValueTPCS = makeLocked(listBox, "txtIpValueTPCS");
    txtResultantTPCP = makeLocked(listBox, "txtResultantTPCP");
    txtResultantTPCS = makeLocked(listBox, "txtResultantTPCS");
    // Port and starboard in two rows, the three figures in columns.
    const QStringList tpcHeads = {QStringLiteral("Ip. Factor TPC"), QStringLiteral("Ip. Value TPC"), QStringLiteral("Resultant TPC")};
    for (int c = 0; c < 3; ++c) listGrid->addWidget(makeLabel(listBox, tpcHeads[c]), 1, c + 1, Qt::AlignHCenter);
    // Rows are the sides and columns follow tpcHeads. tpc[1][2], txtResultantTPCS, goes to row 3,
    // column 3, under Resultant TPC; rows 0 and 1 are taken by the grid and the headings.
    QLineEdit* const tpc[2][3] = {{txtIpFactorTPCP, txtIpValueTPCP, txtResultantTPCP},
                                  {txtIpFactorTPCS, txtIpValueTPCS, txtResultantTPCS}};
    for (int r = 0; r < 2; ++r) {
        listGrid->addWidget(makeLabel(listBox, r == 0 ? QStringLiteral("Port") : QStringLiteral("Starboard")), r + 2, 0);
        for (int c = 0; c < 3; ++c) {
            // Tonnes per centimetre and their factors, to seven decimals.
            fitToWidest(tpc[r][c], QStringLiteral("-0000.0000000"));
            listGrid->addWidget(tpc[r][c], r + 2, c + 1);
        }
    }
    listGrid->setVerticalSpacing(4);
    middle->addWidget(listBox);
    // The comments below the list correction keep the window low enough for a laptop screen.
    middle->addWidget(makeLabel(fmeHullGauge, QStringLiteral("Comments / Remarks")));
    // The local pointer keeps the LimitedTextEdit type that showWholeLines is called through;
    // txtComments then points to the same object.
    auto* comments = new LimitedTextEdit(kCommentsLength, fmeHullGauge);
    comments->setObjectName(QStringLiteral("txtComments"));
    // With the bar permanently there, the width for the text does not change as it grows, so lines
    // do not wrap anew when a bar appears.
    comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the next control instead of putting a tab character into the comments.
    comments->setTabChangesFocus(true);
    comments->showWholeLines(2);
    txtComments = comments;
    middle->addWidget(txtComments);
    middle->addStretch(1);
    columns->addLayout(middle, 6);

    // Right: the results, the tabs' own figures and the buttons.
    auto* right = new QVBoxLayout;
    // Rows run from 0 to 11. RSave refuses to save while the cell at row 9, column 1 is empty, so
    // a change in the order of the rows has to be carried over to that check.
    fgrdFinalResult = makeGrid(fmeHullGauge, "fgrdFinalResult", 12, 2, 0, 1);
    fitRows(fgrdFinalResult, 12);
    // The sample figure is passed as the caption of column 1, so it is measured in bold, and the
    // list of figures stays empty.
    fitColumns(fgrdFinalResult, {QStringLiteral("Initial Net Displacement"), QStringLiteral("-00000000.000000")}, {});
    right->addWidget(fgrdFinalResult);

    // What differs by tab, in one place as large as the largest tab needs, so that nothing else
    // moves when the tab changes: the interpolated results over the Initial or Final tab's frame,
    // or the Daily tab's frame.
    auto* byTab = new QGridLayout;
    fgrdResult = makeGrid(fmeHullGauge, "fgrdResult", 5, 2, 0, 1);
    fitRows(fgrdResult, 5);
    fitColumns(fgrdResult, {QStringLiteral("Initial Net Displacement"), QStringLiteral("-00000000.000000")}, {});
    byTab->addWidget(fgrdResult, 0, 0, Qt::AlignTop);
    fmeInitial = buildInitialFrame(fmeHullGauge);
    byTab->addWidget(fmeInitial, 1, 0, Qt::AlignTop);
    // makeFigureFrame hands back the frame's grid through this pointer, and the next lines add to
    // it.
    QGridLayout* dailyGrid = nullptr;
    fmeDailyDraftResult = makeFigureFrame(fmeHullGauge, "fmeDailyDraftResult", &dailyGrid);
    cmbDailyDateTime = new QComboBox(fmeDailyDraftResult);
    cmbDailyDateTime->setObjectName(QStringLiteral("cmbDailyDateTime"));
    // Takes row 0 across both columns before buildDailyFrame receives the same grid for its
    // figures.
    dailyGrid->addWidget(cmbDailyDateTime, 0, 0, 1, 2);
    buildDailyFrame(fmeDailyDraftResult, dailyGrid);
    // Spans rows 0 and 1, over the same cells as the results grid and the Initial or Final frame.
    // A grid layout lets items overlap, and the tab handler sees to which of them are visible.
    byTab->addWidget(fmeDailyDraftResult, 0, 0, 2, 1, Qt::AlignTop);
    // The Final tab's frame lies outside the tabs; it is shown in the same place.
    fmeFinal = buildFinalFrame(this);
    byTab->addWidget(fmeFinal, 1, 0, Qt::AlignTop);
    // Hidden widgets must still count in the size of the cells, or the place would shrink and grow
    // with the tab. The casts give the list the single element type it needs.
    for (QWidget* w : {static_cast<QWidget*>(fgrdResult), fmeInitial, static_cast<QWidget*>(fmeDailyDraftResult), fmeFinal})
        keepPlace(w);
    right->addLayout(byTab);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    cmdCalculate = makeButton(fmeHullGauge, "cmdCalculate", QStringLiteral("&Calculate"));
    cmdNewDailyDraft = makeButton(fmeHullGauge, "cmdNewDailyDraft", QStringLiteral("&New"));
    cmdGetDrafts = makeButton(fmeHullGauge, "cmdGetDrafts", QStringLiteral("&Fetch"));
    // New is shown only on Daily and Fetch is hidden on Final. The row is pushed to the right by a
    // stretch, so without their kept places Calculate would move at a tab change.
    keepPlace(cmdNewDailyDraft);
    keepPlace(cmdGetDrafts);
    buttons->addStretch(1);
    buttons->addWidget(cmdCalculate);
    buttons->addWidget(cmdNewDailyDraft);
    buttons->addWidget(cmdGetDrafts);
    right->addLayout(buttons);
    // Joining the column to the frame's layout also makes its widgets children of fmeHullGauge,
    // including fmeFinal, which was created under the window.
    columns->addLayout(right, 4);
    return fmeHullGauge;
}

}  // namespace hg
