/*
 * Shows and edits the hydrostatic table of one ship at a time. Picking a ship sets CurrentShipID,
 * reads its rows into rsHDT and copies them as text into HDTArray, which the grid displays; a
 * separate entry row with a text box laid over it takes typed values. RSave() writes the array
 * back as a whole, and both it and RDelete() first check, inside the write transaction, that the
 * ship still exists and that its stored rows still match rsHDT. IsDirty, IsCellChanged and
 * IsRowPending record what is unsaved, and they decide what is asked when the ship changes or the
 * window closes.
 */
#include "frmHDT.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QVBoxLayout>

#include "ChangedElsewhere.h"
#include "DataCombo.h"
#include "DataGrid.h"
#include "DbError.h"
#include "FlexGrid.h"
#include "HdtColumn.h"
#include "LeaveValidation.h"
#include "LoadFailure.h"
#include "MdiFrame.h"
#include "MsgBox.h"
#include "RowAsRead.h"
#include "SourceFailure.h"
#include "TextFromStart.h"
#include "UnsavedChanges.h"
#include "WriteTransaction.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

namespace {
const QString kTitle = QStringLiteral("HullGaugeVex");
const QString kSaveQuestion = QStringLiteral("Save changes to the Hydrostatic data ?");
const QString kSaveFailed = QStringLiteral("A serious error has occured while saving the current record.");
const QString kDeleteFailed = QStringLiteral(
    "An internal error has occured while deleting the Hydrostatic data for the current ship.\n\n"
    "Please contact us with the error no. on the titlebar of this dialog box.");
// Used to read the table and again in tableAsRead() to compare it. Sharing one text keeps the
// columns and the row order alike, without which equal tables could look different.
const QString kTableSql = QStringLiteral("SELECT ShipID, TMD, Displacement, TPC, MCTC, LCB, LCF, KM, KB FROM HydrostaticDataTable "
                                         "WHERE ShipID = ? ORDER BY TMD");

QString changedElsewhere(const QString& notDone)
{
    return ChangedElsewhere::words(QStringLiteral("the Hydrostatic data of this ship"), false, notDone,
                                   QStringLiteral("To see it as it is stored, pick another ship and then this one again, or "
                                                  "open the window again."));
}

// Null becomes an empty text, and RSave() turns an empty cell back into null, so a missing value
// is not stored as 0.
QString storedText(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return QString();
    if (v.metaType().id() == QMetaType::Double) return Decimal::fromDouble(v.toDouble()).toString();
    if (v.metaType().id() == QMetaType::LongLong || v.metaType().id() == QMetaType::Int)
        return QString::number(v.toLongLong());
    return v.toString();
}

QLineEdit* lockedBox(const QString& name, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // A limit of 0 leaves the line edit's own default in place. With a limit of 10, a stored text
    // of 12 characters shows its first 10.
    if (maxLength > 0) box->setMaxLength(maxLength);
    return box;
}
}  // namespace

// buildUi() comes first because Form_Load() picks a ship, and that reaches dcbShipName_Change()
// through the connection made in buildUi().
frmHDT::frmHDT(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmHDT"));
    setWindowTitle(QStringLiteral("Hydrostatic Data Table"));
    buildUi();
    TextFromStart::watchAll(this);
    Form_Load();
}

frmHDT::~frmHDT() = default;

