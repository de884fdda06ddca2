// Opening, showing, change tracking, the record life cycle and closing of the ship window.
#include "frmShipParticulars.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QShowEvent>

#include "ChangedElsewhere.h"
#include "DataCombo.h"
#include "DbError.h"
#include "EnterAsTab.h"
#include "LoadFailure.h"
#include "LeaveValidation.h"
#include "MdiFrame.h"
#include "MsgBox.h"
#include "StatusCodes.h"
#include "TextFromStart.h"
#include "TypingCombo.h"
#include "mdlGlobalDeclarations.h"
#include "mdlGlobalDefinitions.h"

namespace hg {

namespace {

const QString kTitle = QStringLiteral("HullGaugeVex");
const QString kContactUs = QStringLiteral("Please contact us with the error no. on the titlebar of this dialog box.");
const QString kSaveFailed = QStringLiteral("A serious error has occured while saving the current record.");
const QString kDeleteFailed = QStringLiteral("A serious error has occured while deleting the current record.");
const QString kThisShip = QStringLiteral("this ship");
const QString kPickAgain = QStringLiteral("Please pick the ship in the list again.");

// Masks: record mode at opening; record mode after a pick, a save or a discarded edit; new mode.
const QString kMaskOpened = QStringLiteral("111001111");
const QString kMaskRecord = QStringLiteral("110000101");
const QString kMaskNew = QStringLiteral("011001011");

// The order is shared with the value list in Save, which binds its 17 values by position; a column
// added here needs its value at the same place there.
const QString kColumns = QStringLiteral(
    "ShipName, LBP, LOA, Breadth, FwdX, MidX, AftX, LightShip, CallSign, PortOfRegistry, OfficialNo, IMONo, "
    "Flag, GrossTonnage, NetTonnage, SummerDraft, SummerDeadweight");

// The number written in a box; a box that holds no number cannot be saved.
QVariant numberOf(const QLineEdit* box)
{
    // Throws for a blank or non-numeric box. Save builds its values before it writes to the
    // database, so the throw ends there with nothing written.
    const auto v = Decimal::parse(box->text());
    if (!v) throw DecimalError(DecimalError::Kind::NotANumber, "Type mismatch");
    return QVariant::fromValue(*v);
}

}  // namespace

frmShipParticulars::frmShipParticulars(QWidget* parent) : QWidget(parent)
{
    // Order matters: the boxes must exist before they are watched and connected, and Form_Load
    // comes last because it fills them. The changes that this filling reports through fieldChanged
    // are dropped at the end of Form_Load.
    buildControls();
    TextFromStart::watchAll(this);
    initValidation();
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        // The combos' own editors are not fields of the ship.
        if (qobject_cast<QComboBox*>(box->parentWidget())) continue;
        connect(box, &QLineEdit::textChanged, this, &frmShipParticulars::fieldChanged);
    }
    connect(dcbPortOfRegistry, &DataCombo::changed, this, &frmShipParticulars::fieldChanged);
    connect(cmbShipName, &TypingCombo::picked, this, &frmShipParticulars::cmbShipName_Click);
    // Only what the user types: the window's own filling and a pick from the list set the text too.
    connect(cmbShipName->lineEdit(), &QLineEdit::textEdited, this, &frmShipParticulars::nameEdited);
    EnterAsTab::install(this);
    Form_Load();
}

frmShipParticulars::~frmShipParticulars() = default;

void frmShipParticulars::showEvent(QShowEvent* event)
{
    // Placed once it sits in its sub-window, which is what is moved.
    if (!m_centered) {
        m_centered = true;
        CenterForm(this);
    }
    QWidget::showEvent(event);
}

void frmShipParticulars::Form_Load()
{
    // A failure to load is told in a message and the window still opens; the lines after the
    // handler run either way.
    try {
        InitShipForm();
    } catch (const std::exception& e) {
        MsgBox(loadFailureText(e, "frmShipParticulars::InitShipForm"), vbCritical, kTitle);
    }
    // Filling the fields while opening is no edit.
    clearChanges();
    m_isFilling = false;
}

