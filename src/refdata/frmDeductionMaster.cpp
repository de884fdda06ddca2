#include "frmDeductionMaster.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

#include "DataList.h"
#include "DbError.h"
#include "MdiFrame.h"
#include "MsgBox.h"
#include "XPCaption.h"
#include "mdlGlobalDeclarations.h"

using namespace hg;

namespace {

const QString kTitle = QStringLiteral("HullGaugeVex");
const QString kContactUs = QStringLiteral("\n\nPlease contact us with the error no. on the titlebar of this dialog box.");
const QString kNewMask = QStringLiteral("011111011");
const QString kPickedMask = QStringLiteral("111111111");
const QString kTypeHint = QStringLiteral("Type the new Item name and press Enter to save it");
const QString kUpdateHint = QStringLiteral("You can update the Item name and press Enter to store it");
const QString kDeleteHint = QStringLiteral("You can press the Delete key to delete this record");

}  // namespace

frmDeductionMaster::frmDeductionMaster(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDeductionMaster"));
    setWindowTitle(QStringLiteral("Deductables Master"));
    buildControls();
    Form_Load();
}

frmDeductionMaster::~frmDeductionMaster() = default;

void frmDeductionMaster::buildControls()
{
    VXP_DeductionMaster = new XPCaption(QStringLiteral("Deductables Master"), this);
    VXP_DeductionMaster->setObjectName(QStringLiteral("VXP_DeductionMaster"));

    auto* heading = new QLabel(QStringLiteral("Add/Edit or Delete Items"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* items = new QGroupBox(QStringLiteral("Item Names"), this);
    dlstItemMaster = new DataList(items);
    dlstItemMaster->setObjectName(QStringLiteral("dlstItemMaster"));
    auto* itemsLayout = new QVBoxLayout(items);
    itemsLayout->addWidget(dlstItemMaster);

    txtItemName = new QLineEdit(this);
    txtItemName->setObjectName(QStringLiteral("txtItemName"));
    auto* itemRow = new QHBoxLayout;
    itemRow->addWidget(new QLabel(QStringLiteral("Item Name:"), this));
    itemRow->addWidget(txtItemName, 1);

    auto* legend = new QGroupBox(QStringLiteral("Legend"), this);
    auto* legendLayout = new QVBoxLayout(legend);
    for (const char* line : {"Press Ctrl-N : To add a new record", "Press Ctrl-S : To save a record",
                             "Press Del : To delete a record", "Press Ctrl-P : To print a record",
                             "Press Ctrl-F4 : To close this form"})
        legendLayout->addWidget(new QLabel(QString::fromLatin1(line), legend));

    sb1 = new QStatusBar(this);
    sb1->setObjectName(QStringLiteral("sb1"));
    sb1->setSizeGripEnabled(false);
    sb1->addWidget(new QLabel(QStringLiteral("Use the icons on the toolbar for adding/editing or deleting Items"), sb1), 1);

    auto* right = new QVBoxLayout;
    right->addLayout(itemRow);
    right->addStretch(1);
    right->addWidget(legend);
    auto* body = new QHBoxLayout;
    body->addWidget(items, 2);
    body->addLayout(right, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(VXP_DeductionMaster);
    layout->addWidget(heading);
    layout->addLayout(body, 1);
    layout->addWidget(sb1);
    resize(560, 340);

    setTabOrder(dlstItemMaster, txtItemName);
    setTabOrder(txtItemName, dlstItemMaster);
    txtItemName->installEventFilter(this);
    dlstItemMaster->installEventFilter(this);
    // Delete pressed with no control focused reaches the window itself.
    setFocusPolicy(Qt::ClickFocus);
    txtItemName->setFocus();

    connect(dlstItemMaster, &QListWidget::itemClicked, this, [this] { dlstItemMaster_Click(); });
    connect(dlstItemMaster, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) dlstItemMaster_Click();
    });
}

void frmDeductionMaster::Form_Load()
{
    // A failure here ends the opening quietly; the window stays with what was set up.
    try {
        adcDeductionMaster.setConnectionString(gcnDatabase.connectionString());
        adcDeductionMaster.setRecordSource(QStringLiteral("DeductionMaster"));
        adcDeductionMaster.refresh();
        dlstItemMaster->setRowSource(adcDeductionMaster.recordset(), QStringLiteral("ItemName"), QStringLiteral("ItemID"));
        setHint(kTypeHint);
        m_editMode = 0;
        setMask(kNewMask);
    } catch (...) {
    }
}

void frmDeductionMaster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        CenterForm(this);
    }
}

void frmDeductionMaster::Form_Activate()
{
    if (MdiFrame* frame = mainFrame()) frame->SetMDIToolbar(m_toolbarMask);
    setHint(QString());
}