void frmHDT::buildUi()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    vxpHDT = new QLabel(QStringLiteral("Hydrostatic Data Table"), this);
    vxpHDT->setObjectName(QStringLiteral("vxpHDT"));
    QFont captionFont = vxpHDT->font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(captionFont.pointSizeF() * 1.2);
    vxpHDT->setFont(captionFont);
    vxpHDT->setContentsMargins(8, 6, 8, 6);
    vxpHDT->setAutoFillBackground(true);
    vxpHDT->setBackgroundRole(QPalette::Mid);
    outer->addWidget(vxpHDT);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 4);
    outer->addLayout(body, 1);

    auto* particulars = new QGridLayout;
    dcbShipName = new DataCombo(this);
    dcbShipName->setObjectName(QStringLiteral("dcbShipName"));
    dcbShipName->setMinimumWidth(220);
    txtCallSign = lockedBox(QStringLiteral("txtCallSign"), 10, this);
    txtPortOfRegistry = lockedBox(QStringLiteral("txtPortOfRegistry"), 0, this);
    txtFlag = lockedBox(QStringLiteral("txtFlag"), 50, this);
    txtOfficialNo = lockedBox(QStringLiteral("txtOfficialNo"), 10, this);
    txtIMONo = lockedBox(QStringLiteral("txtIMONo"), 10, this);
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    particulars->addWidget(label(QStringLiteral("Ship Name")), 0, 0);
    particulars->addWidget(dcbShipName, 0, 1, 1, 3);
    particulars->addWidget(label(QStringLiteral("Call Sign")), 1, 0);
    particulars->addWidget(txtCallSign, 1, 1);
    particulars->addWidget(label(QStringLiteral("Port Of Registry")), 1, 2);
    particulars->addWidget(txtPortOfRegistry, 1, 3);
    particulars->addWidget(label(QStringLiteral("Flag")), 2, 0);
    particulars->addWidget(txtFlag, 2, 1);
    particulars->addWidget(label(QStringLiteral("Official No.")), 2, 2);
    particulars->addWidget(txtOfficialNo, 2, 3);
    particulars->addWidget(label(QStringLiteral("IMO No.")), 3, 0);
    particulars->addWidget(txtIMONo, 3, 1);
    body->addLayout(particulars);
    body->addWidget(label(QStringLiteral("To add new ship select  Ship Data -> Ship Particulars from main menu.")));

    QStringList captions;
    // The loop index is the column number in HdtColumn, in the grid and in HDTArray alike; the
    // three have to stay in step.
    for (int c = 0; c < HdtColumn::kCount; ++c) captions << HdtColumn::at(c).caption;
    tdbHDT = new DataGrid(this);
    tdbHDT->setObjectName(QStringLiteral("tdbHDT"));
    // The grid is given the address of the array, a member of this window. That is why
    // fillTableFromRecordset() and showEmptyTable() call refresh() after changing it.
    tdbHDT->setArray(&HDTArray);
    tdbHDT->setCaptions(captions);
    tdbHDT->verticalHeader()->hide();
    for (int c = 0; c < HdtColumn::kCount; ++c) tdbHDT->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);

    fgrdInsertHD = new FlexGrid(this);
    fgrdInsertHD->setObjectName(QStringLiteral("fgrdInsertHD"));
    fgrdInsertHD->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgrdInsertHD->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* tables = new QVBoxLayout;
    tables->setSpacing(2);
    tables->addWidget(tdbHDT, 1);
    tables->addWidget(fgrdInsertHD);
    auto* tableRow = new QHBoxLayout;
    tableRow->addLayout(tables);

    auto* legend = new QVBoxLayout;
    auto* legendTitle = label(QStringLiteral("Legend"));
    QFont bold = legendTitle->font();
    bold.setBold(true);
    legendTitle->setFont(bold);
    legend->addWidget(legendTitle);
    for (const char* line : {"Ctrl-N : Add new row", "Ctrl-S : Save table", "Del : Delete a table row", "Ctrl-F4 : Close window"})
        legend->addWidget(label(QString::fromLatin1(line)));
    legend->addStretch(1);
    tableRow->addLayout(legend);
    body->addLayout(tableRow, 1);

    // This box is in no layout: layEditor() places it, called through keepLaidOver() and from
    // showEvent().
    txtGridTextbox = new QLineEdit(this);
    txtGridTextbox->setObjectName(QStringLiteral("txtGridTextbox"));
    txtGridTextbox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtGridTextbox->setFrame(false);

    sbHDT = new QStatusBar(this);
    sbHDT->setObjectName(QStringLiteral("sbHDT"));
    sbHDT->setSizeGripEnabled(false);
    sbHDTPanel1 = new QLabel(QStringLiteral("You can view Hydrostatic Data for a particular ship from here"), sbHDT);
    sbHDTPanel1->setObjectName(QStringLiteral("sbHDTPanel1"));
    sbHDT->addWidget(sbHDTPanel1, 1);
    outer->addWidget(sbHDT);

    setTabOrder(dcbShipName, txtGridTextbox);

    connect(dcbShipName, &DataCombo::changed, this, [this] { dcbShipName_Change(); });
    dcbShipName->installEventFilter(this);
    // The line edit inside the combo receives the typed keys itself, so a filter on the combo
    // alone would miss Ctrl-F4 there. lineEdit() is null for a combo that cannot be edited.
    if (dcbShipName->lineEdit()) dcbShipName->lineEdit()->installEventFilter(this);
    connect(fgrdInsertHD, &FlexGrid::enterCell, this, [this] { fgrdInsertHD_EnterCell(); });
    connect(fgrdInsertHD, &FlexGrid::leaveCell, this, [this] { fgrdInsertHD_LeaveCell(); });
    // A value that fails validation stops the move to another cell, so the text stays under the
    // editor that can correct it. The same check runs when the focus leaves the box.
    fgrdInsertHD->setMoveGuard([this] {
        bool cancel = false;
        txtGridTextbox_Validate(cancel);
        return !cancel;
    });
    fgrdInsertHD->keepLaidOver([this] { layEditor(); });
    txtGridTextbox->installEventFilter(this);
    LeaveValidation::attach(txtGridTextbox, [this](bool& cancel) { txtGridTextbox_Validate(cancel); });
    connect(tdbHDT, &DataGrid::requestRowEdit, this, [this] { tdbHDT->postMessage(1); });
    connect(tdbHDT, &DataGrid::postEvent, this, [this](int m) { tdbHDT_PostEvent(m); });
    connect(tdbHDT, &DataGrid::keyDown, this, [this](int key, Qt::KeyboardModifiers) { tdbHDT_KeyDown(key); });
}

