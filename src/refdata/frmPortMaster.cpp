/*
 * Builds the window for the ports and supplies what its base class DataListWindow works with: the
 * query and texts, the reading and writing of a row, and the toolbar commands. A port picked in
 * the list goes through pickListedRow, while showRow and writeRow carry a port between the
 * recordset and the three boxes. RSave decides by a check and a question whether writeAndRefill
 * runs. The list must exist before Form_Load opens the data control on it, so the constructor
 * builds the controls first.
 */
#include "frmPortMaster.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

#include "DataList.h"
#include "EnterAsTab.h"
#include "MsgBox.h"
#include "TextFromStart.h"
#include "XPCaption.h"

using namespace hg;

namespace {

const QString kNewMask = QStringLiteral("011001011");
const QString kTypeHint = QStringLiteral("Type the new Port name and press Enter to save it");

}  // namespace

// adcPort is a member and is constructed after the base class, so the base constructor may take a
// reference to it but must not use it yet. The data control is opened later, in Form_Load.
frmPortMaster::frmPortMaster(QWidget* parent)
    : DataListWindow({kNewMask, QStringLiteral("111001111"), QStringLiteral("PortID"), QStringLiteral("PortName"),
                      QStringLiteral("PortName"), QStringLiteral("The picked port is no longer in the list."),
                      QStringLiteral("this port"), QStringLiteral("Please pick the port in the list again."),
                      QStringLiteral("Save changes to the current port ?")},
                     adcPort, parent)
{
    setObjectName(QStringLiteral("frmPortMaster"));
    setWindowTitle(QStringLiteral("Port Master"));
    buildControls();
    TextFromStart::watchAll(this);
    Form_Load();
}

frmPortMaster::~frmPortMaster() = default;

void frmPortMaster::buildControls()
{
    VXP_PortMaster = new XPCaption(QStringLiteral("Port Master"), this);
    VXP_PortMaster->setObjectName(QStringLiteral("VXP_PortMaster"));

    auto* heading = new QLabel(QStringLiteral("Add/Edit or Delete Ports"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* ports = new QGroupBox(QStringLiteral("Ports"), this);
    dlstPortMaster = new DataList(ports);
    dlstPortMaster->setObjectName(QStringLiteral("dlstPortMaster"));
    auto* portsLayout = new QVBoxLayout(ports);
    portsLayout->addWidget(dlstPortMaster);

    txtPortName = new QLineEdit(this);
    txtPortName->setObjectName(QStringLiteral("txtPortName"));
    // The limits count characters: 50 for the name, 15 for the city and 15 for the country. Qt
    // cuts longer text, whether it is typed or set by showRow.
    txtPortName->setMaxLength(50);
    txtCity = new QLineEdit(this);
    txtCity->setObjectName(QStringLiteral("txtCity"));
    txtCity->setMaxLength(15);
    txtCountry = new QLineEdit(this);
    txtCountry->setObjectName(QStringLiteral("txtCountry"));
    txtCountry->setMaxLength(15);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Port Name"), txtPortName);
    boxes->addRow(QStringLiteral("City"), txtCity);
    boxes->addRow(QStringLiteral("Country"), txtCountry);

    auto* legend = new QGroupBox(QStringLiteral("Legend"), this);
    auto* legendLayout = new QVBoxLayout(legend);
    for (const char* line : {"Ctrl-N   :  Add new record", "Ctrl-S   :  Save record", "Del      :  Delete selected port",
                             "Ctrl-F4 :  Close window"})
        legendLayout->addWidget(new QLabel(QString::fromLatin1(line), legend));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(QStringLiteral("Use the icons on the toolbar for adding/editing or deleting Ports"), StatusBar1), 1);

    auto* right = new QVBoxLayout;
    right->addLayout(boxes);
    right->addStretch(1);
    right->addWidget(legend);
    auto* grid = new QGridLayout;
    grid->addWidget(ports, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(VXP_PortMaster);
    layout->addWidget(heading);
    layout->addLayout(grid, 1);
    layout->addWidget(StatusBar1);
    resize(560, 340);

    // The boxes come first: a new port is typed straight away.
    setTabOrder(dlstPortMaster, txtPortName);
    setTabOrder(txtPortName, txtCity);
    setTabOrder(txtCity, txtCountry);
    // Closes the ring, so Tab from the country box reaches the list and then the name again.
    setTabOrder(txtCountry, dlstPortMaster);
    // These four feed eventFilter, which sets the status hints and catches Delete in the list. The
    // casts give the braced list one element type.
    for (QWidget* w : {static_cast<QWidget*>(txtPortName), static_cast<QWidget*>(txtCity),
                       static_cast<QWidget*>(txtCountry), static_cast<QWidget*>(dlstPortMaster)})
        w->installEventFilter(this);
    // The window sees every key first: Enter moves on like Tab.
    EnterAsTab::install(this);
    txtPortName->setFocus();

    // A click on the row already current changes no row, and moving by keyboard makes no click, so
    // both signals are needed. A click on another row raises both and runs the handler twice.
    connect(dlstPortMaster, &QListWidget::itemClicked, this, [this] { dlstPortMaster_Click(); });
    connect(dlstPortMaster, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that there is no current row, as when the list is emptied.
        if (row >= 0) dlstPortMaster_Click();
    });
}

// Catches any exception, so a database failure is told in a message and the window still opens.
void frmPortMaster::Form_Load()
{
    try {
        openDataControl(dlstPortMaster, QStringLiteral("SELECT * FROM Port ORDER BY PortName"));
        m_editMode = 0;
        setMask(kNewMask);
    } catch (...) {
        MsgBox(QStringLiteral("A serious internal error has occured.") + kContactUs, vbExclamation + vbOKOnly,
               QStringLiteral("HullGaugeVex-10014"));
    }
}

void frmPortMaster::clearBoxes()
{
    txtPortName->clear();
    txtCity->clear();
    txtCountry->clear();
}

QStringList frmPortMaster::boxTexts() const { return {txtPortName->text(), txtCity->text(), txtCountry->text()}; }

// The name is the one box required. A name of spaces counts as empty, because writeRow trims it
// before storing.
bool frmPortMaster::readyToSave()
{
    if (!txtPortName->text().trimmed().isEmpty()) return true;
    MsgBox(QStringLiteral("Please enter port name"), vbExclamation + vbOKOnly, kTitle);
    return false;
}

// Events go on to the base class after the hint is set, except Delete in the list, which ends here
// so that the key has no second effect.
bool frmPortMaster::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == dlstPortMaster)
            setHint(kDeleteHint);
        else
            setHint(kTypeHint);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtCity) {
            setHint(kTypeHint);
        } else if (watched == dlstPortMaster && key->key() == Qt::Key_Delete) {
            RDelete();
            return true;
        }
    }
    return DataListWindow::eventFilter(watched, event);
}