// Opens both recordsets, lists the ships and picks the mode: with no ship stored the window starts
// on a new record, otherwise on the first ship. Closing an open recordset first allows a repeated
// call.
void frmShipParticulars::InitShipForm()
{
    if (rsShip.isOpen()) rsShip.close();
    rsShip.open(QStringLiteral("SELECT * FROM Ship ORDER BY ShipName"), gcnDatabase);
    FillShipNames();
    if (rsShip.recordCount() == 0) {
        m_isExistingRecord = 0;
        sendMask(kMaskNew);
        ClearFields();
    } else {
        m_isExistingRecord = 1;
        sendMask(kMaskOpened);
    }
    if (rsPort.isOpen()) rsPort.close();
    rsPort.open(QStringLiteral("SELECT * FROM Port ORDER BY PortName"), gcnDatabase);
    // The port list is filled before the first ship is shown, so that its port can be shown.
    dcbPortOfRegistry->setRowSource(rsPort, QStringLiteral("PortName"), QStringLiteral("PortID"));
    if (rsShip.recordCount() > 0) {
        rsShip.moveFirst();
        ShowShipRecord();
    }
}

// Lists the ships in recordset order, which cmbShipName_Click relies on to turn a list index into
// a row. It also moves rsShip: with a known name in the combo the row ends on the first ship of
// that name, otherwise callers cannot count on the position and must set it again.
void frmShipParticulars::FillShipNames()
{
    const QString remembered = cmbShipName->currentText();
    {
        // The signals are held back so that refilling is not taken for a pick.
        const QSignalBlocker block(cmbShipName);
        cmbShipName->clear();
        if (rsShip.recordCount() > 0)
            for (rsShip.moveFirst(); !rsShip.eof(); rsShip.moveNext()) cmbShipName->addItem(rsShip.text(QStringLiteral("ShipName")));
        cmbShipName->setCurrentIndex(-1);
        cmbShipName->setEditText(remembered);
    }
    if (remembered.isEmpty()) return;
    if (rsShip.find(QStringLiteral("ShipName"), FindOp::Equal, remembered, FindStart::First))
        cmbShipName->setEditText(rsShip.text(QStringLiteral("ShipName")));
}

void frmShipParticulars::ShowShipRecord()
{
    // Keeps the row as it was read. Save and RDelete put it in their WHERE condition, so it must
    // be taken from the same row that fills the fields.
    m_shownRow = RowAsRead::currentRowOf(rsShip);
    // A null column shows as an empty field.
    cmbShipName->setEditText(rsShip.text(QStringLiteral("ShipName")));
    txtCallSign->setText(rsShip.text(QStringLiteral("CallSign")));
    txtFlag->setText(rsShip.text(QStringLiteral("Flag")));
    dcbPortOfRegistry->setBoundValue(rsShip.value(QStringLiteral("PortOfRegistry")));
    const std::pair<QLineEdit*, const char*> numbers[] = {
        {txtOfficialNo, "OfficialNo"}, {txtIMONo, "IMONo"}, {txtSummerDraft, "SummerDraft"},
        {txtGrossTonnage, "GrossTonnage"}, {txtSummerDeadweight, "SummerDeadweight"}, {txtNetTonnage, "NetTonnage"},
        {txtLBP, "LBP"}, {txtLOA, "LOA"}, {txtBreadth, "Breadth"}, {txtFwdX, "FwdX"}, {txtMidX, "MidX"},
        {txtAftX, "AftX"}, {txtLightShip, "LightShip"}};
    for (const auto& [box, column] : numbers) box->setText(ValueText(rsShip.value(QString::fromLatin1(column))));
}