void frmHDT::Form_Load()
{
    // While this is set, dcbShipName_Change() loads the ship without the save question and without
    // the test for the ship already shown.
    IsOpening = true;
    ToolbarMask = QStringLiteral("110000001");
    InitEntryGrid();
    showEmptyTable();
    // Runs after the entry grid and the empty table are set up, since picking the first ship fills
    // the table at once. The flags are cleared below it, so the window opens with nothing unsaved.
    OpenShipList();
    IsRowPending = false;
    IsCellChanged = false;
    IsDirty = false;
    IsOpening = false;
}

void frmHDT::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred on the first showing alone, so a window the user has moved stays where it was put.
    // The editor is laid out again at each showing.
    if (!m_centred) {
        m_centred = true;
        CenterForm(this);
    }
    layEditor();
}

// Only the picked ship's rows are read: the window's cost then stays that of one table, however
// many ships the database holds.
void frmHDT::OpenHydrostaticData()
{
    // The same recordset serves one ship after another. CurrentShipID has to be set before this
    // call, as it is the query's parameter.
    if (rsHDT.isOpen()) rsHDT.close();
    rsHDT.open(kTableSql, gcnDatabase, {CurrentShipID});
}

// Picking the first ship in the combo is what loads its table, by way of dcbShipName_Change().
// With no ship in the list nothing is picked, and reloadShipList() has already disabled the entry
// row.
void frmHDT::OpenShipList()
{
    if (!reloadShipList() || rsShip.recordCount() == 0) return;
    rsShip.moveFirst();
    dcbShipName->setBoundValue(rsShip.value(QStringLiteral("ShipID")));
}

// Returns true for an empty list as well; false means the read failed and the user has been told.
bool frmHDT::reloadShipList()
{
    try {
        if (rsShip.isOpen()) rsShip.close();
        // The left join keeps a ship that has no matching port. Its PortName is null and shows as
        // an empty box.
        rsShip.open(QStringLiteral("SELECT Ship.ShipID, Ship.ShipName, Ship.CallSign, Port.PortName, Ship.Flag, "
                                   "Ship.OfficialNo, Ship.IMONo FROM Ship LEFT JOIN Port ON Ship.PortOfRegistry = Port.PortID"),
                    gcnDatabase);
        // The combo shows ShipName and gives ShipID as its bound value.
        dcbShipName->setRowSource(rsShip, QStringLiteral("ShipName"), QStringLiteral("ShipID"));
        setEntryEnabled(rsShip.recordCount() > 0);
        return true;
    } catch (const DbError& e) {
        setEntryEnabled(false);
        MsgBox(loadFailureText(e, "frmHDT::OpenShipList"), vbCritical, kTitle);
        return false;
    }
}

void frmHDT::setEntryEnabled(bool enabled)
{
    fgrdInsertHD->setEnabled(enabled);
    txtGridTextbox->setEnabled(enabled);
}

