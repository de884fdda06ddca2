#include "DataListWindow.h"

#include <QCloseEvent>

#include "ChangedElsewhere.h"
#include "DataList.h"
#include "DbError.h"
#include "LoadFailure.h"
#include "MdiFrame.h"
#include "MsgBox.h"
#include "StatusCodes.h"
#include "UnsavedChanges.h"
#include "mdlGlobalDeclarations.h"

using namespace hg;

const QString DataListWindow::kTitle = QStringLiteral("HullGaugeVex");
const QString DataListWindow::kContactUs =
    QStringLiteral("\n\nPlease contact us with the error no. on the titlebar of this dialog box.");
const QString DataListWindow::kDeleteHint = QStringLiteral("You can press the Delete key to delete this record");

// The data control is a member of the window built after this base: only its address is kept here.
DataListWindow::DataListWindow(Setup setup, DataControl& control, QWidget* parent)
    : QWidget(parent), m_setup(std::move(setup)), m_control(control)
{
}

void DataListWindow::openDataControl(DataList* list, const QString& recordSource)
{
    m_list = list;
    rememberShown();
    m_control.setConnectionString(gcnDatabase.connectionString());
    m_control.setRecordSource(recordSource);
    m_control.refresh();
    m_list->setRowSource(m_control.recordset(), m_setup.listField, m_setup.keyColumn);
}

void DataListWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred once it sits in its frame window.
    if (!m_centred) {
        m_centred = true;
        CenterForm(this);
    }
}

void DataListWindow::Form_Activate()
{
    if (MdiFrame* frame = mainFrame()) frame->SetMDIToolbar(m_toolbarMask);
    setHint(QString());
}

void DataListWindow::setMask(const QString& mask)
{
    m_toolbarMask = mask;
    if (MdiFrame* frame = mainFrame()) frame->SetMDIToolbar(mask);
}

void DataListWindow::setHint(const QString& hint)
{
    if (MdiFrame* frame = mainFrame()) frame->setStatusPanelText(1, hint);
}

void DataListWindow::leaveEditMode()
{
    m_editMode = 0;
    m_pickedId = QVariant();
    if (!m_list) return;
    const QSignalBlocker block(m_list);
    m_list->setCurrentRow(-1);
}

void DataListWindow::startNew()
{
    readListIfStaleQuietly();
    leaveEditMode();
    setMask(m_setup.newMask);
    clearBoxes();
    rememberShown();
}

void DataListWindow::rememberShown() { m_shownTexts = boxTexts(); }

void DataListWindow::pickListedRow()
{
    if (!m_list) return;
    const QVariant id = m_list->boundValue();
    Recordset& rs = m_control.recordset();
    if (!id.isValid() || !rs.isOpen()) return;
    // The row shown already: showing it again would only drop what was typed over it.
    if (m_editMode == 1 && id == m_pickedId) return;
    if (!settleTypedChanges()) {
        restoreListPick();
        return;
    }
    try {
        readListIfStaleQuietly();
        if (!rs.find(m_setup.keyColumn, FindOp::Equal, id, FindStart::First)) return;
        m_editMode = 1;
        m_pickedId = id;
        setMask(m_setup.pickedMask);
        showRow(rs);
        rememberShown();
        // A save on the way has refilled the list.
        restoreListPick();
    } catch (const DbError&) {
        // The list and the recordset disagree only while they are refilled; nothing to show.
    }
}

bool DataListWindow::settleTypedChanges()
{
    if (m_setup.unsavedQuestion.isEmpty() || boxTexts() == m_shownTexts) return true;
    return settleUnsavedChanges(m_setup.unsavedQuestion, [this] {
        if (!readyToSave()) return false;
        try {
            writeAndRefill();
        } catch (...) {
            saveFailed();
            return false;
        }
        leaveEditMode();
        return true;
    });
}

void DataListWindow::restoreListPick()
{
    const QSignalBlocker block(m_list);
    if (m_editMode == 1)
        m_list->setBoundValue(m_pickedId);
    else
        m_list->setCurrentRow(-1);
}

void DataListWindow::moveToPicked()
{
    if (!m_control.recordset().find(m_setup.keyColumn, FindOp::Equal, m_pickedId, FindStart::First))
        throw DbError(dberr::kNoCurrentRecord, m_setup.missingRow);
}

int DataListWindow::askSave()
{
    readListIfStaleQuietly();
    return MsgBox(m_editMode == 1 ? QStringLiteral("Are you sure to update the current record ?")
                                  : QStringLiteral("Are you sure you want to add a new record ?"),
                  vbYesNoCancel + vbQuestion, kTitle);
}

void DataListWindow::cancelPendingChange()
{
    Recordset& rs = m_control.recordset();
    if (rs.isOpen() && rs.isEditing()) rs.cancelUpdate();
}