void frmShipParticulars::ClearFields()
{
    for (QLineEdit* box : {txtCallSign, txtFlag, txtOfficialNo, txtIMONo, txtSummerDraft, txtSummerDeadweight,
                           txtGrossTonnage, txtNetTonnage, txtLBP, txtLOA, txtBreadth, txtFwdX, txtMidX, txtAftX,
                           txtLightShip})
        box->clear();
    cmbShipName->setCurrentIndex(-1);
    cmbShipName->setEditText(QString());
    dcbPortOfRegistry->setText(QString());
}

void frmShipParticulars::cmbShipName_Click(int index)
{
    // The list holds the rows of rsShip in their order, so the picked position is the row; two
    // ships of one name are told apart.
    if (index < 0 || index >= rsShip.recordCount()) return;
    // Taken before rsShip moves, since currentShipId reads the current row; it is needed to go
    // back to the shown ship if there are changes to settle.
    const QVariant shownId = currentShipId();
    rsShip.moveFirst();
    // Index 2 is two rows on from the first, so the third row.
    rsShip.move(index);
    const QVariant pickedId = rsShip.value(QStringLiteral("ShipID"));
    // A name typed and then picked from the list is a pick, not a change: only the other fields
    // would be lost.
    if (m_isDirty) {
        // Save updates the current row: the ship shown, not the one picked.
        if (shownId.isValid()) rsShip.find(QStringLiteral("ShipID"), FindOp::Equal, shownId, FindStart::First);
        if (!settleChangesBeforePick()) return;
        // A save has listed the ships again.
        if (!rsShip.find(QStringLiteral("ShipID"), FindOp::Equal, pickedId, FindStart::First)) return;
    }
    if (m_isExistingRecord == 0) {
        m_isExistingRecord = 1;
        sendMask(kMaskRecord);
    }
    m_isFilling = true;
    {
        const QSignalBlocker block(cmbShipName);
        // absolutePosition counts from 1 and the combo from 0: row 3 is list index 2. Taking the
        // index from the recordset keeps the two in step when a save has changed the order.
        cmbShipName->setCurrentIndex(rsShip.absolutePosition() - 1);
    }
    ShowShipRecord();
    m_isFilling = false;
    clearChanges();
}

// True lets the pick go on. No returns it at once, as the fields are about to be overwritten
// anyway. For Yes the name must be restored first, because CheckRequiredFields and Save take the
// ship's name from the combo, where the picked one stands.
bool frmShipParticulars::settleChangesBeforePick()
{
    const int answer = MsgBox(QStringLiteral("Save current ship particulars ?"), vbYesNoCancel + vbQuestion, kTitle);
    if (answer == vbNo) return true;
    // The combo shows the picked name already; the ship kept, or saved, is the one shown.
    restoreShownName();
    if (answer == vbCancel) return false;
    if (!CheckRequiredFields()) {
        MsgBox(m_validationMsg, vbExclamation, kTitle);
        return false;
    }
    return saveAndRelist(QString()) == 1;
}

// A typed name wins over the stored one, so a rename in progress survives; with no ship shown and
// nothing typed the combo ends empty. The text is set after the index, because choosing an index
// replaces the text.
void frmShipParticulars::restoreShownName()
{
    const bool shown = m_isExistingRecord == 1 && currentShipId().isValid();
    const QSignalBlocker block(cmbShipName);
    cmbShipName->setCurrentIndex(shown ? rsShip.absolutePosition() - 1 : -1);
    cmbShipName->setEditText(m_isNameDirty ? m_typedName : shown ? rsShip.text(QStringLiteral("ShipName")) : QString());
}

void frmShipParticulars::fieldChanged()
{
    if (!m_isFilling) m_isDirty = true;
}

// Kept apart from m_isDirty, since cmbShipName_Click asks about saving when fields have changed
// but not for a name alone. The text is remembered because a pick replaces it in the combo.
void frmShipParticulars::nameEdited(const QString& text)
{
    if (m_isFilling) return;
    m_isNameDirty = true;
    m_typedName = text;
}

void frmShipParticulars::clearChanges()
{
    m_isDirty = false;
    m_isNameDirty = false;
    m_typedName.clear();
}