// Settles the changes of the old ship first, then shows the new one. CurrentShipID changes between
// the two, because RSave() must still write under the old number.
void frmHDT::dcbShipName_Change()
{
    // Text that names no ship (typing in progress) and the ship already shown change nothing.
    if (m_revertingShip) return;
    const QVariant picked = dcbShipName->boundValue();
    if (!picked.isValid() || picked.isNull()) return;
    // If rsHDT is closed, picking the same ship again is let through and reads its table anew.
    if (!IsOpening && rsHDT.isOpen() && picked.toInt() == CurrentShipID) return;

    if (!IsOpening && IsDirty && MsgBox(kSaveQuestion, vbYesNo + vbQuestion, kTitle) == vbYes) {
        // Tells dropMissingShip(), should the save find the old ship gone, that another ship is
        // already being picked and the combo must be left alone.
        m_savingBeforeShipChange = true;
        const bool saved = RSave(false) == 1;
        m_savingBeforeShipChange = false;
        // The save the user asked for did not go through: stay on the ship, keep its changes. A
        // ship that no longer exists has left nothing to keep.
        if (!saved && IsDirty) {
            // Setting the combo back makes it report a change again; the flag ends that nested
            // call at the top of this method.
            m_revertingShip = true;
            dcbShipName->setBoundValue(CurrentShipID);
            m_revertingShip = false;
            return;
        }
    }
    CurrentShipID = picked.toInt();
    if (!rsShip.find(QStringLiteral("ShipID"), FindOp::Equal, CurrentShipID, FindStart::First)) return;
    txtPortOfRegistry->setText(storedText(rsShip.value(QStringLiteral("PortName"))));
    txtCallSign->setText(storedText(rsShip.value(QStringLiteral("CallSign"))));
    txtOfficialNo->setText(storedText(rsShip.value(QStringLiteral("OfficialNo"))));
    txtFlag->setText(storedText(rsShip.value(QStringLiteral("Flag"))));
    txtIMONo->setText(storedText(rsShip.value(QStringLiteral("IMONo"))));

    if (EditMode == 1) {
        ClearEntryRow();
        EditMode = 0;
    }
    try {
        OpenHydrostaticData();
        fillTableFromRecordset();
    } catch (const std::exception& e) {
        // After a failed read the old ship's rows must not stay on show under the new ship's name.
        showEmptyTable();
        MsgBox(loadFailureText(e, "frmHDT::OpenHydrostaticData"), vbCritical, kTitle);
    }
    // Filling the table is no edit by the user, so the new ship starts with nothing to save.
    IsDirty = false;
    IsCellChanged = false;

    QWidget* focus = QApplication::focusWidget();
    // The focus may sit in the combo's inner line edit, which is a child, hence isAncestorOf().
    // The Tab sent below moves the focus on as if the user had pressed it; with the focus
    // elsewhere nothing is sent.
    if (focus && (focus == dcbShipName || dcbShipName->isAncestorOf(focus))) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focus, &tab);
    }
}

void frmHDT::fillTableFromRecordset()
{
    RowCount = rsHDT.recordCount();
    if (RowCount == 0) {
        showEmptyTable();
        // Nothing stored for this ship: Delete would remove nothing.
        sendMask(QStringLiteral("110000001"));
        return;
    }
    // One row more than is stored, while RowCount counts the stored rows alone. With 3 rows the
    // array gets 4, rows 0 to 2 are filled here, and RSave() writes no row beyond RowCount.
    HDTArray.redim(RowCount + 1, HdtColumn::kCount);
    int fields[HdtColumn::kCount];
    // Field positions are looked up by name once, before the loop, so the order of columns in the
    // query does not matter here.
    for (int c = 0; c < HdtColumn::kCount; ++c) fields[c] = rsHDT.fieldIndex(HdtColumn::at(c).field);
    int r = 0;
    // The test on r keeps the loop inside the array even if the recordset yields more rows than it
    // counted.
    for (rsHDT.moveFirst(); !rsHDT.eof() && r < RowCount; rsHDT.moveNext(), ++r)
        for (int c = 0; c < HdtColumn::kCount; ++c) HDTArray.setValue(r, c, storedText(rsHDT.value(fields[c])));
    tdbHDT->refresh();
    sendMask(QStringLiteral("110000101"));
}

