#include "frmPortMaster.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

#include "DataList.h"
#include "DbError.h"
#include "EnterAsTab.h"
#include "MdiFrame.h"
#include "MsgBox.h"
#include "XPCaption.h"
#include "mdlGlobalDeclarations.h"

using namespace hg;

namespace {

const QString kTitle = QStringLiteral("HullGaugeVex");
const QString kContactUs = QStringLiteral("\n\nPlease contact us with the error no. on the titlebar of this dialog box.");
const QString kNewMask = QStringLiteral("011001011");
const QString kPickedMask = QStringLiteral("111001111");
const QString kTypeHint = QStringLiteral("Type the new Port name and press Enter to save it");
const QString kDeleteHint = QStringLiteral("You can press the Delete key to delete this record");

}  // namespace

frmPortMaster::frmPortMaster(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPortMaster"));
    setWindowTitle(QStringLiteral("Port Master"));
    buildControls();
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
    setTabOrder(txtCountry, dlstPortMaster);
    for (QWidget* w : {static_cast<QWidget*>(txtPortName), static_cast<QWidget*>(txtCity),
                       static_cast<QWidget*>(txtCountry), static_cast<QWidget*>(dlstPortMaster)})
        w->installEventFilter(this);
    // The window sees every key first: Enter moves on like Tab.
    EnterAsTab::install(this);
    txtPortName->setFocus();

    connect(dlstPortMaster, &QListWidget::itemClicked, this, [this] { dlstPortMaster_Click(); });
    connect(dlstPortMaster, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) dlstPortMaster_Click();
    });
}

void frmPortMaster::Form_Load()
{
    try {
        adcPort.setConnectionString(gcnDatabase.connectionString());
        adcPort.setRecordSource(QStringLiteral("SELECT * FROM Port ORDER BY PortName"));
        adcPort.refresh();
        dlstPortMaster->setRowSource(adcPort.recordset(), QStringLiteral("PortName"), QStringLiteral("PortID"));
        m_editMode = 0;
        setMask(kNewMask);
    } catch (...) {
        MsgBox(QStringLiteral("A serious internal error has occured.") + kContactUs, vbExclamation + vbOKOnly,
               QStringLiteral("HullGaugeVex-10014"));
    }
}

void frmPortMaster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred once it sits in its frame window.
    if (!m_centred) {
        m_centred = true;
        CenterForm(this);
    }
}

void frmPortMaster::Form_Activate()
{
    if (MdiFrame* frame = mainFrame()) frame->SetMDIToolbar(m_toolbarMask);
    setHint(QString());
}

void frmPortMaster::setMask(const QString& mask)
{
    m_toolbarMask = mask;
    if (MdiFrame* frame = mainFrame()) frame->SetMDIToolbar(mask);
}

void frmPortMaster::setHint(const QString& hint)
{
    if (MdiFrame* frame = mainFrame()) frame->setStatusPanelText(1, hint);
}

// New mode: Save adds, Delete has nothing picked, and the list shows no pick.
void frmPortMaster::leaveEditMode()
{
    m_editMode = 0;
    m_pickedId = QVariant();
    const QSignalBlocker block(dlstPortMaster);
    dlstPortMaster->setCurrentRow(-1);
}

void frmPortMaster::clearBoxes()
{
    txtPortName->clear();
    txtCity->clear();
    txtCountry->clear();
}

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
    return QWidget::eventFilter(watched, event);
}

void frmPortMaster::dlstPortMaster_Click()
{
    const QVariant id = dlstPortMaster->boundValue();
    Recordset& rs = adcPort.recordset();
    if (!id.isValid() || !rs.isOpen()) return;
    try {
        if (!rs.find(QStringLiteral("PortID"), FindOp::Equal, id, FindStart::First)) return;
        m_editMode = 1;
        m_pickedId = id;
        setMask(kPickedMask);
        // A stored port without city or country shows an empty box.
        txtPortName->setText(rs.text(QStringLiteral("PortName")));
        txtCity->setText(rs.text(QStringLiteral("City")));
        txtCountry->setText(rs.text(QStringLiteral("Country")));
    } catch (const DbError&) {
        // The list and the recordset disagree only while they are refilled; nothing to show.
    }
}