// The mask is kept even when there is no frame to show it. Form_Activate sends the kept mask
// again, so that the frame's toolbar fits this window when it becomes active.
void frmShipParticulars::sendMask(const QString& mask)
{
    m_toolbarMask = mask;
    if (MdiFrame* frame = mainFrame()) frame->SetMDIToolbar(mask);
}

void frmShipParticulars::Form_Activate()
{
    MdiFrame* frame = mainFrame();
    if (!frame) return;
    frame->SetMDIToolbar(m_toolbarMask);
    frame->setStatusPanelText(1, QString());
}

// An invalid QVariant means that there is no current row; locateShip and other callers test for it
// with isValid.
QVariant frmShipParticulars::currentShipId() const
{
    if (!rsShip.isOpen() || rsShip.eof() || rsShip.bof()) return QVariant();
    return rsShip.value(QStringLiteral("ShipID"));
}

// Moves rsShip to the ship and shows its stored name. On false the combo's text is unchanged.
bool frmShipParticulars::locateShip(const QVariant& shipId)
{
    if (!shipId.isValid() || rsShip.recordCount() == 0) return false;
    if (!rsShip.find(QStringLiteral("ShipID"), FindOp::Equal, shipId, FindStart::First)) return false;
    cmbShipName->setEditText(rsShip.text(QStringLiteral("ShipName")));
    return true;
}