// One row remains in the array although RowCount is 0, so a save in this state inserts nothing.
void frmHDT::showEmptyTable()
{
    RowCount = 0;
    HDTArray.redim(1, HdtColumn::kCount);
    tdbHDT->refresh();
}

// The mask is remembered even without a main frame, because Form_Activate() sends it again when
// this window comes to the front.
void frmHDT::sendMask(const QString& mask)
{
    ToolbarMask = mask;
    if (MdiFrame* frame = mainFrame()) frame->SetMDIToolbar(mask);
}

void frmHDT::setStatusHint(const QString& text) { sbHDTPanel1->setText(text); }

void frmHDT::Form_Activate()
{
    if (MdiFrame* frame = mainFrame()) {
        frame->SetMDIToolbar(ToolbarMask);
        frame->setStatusPanelText(1, QString());
    }
}

// Returns 1 only when the table is stored. The value in the editor is validated and committed
// first, then a pending entry row is added, and after that the whole array replaces the ship's
// stored rows. With blnDispMsg false only the notice of success is left out; failures are still
// told.
int frmHDT::RSave(bool blnDispMsg)
{
    bool cancel = false;
    txtGridTextbox_Validate(cancel);
    // A refused value ends the save before anything has been committed or written.
    if (cancel) return 0;
    commitEditor();
    // An entry row emptied again (by a deleted row, or by hand) holds nothing to add.
    if (IsRowPending && isEntryRowEmpty()) IsRowPending = false;
    if (IsRowPending) {
        // An incomplete row ends the save with IsRowPending still set, so the row is not lost and
        // RClose() can tell it is waiting.
        if (!IsEntryRowComplete()) return 0;
        AddEntryRow();
        IsRowPending = false;
    } else if (!IsCellChanged && !IsDirty) {
        MsgBox(QStringLiteral("No data to save."), vbOKOnly + vbExclamation, kTitle);
        return 0;
    }

    // Told once the write lock is let go.
    bool gone = false;
    bool changed = false;
    try {
        WriteTransaction write(gcnDatabase);
        // Under the write lock: the ship and its rows are those shown, until the commit.
        gone = shipGone();
        changed = !gone && !tableAsRead();
        // Leaves the transaction before commit(). The handler goes by the two flags rather than by
        // the exception's type, and they must be set before this throw.
        if (gone || changed) throw ChangedElsewhere();
        // Rows are replaced as a whole, not updated one by one, so added, changed and removed rows
        // need no separate handling. The delete and the inserts belong to one transaction: without
        // it, a failing insert would leave the ship with part of its table.
        gcnDatabase.execute(QStringLiteral("DELETE FROM HydrostaticDataTable WHERE ShipID = ?"), {CurrentShipID});
        const QString insert = QStringLiteral("INSERT INTO HydrostaticDataTable (ShipID, TMD, Displacement, TPC, MCTC, "
                                              "LCB, LCF, KM, KB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int r = 0; r < RowCount; ++r) {
            QVariantList params{CurrentShipID};
            for (int c = 0; c < HdtColumn::kCount; ++c) {
                const QString text = HDTArray.value(r, c);
                const OptDecimal v = Decimal::parse(text);
                // A blank cell is stored as null, but a text that is no number stops the save,
                // since storing null for it would silently lose what was typed.
                if (!v && !text.trimmed().isEmpty())
                    throw DbError(dberr::kGeneralFailure, QStringLiteral("Type mismatch"));
                params << (v ? QVariant::fromValue(*v) : QVariant());
            }
            gcnDatabase.execute(insert, params);
        }
        write.commit();
    } catch (const std::exception& e) {
        // A relation refusing the rows means the ship is gone after all.
        const auto* error = dynamic_cast<const DbError*>(&e);
        // shipGone() is asked again here because a refused row alone does not prove that the ship
        // is missing.
        if (gone || (error && error->number() == dberr::kIntegrityViolation && shipGone())) {
            tellShipGone(QStringLiteral("its Hydrostatic data cannot be saved"));
            return 0;
        }
        if (changed) {
            MsgBox(withPlainCause(kSaveFailed, changedElsewhere(ChangedElsewhere::kNothingSaved)), vbOKOnly + vbExclamation, kTitle);
            return 0;
        }
        // The cause in plain words where there is one, else what the database said.
        const QString cause = plainCause(e);
        MsgBox(withPlainCause(kSaveFailed, !cause.isEmpty() ? cause : failureDescription(e)),
               vbOKOnly + vbExclamation, kTitle);
        return 0;
    }

    try {
        // tableAsRead() compares the database with rsHDT, so rsHDT has to take in the rows just
        // written; otherwise the next save would see them as a change made elsewhere.
        if (rsHDT.isOpen()) rsHDT.requery();
    } catch (const DbError&) {
        // The table is stored; the count below only picks the mask.
    }
    sendMask(rsHDT.isOpen() && rsHDT.recordCount() > 0 ? QStringLiteral("010000101") : QStringLiteral("010000001"));
    IsCellChanged = false;
    IsDirty = false;
    if (blnDispMsg)
        MsgBox(QStringLiteral("Hydrostatic Data Table for current ship has been updated successfully."), vbInformation, kTitle);
    return 1;
}