int frmPortMaster::RNew()
{
    leaveEditMode();
    setMask(kNewMask);
    clearBoxes();
    txtPortName->setFocus();
    return 1;
}

int frmPortMaster::RSave()
{
    Recordset& rs = adcPort.recordset();
    int result = 0;
    try {
        if (txtPortName->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Please enter port name"), vbExclamation + vbOKOnly, kTitle);
        } else {
            const bool updating = m_editMode == 1;
            const int answer = MsgBox(updating ? QStringLiteral("Are you sure to update the current record ?")
                                               : QStringLiteral("Are you sure you want to add a new record ?"),
                                      vbYesNoCancel + vbQuestion, kTitle);
            if (answer == vbNo) return 0;
            if (answer == vbCancel) {
                if (rs.isOpen() && rs.isEditing()) rs.cancelUpdate();
            } else {
                if (updating) {
                    // The picked port, wherever the recordset stands now.
                    if (!rs.find(QStringLiteral("PortID"), FindOp::Equal, m_pickedId, FindStart::First))
                        throw DbError(dberr::kNoCurrentRecord, QStringLiteral("The picked port is no longer in the list."));
                } else {
                    rs.addNew();
                }
                rs.setValue(QStringLiteral("PortName"), txtPortName->text().trimmed());
                rs.setValue(QStringLiteral("City"), txtCity->text().trimmed());
                rs.setValue(QStringLiteral("Country"), txtCountry->text().trimmed());
                rs.update();
                rs.requery();
                dlstPortMaster->refill();
                clearBoxes();
                MsgBox(updating ? QStringLiteral("One record has been updated successfully.")
                                : QStringLiteral("One record has been added successfully."),
                       vbExclamation + vbOKOnly, kTitle);
                result = 1;
            }
        }
    } catch (...) {
        // A refused row is not left pending: the next move would try to write it again.
        try {
            if (rs.isOpen() && rs.isEditing()) rs.cancelUpdate();
        } catch (...) {
        }
        MsgBox(QStringLiteral("A serious error has occured while saving the current record.") + kContactUs,
               vbExclamation + vbOKOnly, QStringLiteral("HullGaugeVex-10016"));
        return 10016;
    }
    leaveEditMode();
    txtPortName->setFocus();
    return result;
}

int frmPortMaster::RDelete()
{
    // Only the port picked in the list and shown in the boxes is ever deleted.
    if (m_editMode != 1 || !m_pickedId.isValid()) {
        MsgBox(QStringLiteral("Please select the port to delete in the list."), vbExclamation + vbOKOnly, kTitle);
        return 0;
    }
    const int answer = MsgBox(QStringLiteral("Deletion of this port will also delete all the ships and drafts corresponding to it.\n\n"
                                             "Are you sure to delete the selected port ?"),
                              vbYesNo + vbQuestion + vbDefaultButton2, kTitle);
    if (answer != vbYes) return 0;
    try {
        Recordset& rs = adcPort.recordset();
        if (!rs.find(QStringLiteral("PortID"), FindOp::Equal, m_pickedId, FindStart::First))
            throw DbError(dberr::kNoCurrentRecord, QStringLiteral("The picked port is no longer in the list."));
        rs.deleteCurrent();
        rs.requery();
        rs.sort(QStringLiteral("PortName"));
        dlstPortMaster->refill();
        clearBoxes();
        MsgBox(QStringLiteral("One record has been deleted successfully."), vbExclamation + vbOKOnly, kTitle);
    } catch (...) {
        MsgBox(QStringLiteral("A serious error has occured while deleting the current record.") + kContactUs,
               vbExclamation + vbOKOnly, QStringLiteral("HullGaugeVex-10017"));
        return 10017;
    }
    leaveEditMode();
    setMask(kNewMask);
    return 1;
}

void frmPortMaster::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    event->accept();
}

void frmPortMaster::Form_Unload() { DataEntryWindowClosed(this, true); }