// Stops at the first gap in table order, focuses that control and leaves the message in
// m_validationMsg for the caller to show. It tests for missing text, not for valid numbers: a box
// holding "abc" passes here and fails in numberOf.
bool frmShipParticulars::CheckRequiredFields()
{
    struct Required {
        QWidget* control;
        bool missing;
        const char* message;
    };
    const Required rows[] = {
        {cmbShipName, cmbShipName->currentText().trimmed().isEmpty(), "Please enter ship name."},
        {dcbPortOfRegistry, dcbPortOfRegistry->text().isEmpty(), "Please choose the Port of Registry"},
        {txtOfficialNo, txtOfficialNo->text().isEmpty(), "Please enter the Official No."},
        {txtSummerDraft, txtSummerDraft->text().isEmpty(), "Please enter the Summer Draft."},
        {txtSummerDeadweight, txtSummerDeadweight->text().isEmpty(), "Please enter the Summer Dead Weight."},
        {txtCallSign, txtCallSign->text().isEmpty(), "Please enter the Call Sign."},
        {txtFlag, txtFlag->text().isEmpty(), "Please enter the Flag."},
        {txtIMONo, txtIMONo->text().isEmpty(), "Please enter the IMO No."},
        {txtGrossTonnage, txtGrossTonnage->text().isEmpty(), "Please enter the Gross Tonnage."},
        {txtNetTonnage, txtNetTonnage->text().isEmpty(), "Please enter the Net Tonnage."},
        {txtLBP, txtLBP->text().isEmpty(), "Please enter the LBP."},
        {txtLOA, txtLOA->text().isEmpty(), "Please enter the LOA."},
        {txtBreadth, txtBreadth->text().isEmpty(), "Please enter the Breadth."},
        {txtFwdX, txtFwdX->text().isEmpty(), "Please enter the Fwd-X."},
        {txtMidX, txtMidX->text().isEmpty(), "Please enter the Mid-X."},
        {txtAftX, txtAftX->text().isEmpty(), "Please enter the Aft-X."},
        {txtLightShip, txtLightShip->text().isEmpty(), "Please enter the Light Ship."},
    };
    for (const Required& r : rows) {
        if (!r.missing) continue;
        m_validationMsg = QString::fromLatin1(r.message);
        r.control->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void frmShipParticulars::saveFailedNotice(const QString& title, const QString& cause)
{
    MsgBox(withPlainCause(kSaveFailed + QStringLiteral("\n\n") + kContactUs, cause), vbExclamation, title);
}

// Inserts or updates by m_isExistingRecord and returns 1 or kShipWriteFailed. It shows no message
// itself: the cause goes to m_saveFailure, which stays empty when the port text matches no port,
// and saveAndRelist or closeEvent tells the user.
int frmShipParticulars::Save()
{
    m_saveFailure.clear();
    try {
        const bool update = m_isExistingRecord == 1;
        const QVariant port = dcbPortOfRegistry->boundValue();
        // A port name that names no port has no PortID to store.
        if (!port.isValid()) return status::kShipWriteFailed;
        const QVariantList values = {cmbShipName->currentText(), numberOf(txtLBP), numberOf(txtLOA),
                                     numberOf(txtBreadth), numberOf(txtFwdX), numberOf(txtMidX), numberOf(txtAftX),
                                     numberOf(txtLightShip), txtCallSign->text(), port, numberOf(txtOfficialNo),
                                     numberOf(txtIMONo), txtFlag->text(), numberOf(txtGrossTonnage),
                                     numberOf(txtNetTonnage), numberOf(txtSummerDraft), numberOf(txtSummerDeadweight)};
        if (update) {
            QString assignments = kColumns;
            // "ShipName, LBP" turns into "ShipName = ?, LBP"; the last column has no comma after
            // it and gets its " = ?" from the statement text below.
            assignments.replace(QStringLiteral(","), QStringLiteral(" = ?,"));
            // The 17 new values come first, then those of the condition, in the order of the
            // question marks. A count other than one means that the stored ship no longer matches
            // what was read.
            const QVariantList params = QVariantList(values) << m_shownRow.values();
            // A ship another program has changed or deleted meanwhile is not written over.
            if (m_shownRow.isEmpty() ||
                gcnDatabase.execute(QStringLiteral("UPDATE Ship SET %1 = ? WHERE %2").arg(assignments, m_shownRow.condition()),
                                    params) != 1) {
                m_saveFailure = shipChangedWords(ChangedElsewhere::kNothingSaved);
                showStoredShips();
                return status::kShipWriteFailed;
            }
            m_savedShipId = m_shownRow.value(QStringLiteral("ShipID"));
        } else {
            QStringList marks;
            for (int i = 0; i < values.size(); ++i) marks << QStringLiteral("?");
            gcnDatabase.execute(QStringLiteral("INSERT INTO Ship (%1) VALUES (%2)").arg(kColumns, marks.join(QStringLiteral(", "))),
                                values);
            Recordset id;
            // Gives the rowid of the insert just made on this connection, so it must be read
            // before anything else is inserted through gcnDatabase.
            id.open(QStringLiteral("SELECT last_insert_rowid()"), gcnDatabase);
            m_savedShipId = id.value(0);
        }
        return 1;
    } catch (const DbError& e) {
        // A relation refused the ship: its port of registry has been deleted since it was listed.
        m_saveFailure = e.number() == dberr::kIntegrityViolation ? portGoneWords() : plainCause(e);
        return status::kShipWriteFailed;
    } catch (...) {
        m_saveFailure = plainCauseOfCurrentException();
        return status::kShipWriteFailed;
    }
}

// Looks the ship up again to choose between deleted and changed. If the lookup fails, or the row
// read has no ShipID, the text speaks of a change.
QString frmShipParticulars::shipChangedWords(const QString& notDone)
{
    bool deleted = false;
    try {
        const QVariant id = m_shownRow.value(QStringLiteral("ShipID"));
        deleted = id.isValid() && gcnDatabase.scalar(QStringLiteral("SELECT count(*) FROM Ship WHERE ShipID = ?"), {id}).toInt() == 0;
    } catch (const DbError&) {
        // Not known to be gone: it has changed.
    }
    if (!deleted) return ChangedElsewhere::words(kThisShip, false, notDone, kPickAgain);
    // Nothing is left to delete; what was typed for it stays on show.
    return ChangedElsewhere::words(kThisShip, true, notDone == ChangedElsewhere::kNothingDeleted ? QString() : notDone,
                                   QStringLiteral("It is no longer in the list."));
}

// Returns an empty text when the port is still stored or the question cannot be answered.
// Otherwise it reloads the port list and empties the choice, so a new one has to be made before
// CheckRequiredFields lets a save through.
QString frmShipParticulars::portGoneWords()
{
    // Read before the list is reloaded and the text cleared, since the message quotes it.
    const QString name = dcbPortOfRegistry->text();
    try {
        const QVariant port = dcbPortOfRegistry->boundValue();
        if (!port.isValid() ||
            gcnDatabase.scalar(QStringLiteral("SELECT count(*) FROM Port WHERE PortID = ?"), {port}).toInt() > 0)
            return QString();
        // The port list shows the ports as stored.
        const QSignalBlocker block(dcbPortOfRegistry);
        rsPort.requery();
        dcbPortOfRegistry->setRowSource(rsPort, QStringLiteral("PortName"), QStringLiteral("PortID"));
        dcbPortOfRegistry->setText(QString());
    } catch (const DbError&) {
        return QString();
    }
    return QStringLiteral("The port of registry \"%1\" has been deleted since it was listed here. %2\n\n"
                          "Please choose another Port of Registry.")
        .arg(name, ChangedElsewhere::kNothingSaved);
}

// An empty `done` asks for silence on success, as when a save is one step of another command. Once
// the row is stored the result is 1 even if the list cannot be read, because a failure code would
// invite a second save, which for a new ship means a second row.
int frmShipParticulars::saveAndRelist(const QString& done)
{
    if (Save() == status::kShipWriteFailed) {
        saveFailedNotice(QStringLiteral("HullGaugeVex-%1").arg(status::kShipWriteFailed), m_saveFailure);
        return status::kShipWriteFailed;
    }
    // Stored from here on: a list that cannot be read back is told as such, and is read at the
    // next command.
    m_shipsStale = true;
    try {
        readShipsIfStale();
    } catch (...) {
        MsgBox(doneButNotReadAgain(done.isEmpty() ? QStringLiteral("One record has been saved successfully.") : done),
               vbExclamation, kTitle);
        return 1;
    }
    if (!done.isEmpty()) MsgBox(done, vbExclamation, kTitle);
    return 1;
}

// The flag falls last, so an exception from an earlier step leaves the list marked for another
// try. If the ship is not found, or m_savedShipId is invalid after a deletion, m_shownRow becomes
// empty, and Save then refuses to update.
void frmShipParticulars::readShipsIfStale()
{
    if (!m_shipsStale) return;
    rsShip.requery();
    FillShipNames();
    // By its ShipID, not its name: another ship may bear the same name.
    m_shownRow = locateShip(m_savedShipId) ? RowAsRead::currentRowOf(rsShip) : RowAsRead();
    m_shipsStale = false;
}

// Keeps the text in the combo, which the refill and locateShip would replace with the stored name,
// losing a name being typed. Errors other than DbError pass on to the command that called.
void frmShipParticulars::readShipsIfStaleQuietly()
{
    if (!m_shipsStale) return;
    const QString typed = cmbShipName->currentText();
    try {
        readShipsIfStale();
    } catch (const DbError&) {
        // Still not readable: tried again at the next command.
    }
    const QSignalBlocker block(cmbShipName);
    cmbShipName->setEditText(typed);
}

// Lists the ships afresh after a refused write but leaves m_shownRow as first read. A further
// update or delete is therefore refused too while the stored row differs, until the ship is picked
// again and read anew.
void frmShipParticulars::showStoredShips()
{
    const QString typed = cmbShipName->currentText();
    try {
        rsShip.requery();
        FillShipNames();
        // The ship shown stays the current row while it is stored.
        const QVariant shown = m_shownRow.value(QStringLiteral("ShipID"));
        if (shown.isValid()) rsShip.find(QStringLiteral("ShipID"), FindOp::Equal, shown, FindStart::First);
    } catch (const DbError&) {
        // The list keeps the ships it had; the next write is checked all the same.
    }
    const QSignalBlocker block(cmbShipName);
    cmbShipName->setEditText(typed);
}

// Returns 1 when stored, 0 when the user or a check stopped it, and an error code otherwise. A
// stale list is read first, so that m_shownRow describes the ship saved last and an update can
// match it.
int frmShipParticulars::RSave()
{
    try {
        readShipsIfStaleQuietly();
        if (!ValidateAllFields()) return 0;
        if (!hasChanges()) {
            MsgBox(QStringLiteral("No changes to save..!"), vbExclamation, QStringLiteral("HullGaugeKip"));
            return 0;
        }
        if (!CheckRequiredFields()) {
            MsgBox(m_validationMsg, vbExclamation, kTitle);
            return 0;
        }
        const bool wasExisting = m_isExistingRecord == 1;
        const int answer = MsgBox(wasExisting ? QStringLiteral("Are you sure to update the current record ?")
                                              : QStringLiteral("Are you sure to save the current record ?"),
                                  vbYesNoCancel + vbQuestion, kTitle);
        if (answer == vbCancel) return 0;
        // No discards the edit and shows the first ship of the list; with no ship stored it ends
        // on an empty new record.
        if (answer == vbNo) {
            m_isFilling = true;
            if (rsShip.recordCount() > 0) {
                rsShip.moveFirst();
                ShowShipRecord();
                m_isExistingRecord = 1;
                sendMask(kMaskRecord);
            } else {
                ClearFields();
                m_isExistingRecord = 0;
                sendMask(kMaskNew);
            }
            m_isFilling = false;
            clearChanges();
            return 0;
        }
        if (saveAndRelist(wasExisting ? QStringLiteral("One record has been updated successfully.")
                                      : QStringLiteral("One record has been saved successfully.")) == status::kShipWriteFailed)
            return status::kShipWriteFailed;
        m_isExistingRecord = 1;
        sendMask(kMaskRecord);
        // Reached after a successful write. A failed one returns above with the change marks kept,
        // so a further Save still finds something to store.
        clearChanges();
        return 1;
    } catch (...) {
        // The exception may have come while the fields were being filled; left set, the flag would
        // make fieldChanged ignore the user's typing.
        m_isFilling = false;
        saveFailedNotice(QStringLiteral("HullGaugeVex-%1").arg(status::kShipSaveFailed), plainCauseOfCurrentException());
        return status::kShipSaveFailed;
    }
}

bool frmShipParticulars::checkedForSave()
{
    // The focused field's rule first, with its own message and the focus kept in it.
    if (!LeaveValidation::acceptFocused(this)) return false;
    if (CheckRequiredFields()) return true;
    MsgBox(m_validationMsg, vbExclamation, kTitle);
    return false;
}

int frmShipParticulars::RNew()
{
    try {
        // Asked first, so that No drops the changes whatever they hold; the checks guard only a save.
        if (hasChanges() &&
            MsgBox(QStringLiteral("Are you sure to update the current record ?"), vbYesNo + vbQuestion, kTitle) == vbYes) {
            if (!checkedForSave()) return 0;
            if (saveAndRelist(QString()) == status::kShipWriteFailed) return status::kShipWriteFailed;
        }
        readShipsIfStaleQuietly();
        sendMask(kMaskNew);
        m_isExistingRecord = 0;
        clearChanges();
        // Clearing the boxes fires textChanged, which would mark the empty record as changed.
        m_isFilling = true;
        ClearFields();
        m_isFilling = false;
        return 1;
    } catch (...) {
        m_isFilling = false;
        saveFailedNotice(QStringLiteral("HullGaugeVex-%1").arg(status::kShipCommandFailed), plainCauseOfCurrentException());
        return status::kShipCommandFailed;
    }
}

int frmShipParticulars::RDelete()
{
    try {
        readShipsIfStaleQuietly();
        if (MsgBox(QStringLiteral("Deletion of this ship will also delete all the drafts and Hydrostatic Data "
                                  "corresponding to it.\n\nAre you sure to delete the current ship ?"),
                   vbYesNo + vbQuestion + vbDefaultButton2, kTitle) != vbYes)
            return 0;
        // Thrown to reach the handler at the end, which tells the failure like other errors;
        // without a row read there is no condition to delete by.
        if (m_shownRow.isEmpty())
            throw DbError(dberr::kNoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        // Its hydrostatic rows and surveys go with it through the relations. A ship another program
        // has changed or deleted meanwhile stays.
        if (gcnDatabase.execute(QStringLiteral("DELETE FROM Ship WHERE %1").arg(m_shownRow.condition()), m_shownRow.values()) != 1) {
            MsgBox(withPlainCause(kDeleteFailed + QStringLiteral("\n\n") + kContactUs,
                                  shipChangedWords(ChangedElsewhere::kNothingDeleted)),
                   vbExclamation, QStringLiteral("HullGaugeVex-%1").arg(status::kShipCommandFailed));
            showStoredShips();
            return status::kShipCommandFailed;
        }
        // Deleted from here on: a list that cannot be read back is told as such.
        m_savedShipId = QVariant();
        // With m_savedShipId invalid, readShipsIfStale finds no ship and empties m_shownRow, so
        // the deleted row is not kept as the one shown.
        m_shipsStale = true;
        try {
            readShipsIfStale();
        } catch (...) {
            const QString notice = doneButNotReadAgain(QStringLiteral("One record has been deleted successfully."));
            // The deletion stands though the list could not be read, so the window turns to an
            // empty new record and returns 1. m_shipsStale is still set, and the next command
            // tries the list again.
            m_isFilling = true;
            m_shownRow = RowAsRead();
            ClearFields();
            m_isExistingRecord = 0;
            sendMask(kMaskNew);
            m_isFilling = false;
            clearChanges();
            MsgBox(notice, vbExclamation, kTitle);
            return 1;
        }
        m_isFilling = true;
        if (rsShip.recordCount() > 0) {
            rsShip.moveFirst();
            ShowShipRecord();
        } else {
            // No ship is shown any more: there is nothing left to delete.
            m_shownRow = RowAsRead();
            ClearFields();
            m_isExistingRecord = 0;
            sendMask(kMaskNew);
        }
        // The refill moves rsShip; with the first ship on show, the search for its name at the end
        // brings the row back to it.
        FillShipNames();
        m_isFilling = false;
        MsgBox(QStringLiteral("One record has been deleted successfully."), vbExclamation, kTitle);
        return 1;
    } catch (...) {
        m_isFilling = false;
        MsgBox(withPlainCause(kDeleteFailed + QStringLiteral("\n\n") + kContactUs, plainCauseOfCurrentException()), vbExclamation,
               QStringLiteral("HullGaugeVex-%1").arg(status::kShipCommandFailed));
        return status::kShipCommandFailed;
    }
}

void frmShipParticulars::closeEvent(QCloseEvent* event)
{
    // Set once the window has closed: a further close event is accepted without asking or
    // reporting again.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // No goes straight to closing and drops the changes. After Yes, a failed check or save ignores
    // the event, which keeps the window open with what was typed.
    if (hasChanges() && MsgBox(QStringLiteral("Save current ship particulars ?"), vbYesNo + vbQuestion, kTitle) == vbYes) {
        if (!checkedForSave()) {
            event->ignore();
            return;
        }
        // Save alone, not saveAndRelist: the ship list is of no use to a window about to close.
        if (Save() == status::kShipWriteFailed) {
            saveFailedNotice(QStringLiteral("HullGaugeVex-%1").arg(status::kShipWriteFailed), m_saveFailure);
            event->ignore();
            return;
        }
    }
    // Set before the call that reports the closing, so a close event raised during it is accepted
    // at once.
    m_unloaded = true;
    DataEntryWindowClosed(this);
    event->accept();
}

}  // namespace hg