void frmPortMaster::dlstPortMaster_Click() { pickListedRow(); }

void frmPortMaster::showRow(Recordset& rs)
{
    // A stored port without city or country shows an empty box.
    txtPortName->setText(rs.text(QStringLiteral("PortName")));
    txtCity->setText(rs.text(QStringLiteral("City")));
    txtCountry->setText(rs.text(QStringLiteral("Country")));
}

void frmPortMaster::writeRow(Recordset& rs)
{
    rs.setValue(QStringLiteral("PortName"), txtPortName->text().trimmed());
    rs.setValue(QStringLiteral("City"), txtCity->text().trimmed());
    rs.setValue(QStringLiteral("Country"), txtCountry->text().trimmed());
}

int frmPortMaster::RNew()
{
    startNew();
    txtPortName->setFocus();
    return 1;
}

// Returns 0 for a missing name and for No or Cancel, otherwise what writeAndRefill or saveFailed
// returns. No leaves at once, with mode and focus untouched; after Cancel or a missing name the
// common end below still runs.
int frmPortMaster::RSave()
{
    int result = 0;
    try {
        if (readyToSave()) {
            const int answer = askSave();
            if (answer == vbNo) return 0;
            if (answer == vbCancel)
                cancelPendingChange();
            else
                result = writeAndRefill();
        }
    } catch (...) {
        return saveFailed();
    }
    // Whatever was typed stays, and a following Save adds it.
    leaveEditMode();
    txtPortName->setFocus();
    return result;
}

int frmPortMaster::RDelete()
{
    // The second button is made the default, so a stray Enter does not confirm the deletion.
    return deletePicked(QStringLiteral("Please select the port to delete in the list."),
                        QStringLiteral("Deletion of this port will also delete all the ships and drafts corresponding to it.\n\n"
                                       "Are you sure to delete the selected port ?"),
                        vbDefaultButton2);
}