bool frmHDT::tableAsRead() { return RowAsRead::rowsOnFile(gcnDatabase, kTableSql, {CurrentShipID}, rsHDT); }

// An exact count of 0 is the proof wanted here, as the callers drop everything entered for the
// ship once this returns true.
bool frmHDT::shipGone()
{
    try {
        return gcnDatabase.scalar(QStringLiteral("SELECT count(*) FROM Ship WHERE ShipID = ?"), {CurrentShipID}).toInt() == 0;
    } catch (const DbError&) {
        // Not known to be gone: the write itself will tell.
        return false;
    }
}

// notDone completes the sentence after "so", for example "its Hydrostatic data cannot be saved".
// The name is looked up before dropMissingShip() reads the list again, because the ship is no
// longer in it afterwards.
void frmHDT::tellShipGone(const QString& notDone)
{
    QString name;
    if (rsShip.isOpen() && rsShip.find(QStringLiteral("ShipID"), FindOp::Equal, CurrentShipID, FindStart::First))
        name = rsShip.text(QStringLiteral("ShipName"));
    // Both texts go into one arg() call, which replaces the two markers in a single pass; with two
    // calls, a ship name containing "%2" would be filled in itself.
    MsgBox(QStringLiteral("The ship \"%1\" no longer exists in the database, so %2.\n\nIt has been removed from the ship list.")
               .arg(name, notDone),
           vbOKOnly + vbExclamation, kTitle);
    dropMissingShip();
}

// Clears whatever belongs to the ship. The cleared flags also tell RClose() and
// dcbShipName_Change() that a save returning 0 has nothing left to keep, so they can go on.
void frmHDT::dropMissingShip()
{
    // Its table has nowhere to go: nothing is left to save or to ask about.
    IsDirty = false;
    IsCellChanged = false;
    IsRowPending = false;
    ClearEntryRow();
    showEmptyTable();
    // With no current ship and rsHDT closed, the next pick cannot be mistaken for the ship already
    // shown.
    CurrentShipID = 0;
    if (rsHDT.isOpen()) rsHDT.close();
    for (QLineEdit* box : {txtCallSign, txtPortOfRegistry, txtFlag, txtOfficialNo, txtIMONo}) box->clear();
    sendMask(QStringLiteral("110000001"));
    // A ship being picked is shown next, and the list is read again once the combo has done
    // with the pick; otherwise the first ship left is shown.
    if (m_savingBeforeShipChange) {
        // Because this window is the context object, Qt drops the queued call if the window is
        // destroyed before it runs.
        QMetaObject::invokeMethod(this, [this] { reloadShipList(); }, Qt::QueuedConnection);
        return;
    }
    // The guard keeps the emptied text from being handled as a pick. If no ship is left, the combo
    // stays empty.
    m_revertingShip = true;
    dcbShipName->setText(QString());
    m_revertingShip = false;
    OpenShipList();
}

