// The controls and layout of the ship particulars window.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "DataCombo.h"
#include "LengthLimit.h"
#include "PanelStatusBar.h"
#include "TypingCombo.h"
#include "XPCaption.h"
#include "frmShipParticulars.h"

namespace hg {

namespace {

// Builds the ship particulars window in code: creates the input widgets and arranges them in a
// two-column grid, with a legend, a hint and a status bar. buildControls uses makeBox and
// makeLabel so that every line edit and label they create carries an object name, and it stores
// the widgets in the class's member pointers. It creates the fields first, since the layout tables
// and the tab order then copy those pointers. The sub-layouts are gathered into one outer layout
// installed on the window.
QLineEdit* makeBox(QWidget* parent, const char* name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

// The control members are nullptr until this has run, so code that touches a field must come after
// it. It only builds the widgets: no signals are connected and no rows are read here.
void frmShipParticulars::buildControls()
{
    setObjectName(QStringLiteral("frmShipParticulars"));
    setWindowTitle(QStringLiteral("Ship Particulars"));

    VXP_ShipPart = new XPCaption(QStringLiteral("Ship Particulars"), this);
    VXP_ShipPart->setObjectName(QStringLiteral("VXP_ShipPart"));

    cmbShipName = new TypingCombo(this);
    cmbShipName->setObjectName(QStringLiteral("cmbShipName"));
    // As long as the flag: the reports print the name whole.
    LengthLimit::apply(cmbShipName->lineEdit(), 50);
    cmbShipName->setMaxVisibleItems(15);

    dcbPortOfRegistry = new DataCombo(this);
    dcbPortOfRegistry->setObjectName(QStringLiteral("dcbPortOfRegistry"));

    // The last argument limits characters, not the value, and a decimal point counts too. With 6,
    // txtLBP takes 123.45 whole, while 1234.56 is cut to 1234.5. Text set by code is cut in the
    // same way.
    txtCallSign = makeBox(this, "txtCallSign", 10);
    txtFlag = makeBox(this, "txtFlag", 50);
    txtOfficialNo = makeBox(this, "txtOfficialNo", 10);
    txtIMONo = makeBox(this, "txtIMONo", 10);
    txtSummerDraft = makeBox(this, "txtSummerDraft", 7);
    txtSummerDeadweight = makeBox(this, "txtSummerDeadweight", 10);
    txtGrossTonnage = makeBox(this, "txtGrossTonnage", 8);
    txtNetTonnage = makeBox(this, "txtNetTonnage", 8);
    txtLBP = makeBox(this, "txtLBP", 6);
    txtLOA = makeBox(this, "txtLOA", 6);
    txtBreadth = makeBox(this, "txtBreadth", 7);
    txtFwdX = makeBox(this, "txtFwdX", 8);
    txtMidX = makeBox(this, "txtMidX", 8);
    txtAftX = makeBox(this, "txtAftX", 8);
    txtLightShip = makeBox(this, "txtLightShip", 11);

    // Two columns of caption, field and unit.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // name only forms the labels' object names, while caption is what the user sees. A null unit
    // means that no unit label is made.
    struct Row {
        QWidget* field;
        const char* name;
        const char* caption;
        const char* unit;
    };
    // The position in the array is the grid row, so moving an entry moves its field on screen; the
    // tab order below is a separate list and must be changed with it.
    const Row left[] = {
        {cmbShipName, "ShipName", "Ship Name", nullptr},
        {txtCallSign, "CallSign", "Call Sign", nullptr},
        {dcbPortOfRegistry, "PortOfRegistry", "Port Of Registry", nullptr},
        {txtFlag, "Flag", "Flag", nullptr},
        {txtOfficialNo, "OfficialNo", "Official No.", nullptr},
        {txtIMONo, "IMONo", "IMO No.", nullptr},
        {txtSummerDraft, "SummerDraft", "Summer Draft", "m"},
        {txtSummerDeadweight, "SummerDeadweight", "Summer Deadweight", "MT"},
    };
    const Row right[] = {
        {txtGrossTonnage, "GrossTonnage", "Gross Tonnage", nullptr},
        {txtNetTonnage, "NetTonnage", "Net Tonnage", nullptr},
        {txtLBP, "LBP", "LBP", "m"},
        {txtLOA, "LOA", "LOA", "m"},
        {txtBreadth, "Breadth", "Breadth", "m"},
        {txtFwdX, "FwdX", "Fwd-X", "m"},
        {txtMidX, "MidX", "Mid-X", "m"},
        {txtAftX, "AftX", "Aft-X", "m"},
        {txtLightShip, "LightShip", "Light Ship", "MT"},
    };
    // Each block takes three grid columns from its start column: caption, field, unit. Starting at
    // 0 it fills 0 to 2 and starting at 4 it fills 4 to 6, which leaves column 3 as the gap
    // between them.
    auto place = [&](const Row* rows, int count, int column) {
        for (int i = 0; i < count; ++i) {
            const Row& r = rows[i];
            auto* caption = makeLabel(this, QStringLiteral("lbl") + QLatin1String(r.name), QString::fromLatin1(r.caption));
            caption->setBuddy(r.field);
            grid->addWidget(caption, i, column);
            grid->addWidget(r.field, i, column + 1);
            if (r.unit)
                grid->addWidget(makeLabel(this, QStringLiteral("lblUnit") + QLatin1String(r.name), QString::fromLatin1(r.unit)),
                                i, column + 2);
        }
    };
    place(left, static_cast<int>(std::size(left)), 0);
    place(right, static_cast<int>(std::size(right)), 4);
    // Columns 2 and 6 hold the units, and column 3 is the empty gap, which would collapse without
    // a minimum width.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnMinimumWidth(3, 16);
    grid->setColumnMinimumWidth(6, 24);
    // Only the two field columns stretch, so spare width goes to them at about 3 to 2 and the
    // captions and units stay narrow.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(5, 2);
    cmbShipName->setMinimumWidth(220);
    dcbPortOfRegistry->setMinimumWidth(220);
    for (QLineEdit* box : {txtOfficialNo, txtIMONo, txtSummerDraft, txtSummerDeadweight, txtGrossTonnage, txtNetTonnage,
                           txtLBP, txtLOA, txtBreadth, txtFwdX, txtMidX, txtAftX, txtLightShip})
        box->setAlignment(Qt::AlignRight);

    auto* legend = new QGroupBox(QStringLiteral("Legend"), this);
    legend->setObjectName(QStringLiteral("fraLegend"));
    auto* legendLayout = new QVBoxLayout(legend);
    legendLayout->addWidget(makeLabel(legend, QStringLiteral("lblLegendNew"), QStringLiteral("Ctrl-N : Add new record")));
    legendLayout->addWidget(makeLabel(legend, QStringLiteral("lblLegendSave"), QStringLiteral("Ctrl-S : Save record")));
    legendLayout->addWidget(makeLabel(legend, QStringLiteral("lblLegendClose"), QStringLiteral("Ctrl-F4 : Close window")));

    auto* hint = makeLabel(this, QStringLiteral("lblPortHint"),
                           QStringLiteral("To add new port select  Ship Data  -> Port from main menu."));
    hint->setWordWrap(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(legend);
    bottom->addSpacing(16);
    // The stretch of 1 gives the hint the width the legend leaves, and its text wraps within that.
    bottom->addWidget(hint, 1, Qt::AlignBottom);

    sb1 = new PanelStatusBar(1, this);
    sb1->setObjectName(QStringLiteral("sb1"));
    sb1->setPanelText(1, QStringLiteral("  m :  Metres                MT :  Metric Tonnes"));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 6);
    body->setSpacing(12);
    body->addLayout(grid);
    body->addLayout(bottom);

    // Constructed on the window, this becomes its layout. Its zero margins let the caption and
    // status bar reach the edges, while body keeps its own margins and takes the spare height.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(VXP_ShipPart);
    outer->addLayout(body, 1);
    outer->addWidget(sb1);

    QWidget* order[] = {cmbShipName, txtCallSign, dcbPortOfRegistry, txtFlag, txtOfficialNo, txtIMONo,
                        txtSummerDraft, txtSummerDeadweight, txtGrossTonnage, txtNetTonnage, txtLBP,
                        txtLOA, txtBreadth, txtFwdX, txtMidX, txtAftX, txtLightShip};
    // Each call links one pair, so the pairs must run from first to last. Without this, Tab would
    // follow creation order and reach the port before the call sign.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace hg