int DataListWindow::writeAndRefill()
{
    Recordset& rs = m_control.recordset();
    const bool updating = m_editMode == 1;
    // The picked row, wherever the recordset stands now.
    if (updating)
        moveToPicked();
    else
        rs.addNew();
    writeRow(rs);
    rs.update();
    // Stored from here on: a failure to show it is told as such, and Save does not store it again.
    clearBoxes();
    rememberShown();
    const QString done = updating ? QStringLiteral("One record has been updated successfully.")
                                  : QStringLiteral("One record has been added successfully.");
    m_listStale = true;
    try {
        readListIfStale();
    } catch (...) {
        MsgBox(doneButNotReadAgain(done), vbExclamation + vbOKOnly, kTitle);
        return 1;
    }
    MsgBox(done, vbExclamation + vbOKOnly, kTitle);
    return 1;
}

void DataListWindow::readListIfStale()
{
    if (!m_listStale) return;
    m_control.recordset().requery();
    m_list->refill();
    m_listStale = false;
}

void DataListWindow::readListIfStaleQuietly()
{
    try {
        readListIfStale();
    } catch (...) {
        // Still not readable: the list keeps the rows it has until the next command.
    }
}

QString DataListWindow::showStoredRows(bool saving)
{
    bool deleted = false;
    try {
        Recordset& rs = m_control.recordset();
        m_listStale = true;
        readListIfStale();
        deleted = rs.recordCount() == 0 || !rs.find(m_setup.keyColumn, FindOp::Equal, m_pickedId, FindStart::First);
    } catch (const DbError&) {
        // The list keeps the rows it had; the next write is checked all the same.
    }
    const QString notDone = saving ? ChangedElsewhere::kNothingSaved : ChangedElsewhere::kNothingDeleted;
    leaveEditMode();
    setMask(m_setup.newMask);
    if (!deleted) return ChangedElsewhere::words(m_setup.pickedRow, false, notDone, m_setup.pickAgain);
    // Nothing is left to pick: Save adds what was typed as a new row.
    return ChangedElsewhere::words(m_setup.pickedRow, true, saving ? notDone : QString(),
                                   saving ? QStringLiteral("Save adds it as a new record.")
                                          : QStringLiteral("It is no longer in the list."));
}

int DataListWindow::saveFailed()
{
    QString cause = plainCauseOfCurrentException();
    const bool elsewhere = ChangedElsewhere::isCurrent();
    // A refused row is not left pending: the next move would try to write it again.
    try {
        cancelPendingChange();
    } catch (...) {
    }
    if (elsewhere) cause = showStoredRows(true);
    MsgBox(withPlainCause(QStringLiteral("A serious error has occured while saving the current record.") + kContactUs, cause),
           vbExclamation + vbOKOnly, QStringLiteral("HullGaugeVex-%1").arg(status::kRecordSaveFailed));
    return status::kRecordSaveFailed;
}

int DataListWindow::deletePicked(const QString& nothingPicked, const QString& question, int defaultButton)
{
    // Only the row picked in the list and shown in the boxes is ever deleted.
    if (m_editMode != 1 || !m_pickedId.isValid()) {
        MsgBox(nothingPicked, vbExclamation + vbOKOnly, kTitle);
        return 0;
    }
    if (MsgBox(question, vbYesNo + vbQuestion + defaultButton, kTitle) != vbYes) return 0;
    QString name;
    try {
        Recordset& rs = m_control.recordset();
        readListIfStaleQuietly();
        moveToPicked();
        name = rs.text(m_setup.listField);
        // Refused while drafts still hold quantities of a deduction item.
        rs.deleteCurrent();
        // Deleted from here on: a failure to show it is told as such.
        rs.sort(m_setup.sortColumn);
        clearBoxes();
        rememberShown();
        const QString done = QStringLiteral("One record has been deleted successfully.");
        m_listStale = true;
        try {
            readListIfStale();
            MsgBox(done, vbExclamation + vbOKOnly, kTitle);
        } catch (...) {
            m_list->refill();
            MsgBox(doneButNotReadAgain(done), vbExclamation + vbOKOnly, kTitle);
        }
    } catch (...) {
        if (refusedByRelation()) {
            // Not a failure: the relations keep a row that stored surveys use.
            const QString row = m_setup.pickedRow.left(1).toUpper() + m_setup.pickedRow.mid(1);
            MsgBox(QStringLiteral("%1, \"%2\", is used by stored surveys, so it is kept.").arg(row, name),
                   vbExclamation + vbOKOnly, kTitle);
            return 0;
        }
        const QString cause = ChangedElsewhere::isCurrent() ? showStoredRows(false)
                                                            : plainCauseOfCurrentException();
        MsgBox(withPlainCause(QStringLiteral("A serious error has occured while deleting the current record.") + kContactUs, cause),
               vbExclamation + vbOKOnly, QStringLiteral("HullGaugeVex-%1").arg(status::kRecordDeleteFailed));
        return status::kRecordDeleteFailed;
    }
    leaveEditMode();
    setMask(m_setup.newMask);
    return 1;
}

void DataListWindow::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        // Cancel, or a save that did not go through, keeps the window and what was typed.
        if (!settleTypedChanges()) {
            event->ignore();
            return;
        }
        m_unloaded = true;
        Form_Unload();
    }
    event->accept();
}

void DataListWindow::Form_Unload() { DataEntryWindowClosed(this, true); }