int frmHDT::RDelete()
{
    // The second button, No, is the default, so pressing Enter without reading deletes nothing.
    if (MsgBox(QStringLiteral("This action will permanently remove the Hydrostatic data table for the current ship.\n\n"
                              "Are you sure to continue ?"),
               vbYesNo + vbQuestion + vbDefaultButton2, kTitle) != vbYes)
        return 0;
    // Told once the write lock is let go.
    bool gone = false;
    bool changed = false;
    try {
        WriteTransaction write(gcnDatabase);
        // A ship deleted since it was shown has no rows left; rows entered or changed since
        // they were shown here stay.
        gone = shipGone();
        changed = !gone && !tableAsRead();
        // commit() is reached only when rows were really to be deleted. In the other two cases the
        // transaction ends without it, and the notices follow after the block.
        if (!gone && !changed) {
            // The ship shown, also while the combo holds a text that names no ship.
            gcnDatabase.execute(QStringLiteral("DELETE FROM HydrostaticDataTable WHERE ShipID = ?"), {CurrentShipID});
            write.commit();
        }
    } catch (const DbError& e) {
        MsgBox(withPlainCause(kDeleteFailed, e), vbCritical, QStringLiteral("HullGaugeVex-10019"));
        return 0;
    }
    if (changed) {
        MsgBox(withPlainCause(kDeleteFailed, changedElsewhere(ChangedElsewhere::kNothingDeleted)), vbCritical,
               QStringLiteral("HullGaugeVex-10019"));
        return 0;
    }
    if (gone) {
        tellShipGone(QStringLiteral("it has no Hydrostatic data left to delete"));
        return 0;
    }
    sendMask(QStringLiteral("110000001"));
    try {
        // Brings rsHDT in line with the emptied table, which the next save compares with the
        // database.
        if (rsHDT.isOpen()) rsHDT.requery();
    } catch (const DbError&) {
        // The table is deleted; the rows on show are emptied below all the same.
    }
    showEmptyTable();
    ClearEntryRow();
    IsDirty = false;
    IsCellChanged = false;
    return 1;
}

// Clears the entry row for a new one without touching the table or its unsaved changes. The mask
// depends on the rows in rsHDT, not on rows still waiting to be saved.
int frmHDT::RNew()
{
    sendMask(rsHDT.isOpen() && rsHDT.recordCount() > 0 ? QStringLiteral("010000101") : QStringLiteral("010000001"));
    EditMode = 0;
    ClearEntryRow();
    return 1;
}

// True lets the window close. A waiting entry row gets a question with Cancel; a table that is
// merely changed gets Yes and No, where No drops the changes.
bool frmHDT::RClose()
{
    // A complete entry row not added yet is offered as the port window offers its typing; a
    // ship that no longer exists has left nothing to save.
    if (entryRowWaiting())
        return settleUnsavedChanges(kSaveQuestion, [this] { return RSave(false) == 1 || (!IsDirty && !IsRowPending); });
    if (IsDirty && MsgBox(kSaveQuestion, vbYesNo + vbQuestion, kTitle) == vbYes) return RSave(false) == 1 || !IsDirty;
    return true;
}

void frmHDT::closeEvent(QCloseEvent* event)
{
    // Once closing has been agreed, a further close event asks nothing and does not report the
    // window closed a second time. After a refusal the flag stays false, so the next attempt asks
    // again.
    if (!m_unloaded) {
        // A save that was asked for and failed keeps the window, so no entered row is lost.
        if (!RClose()) {
            event->ignore();
            return;
        }
        m_unloaded = true;
        DataEntryWindowClosed(this);
    }
    event->accept();
}

void frmHDT::closeWindow()
{
    // Inside the main window this widget sits in an MDI subwindow, and closing that alone would
    // not be enough to reach the user's question if it bypassed closeEvent(); Qt closes the inner
    // widget with it, so the question is still asked.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
}

bool frmHDT::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtGridTextbox) {
        // No ship, no entry: keys that still reach the editor change nothing.
        if (!txtGridTextbox->isEnabled()) return QWidget::eventFilter(watched, event);
        // Selecting the whole value lets the next typed character replace it.
        if (event->type() == QEvent::FocusIn) txtGridTextbox->selectAll();
        // Keys that txtGridTextbox_KeyDown() reports as handled stop here; the others go on to the
        // box as normal typing.
        if (event->type() == QEvent::KeyPress && txtGridTextbox_KeyDown(static_cast<QKeyEvent*>(event)->key()))
            return true;
        return QWidget::eventFilter(watched, event);
    }
    if ((watched == dcbShipName || watched == dcbShipName->lineEdit()) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Caught before the combo or its line edit can use the key. closeWindow() goes through
        // closeEvent(), so unsaved changes are still asked about.
        if (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::ControlModifier)) {
            closeWindow();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace hg