void frmDeductionMaster::setMask(const QString& mask)
{
    m_toolbarMask = mask;
    if (MdiFrame* frame = mainFrame()) frame->SetMDIToolbar(mask);
}

void frmDeductionMaster::setHint(const QString& hint)
{
    if (MdiFrame* frame = mainFrame()) frame->setStatusPanelText(1, hint);
}

// New mode: Save adds, Delete has nothing picked, and the list shows no pick.
void frmDeductionMaster::leaveEditMode()
{
    m_editMode = 0;
    m_pickedId = QVariant();
    const QSignalBlocker block(dlstItemMaster);
    dlstItemMaster->setCurrentRow(-1);
}

bool frmDeductionMaster::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == dlstItemMaster)
            setHint(kDeleteHint);
        else if (watched == txtItemName)
            setHint(txtItemName->text().trimmed().isEmpty() ? kTypeHint : kUpdateHint);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtItemName) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                RSave();
                return true;
            }
            // The box still gets its Delete afterwards, as it would erase a character.
            if (key->key() == Qt::Key_Delete) RDelete();
        } else if (watched == dlstItemMaster && key->key() == Qt::Key_Delete) {
            RDelete();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmDeductionMaster::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        RDelete();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmDeductionMaster::dlstItemMaster_Click()
{
    const QVariant id = dlstItemMaster->boundValue();
    Recordset& rs = adcDeductionMaster.recordset();
    if (!id.isValid() || !rs.isOpen()) return;
    try {
        if (!rs.find(QStringLiteral("ItemID"), FindOp::Equal, id, FindStart::First)) return;
        m_editMode = 1;
        m_pickedId = id;
        setMask(kPickedMask);
        txtItemName->setText(rs.text(QStringLiteral("ItemName")));
    } catch (const DbError&) {
    }
}

int frmDeductionMaster::RNew()
{
    leaveEditMode();
    setMask(kNewMask);
    txtItemName->clear();
    txtItemName->setFocus();
    return 1;
}

int frmDeductionMaster::RSave()
{
    Recordset& rs = adcDeductionMaster.recordset();
    try {
        if (txtItemName->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Please enter item name"), vbExclamation + vbOKOnly, kTitle);
            leaveEditMode();
            return 0;
        }
        const bool updating = m_editMode == 1;
        const int answer = MsgBox(updating ? QStringLiteral("Are you sure to update the current record ?")
                                           : QStringLiteral("Are you sure you want to add a new record ?"),
                                  vbYesNoCancel + vbQuestion, kTitle);
        if (answer == vbNo) return 0;
        if (answer == vbCancel) {
            if (rs.isOpen() && rs.isEditing()) rs.cancelUpdate();
            leaveEditMode();
            return 0;
        }
        if (updating) {
            if (!rs.find(QStringLiteral("ItemID"), FindOp::Equal, m_pickedId, FindStart::First))
                throw DbError(dberr::kNoCurrentRecord, QStringLiteral("The picked item is no longer in the list."));
        } else {
            rs.addNew();
        }
        rs.setValue(QStringLiteral("ItemName"), txtItemName->text().trimmed());
        rs.update();
        rs.requery();
        dlstItemMaster->refill();
        txtItemName->clear();
        MsgBox(updating ? QStringLiteral("One record has been updated successfully.")
                        : QStringLiteral("One record has been added successfully."),
               vbExclamation + vbOKOnly, kTitle);
        leaveEditMode();
        return 1;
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
}

int frmDeductionMaster::RDelete()
{
    // Only the item picked in the list and shown in the box is ever deleted.
    if (m_editMode != 1 || !m_pickedId.isValid()) {
        MsgBox(QStringLiteral("Please select the item to delete in the list."), vbExclamation + vbOKOnly, kTitle);
        return 0;
    }
    if (MsgBox(QStringLiteral("Are you sure to delete the current record ?"), vbYesNo + vbQuestion + vbDefaultButton1,
               kTitle) != vbYes)
        return 0;
    try {
        Recordset& rs = adcDeductionMaster.recordset();
        if (!rs.find(QStringLiteral("ItemID"), FindOp::Equal, m_pickedId, FindStart::First))
            throw DbError(dberr::kNoCurrentRecord, QStringLiteral("The picked item is no longer in the list."));
        // Refused while drafts still hold quantities of the item.
        rs.deleteCurrent();
        rs.requery();
        rs.sort(QStringLiteral("ItemName"));
        dlstItemMaster->refill();
        txtItemName->clear();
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

void frmDeductionMaster::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    event->accept();
}

void frmDeductionMaster::Form_Unload() { DataEntryWindowClosed(this, true); }
